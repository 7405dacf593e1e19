// The core in WebAssembly, as web/bindings/web_bindings.cpp binds it. Every
// rule, limit and message comes from there; this file only names its shape.

// Bytes the core hands over: a copy of its own, in an ArrayBuffer of their own.
export type Bytes = Uint8Array<ArrayBuffer>;

export interface LeagueFacts {
  teams: number;
  players: number;
  comments: number;
  firstEditedSkill: number;
  editedSkills: number;
  skillEntries: number;
  version: string;
}

export interface Opened {
  accepted: boolean;
  reason: string;
  warnings: string[];
}

// A list's showing of a stored byte: its entry, or none (-1) and the byte as
// the list shows it then ("[45]").
export interface ListShowing {
  entry: number;
  shown: string;
}

// The team page's values of one team, as its fields show them.
export interface TeamView {
  name: string;
  franchise: string;
  skills: ListShowing[]; // the edited skills, first edited skill first
  comments: string[];
}

export type Saved = { saved: true; bytes: Bytes } | { saved: false; reason: string };

export type PatchKind = "bps" | "ips";

export interface Session {
  open(bytes: Uint8Array): Opened;
  loaded(): boolean;
  teamNames(): string[];
  team(team: number): TeamView;
  storeSkillEntry(team: number, skill: number, entry: number): boolean;
  saveRom(): Saved;
  savePatch(kind: PatchKind): Saved;
  exportValues(): Bytes;
  exportPlayers(): Bytes;
  delete(): void;
}

export interface Core {
  Session: new () => Session;
  leagueFacts(): LeagueFacts;
}

declare global {
  // rinkedit-core.js, loaded by index.html before the page's script.
  function createRinkeditCore(): Promise<Core>;
}

export function loadCore(): Promise<Core> {
  return createRinkeditCore();
}

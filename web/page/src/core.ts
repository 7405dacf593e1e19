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
  sections: number;
  version: string;
}

export interface Opened {
  accepted: boolean;
  reason: string;
  warnings: string[];
  droppedPictures: string[];
}

// An image slot as the Pictures page lists it.
export interface Slot {
  label: string;
  capacity: number; // the most bytes a picture may have; 0 for a team logo
  chosen: string; // the chosen picture's name, "" for none
  fileName: string; // a name to save its picture as
}

export type Answer = { accepted: true } | { accepted: false; reason: string };

// A list's showing of a stored byte: its entry, or none (-1) and the byte as
// the list shows it then ("[45]").
export interface ListShowing {
  entry: number;
  shown: string;
}

// A text field stored: whether the league changed, and what the store rules
// made of the text otherwise than typed ("" when nothing).
export interface FieldStored {
  changed: boolean;
  note: string;
}

// The team page's values of one team, as its fields show them.
export interface TeamView {
  name: string;
  franchise: string;
  skills: ListShowing[]; // the edited skills, first edited skill first
  comments: string[];
}

// A gradient section of a kit: its picked colours and the 16 the game shows.
export interface KitSection {
  start: string; // "#rrggbb"
  end: string;
  game: string[];
}

// What a step undone or redone touched, as edit/model_change.h tells it.
export interface ModelChange {
  what: "teamName" | "franchise" | "skill" | "comment" | "colour" | "playerName" | "playerStat" | "slotFile" | "model";
  team: number;
  player: number;
  index: number;
  kit: number;
}

export interface Finding {
  level: "problem" | "rule" | "note";
  kind: string;
  team: number;
  player: number;
  text: string;
}

export interface Checked {
  findings: Finding[];
  counts: string;
}

export interface Change {
  team: number;
  player: number;
  slot: number;
  kit: number;
  colour: boolean;
  text: string;
}

export interface Imported {
  accepted: boolean;
  invalid: boolean; // no values file at all
  reason: string;
  notes: string[];
}

export interface NumberField {
  stat: number;
  caption: string;
  text: string;
  enabled: boolean;
}

export interface PlayerList {
  stat: number;
  caption: string;
  entries: string[];
  selected: number; // -1: none, see unlisted
  unlisted: string;
}

export interface Flag {
  name: string;
  checked: boolean;
  enabled: boolean;
}

// The player page of one player, as edit/player_view.h shows it.
export interface PlayerView {
  goalkeeper: boolean;
  name: string;
  number: number;
  count: number;
  fields: NumberField[];
  lists: PlayerList[];
  flags: Flag[];
}

export interface RosterRow {
  slot: number;
  name: string;
  leftOut: boolean; // named, after the roster's end: a save leaves it out
  position: string;
  hand: string;
}

// A row of the League table: a named player, its cells as the Roster table
// shows them, and the stored values the columns sort by.
export interface LeagueRow {
  team: number;
  slot: number;
  position: number;
  cells: string[];
  keys: number[];
}

export interface RosterTableRow {
  slot: number;
  named: boolean;
  leftOut: boolean;
  cells: string[];
  kinds: ("text" | "shown" | "flag" | "fixed-flag")[];
}

export interface CellStored {
  stored: boolean;
  refused?: string;
  note?: string;
}

export type RosterOperation = "insert" | "delete" | "moveUp" | "moveDown" | "moveToTeam" | "trade";

export interface RosterRequest {
  operation: RosterOperation;
  team: number;
  players: number[];
  other?: number;
  otherPlayers?: number[];
}

export type Operated = { done: true; placed: number[] } | { done: false; reason: string };

// The rows a table shows, as [team, player]; and a block of its cells.
export type TableRows = [number, number][];
export interface CellRange {
  top: number;
  bottom: number;
  left: number;
  right: number;
  wholeRows: boolean;
}

// A paste stored as one step, or refused whole with the reason.
export interface Pasted {
  pasted: boolean;
  refusal: string;
  note: string;
}

// Change values…: cells as [team, player, Roster table column].
export type ValueCells = [number, number, number][];
export type BulkOperation = "set" | "add" | "scale";
export interface BulkValues {
  count: number; // the number and rating cells among them
  note: string;
  refusal: string; // what to select, when none of them can change
}

export interface HistorySteps {
  names: string[]; // the league as loaded, then each step, oldest first
  done: number;
}

export type Saved = { saved: true; bytes: Bytes } | { saved: false; reason: string };

export type PatchKind = "bps" | "ips";

export interface Session {
  open(bytes: Uint8Array): Opened;
  loaded(): boolean;
  teamNames(): string[];
  team(team: number): TeamView;
  storeTeamName(team: number, typed: string): FieldStored;
  storeFranchise(team: number, typed: string): FieldStored;
  storeComment(team: number, comment: number, typed: string): FieldStored;
  storePlayerName(team: number, player: number, typed: string): FieldStored;
  storeStatText(team: number, player: number, stat: number, typed: string): FieldStored;
  storeSkillEntry(team: number, skill: number, entry: number): boolean;
  kit(team: number, kit: number): KitSection[];
  storeColour(team: number, kit: number, endpoint: number, colour: string): boolean;
  slots(): Slot[];
  choosePicture(slot: number, name: string, bytes: Bytes): Answer;
  clearPicture(slot: number): boolean;
  slotPicture(slot: number): Saved;
  findings(): Checked;
  setRules(bytes: Bytes): Answer;
  changes(): Change[];
  revert(chosen: number[]): boolean;
  player(team: number, player: number): PlayerView;
  storeListEntry(team: number, player: number, stat: number, entry: number): boolean;
  storeFlags(team: number, player: number, boxes: boolean[]): boolean;
  roster(team: number): RosterRow[];
  league(): LeagueRow[];
  rosterTable(team: number): RosterTableRow[];
  storeRosterCell(team: number, player: number, column: number, typed: string): CellStored;
  storeRosterFlag(team: number, player: number, column: number, checked: boolean): boolean;
  operateOnRoster(request: RosterRequest): Operated;
  copyCells(rows: TableRows, league: boolean, block: CellRange, exact: boolean): string;
  paste(rows: TableRows, league: boolean, text: string, anchorRow: number, anchorColumn: number, exact: boolean): Pasted;
  bulkValues(cells: ValueCells): BulkValues;
  previewBulkChange(cells: ValueCells, operation: BulkOperation, amount: number): string;
  applyBulkChange(cells: ValueCells, operation: BulkOperation, amount: number): boolean;
  historySteps(): HistorySteps;
  goToStep(done: number): ModelChange | null;
  undo(): ModelChange | null;
  redo(): ModelChange | null;
  undoName(): string;
  redoName(): string;
  modified(): boolean;
  saveQuestions(): { rosterGaps: string[]; problems: string[] };
  saveRom(): Saved;
  savePatch(kind: PatchKind): Saved;
  exportValues(): Bytes;
  exportPlayers(): Bytes;
  importValues(name: string, bytes: Bytes): Imported;
  checkValues(name: string, bytes: Bytes): Imported;
  importValuesPart(name: string, bytes: Bytes, teams: number[], parts: number[]): Imported;
  importPlayers(name: string, bytes: Bytes): Imported;
  delete(): void;
}

export interface Core {
  Session: new () => Session;
  leagueFacts(): LeagueFacts;
  rosterColumns(): string[];
  rosterMimeType(): string;
  positionNames(): string[];
  valuesPartNames(): string[];
}

declare global {
  // rinkedit-core.js, loaded by index.html before the page's script.
  function createRinkeditCore(): Promise<Core>;
}

export function loadCore(): Promise<Core> {
  return createRinkeditCore();
}

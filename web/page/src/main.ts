// The page: opens a ROM chosen with the ROM file control or dropped on the
// page, shows its league on the pages, undoes and redoes, and saves and
// exports through the core.
import {
  loadCore,
  type Bytes,
  type Core,
  type Imported,
  type ModelChange,
  type PatchKind,
  type Saved,
  type Session,
  type ValueCells,
} from "./core";
import { element, make } from "./dom";
import { bytesOf, download, extension, stem } from "./files";
import { KitPage } from "./kit_page";
import { LeaguePage } from "./league_page";
import { BulkDialog } from "./bulk_dialog";
import { ChangesPanel, CheckPanel, HistoryPanel, type Place } from "./panels";
import { PicturesPage } from "./pictures_page";
import { PlayersPage } from "./players_page";
import { Tabs } from "./tabs";
import { TeamPage } from "./team_page";

class EditorPage {
  private readonly session: Session;
  private readonly teamPage: TeamPage;
  private readonly kitPage: KitPage;
  private readonly playersPage: PlayersPage;
  private readonly leaguePage: LeaguePage;
  private readonly picturesPage: PicturesPage;
  private readonly checkPanel: CheckPanel;
  private readonly changesPanel: ChangesPanel;
  private readonly historyPanel: HistoryPanel;
  private readonly bulkDialog: BulkDialog;
  private readonly tabs: Tabs;
  private readonly romFile = element("rom-file", HTMLInputElement);
  private readonly romName = element("rom-name", HTMLSpanElement);
  private readonly patchKind = element("patch-kind", HTMLSelectElement);
  private readonly undoButton = element("undo", HTMLButtonElement);
  private readonly redoButton = element("redo", HTMLButtonElement);
  private readonly refusal = element("refusal", HTMLParagraphElement);
  private readonly status = element("status", HTMLParagraphElement);
  private readonly warnings = element("warnings", HTMLUListElement);
  private readonly fileButtons = [
    "save-rom",
    "save-patch",
    "export-values",
    "import-values",
    "import-part",
    "export-players",
    "import-players",
  ].map(
    (id) => element(id, HTMLButtonElement),
  );
  private openedName = "";

  constructor(core: Core) {
    this.session = new core.Session();
    const facts = core.leagueFacts();
    this.kitPage = new KitPage(this.session, facts, () => this.stored());
    this.playersPage = new PlayersPage(
      this.session,
      core.rosterColumns(),
      core.rosterMimeType(),
      (note) => this.stored(note),
      (note) => this.say(note),
      (text) => this.refuse(text),
    );
    this.teamPage = new TeamPage(this.session, facts, (note) => this.stored(note), (note) => this.say(note), (team) => {
      this.kitPage.show(team);
      this.playersPage.showTeam(team);
    });
    this.leaguePage = new LeaguePage(
      this.session,
      core.rosterColumns(),
      core.positionNames(),
      (team, player) => {
        this.teamPage.show(team);
        this.playersPage.showPlayer(player, true);
      },
      (note) => this.stored(note),
      (text) => this.refuse(text),
    );
    this.picturesPage = new PicturesPage(this.session, () => this.stored(), (text) => this.refuse(text));
    this.checkPanel = new CheckPanel(this.session, (place) => this.goTo(place), (text) => this.refuse(text));
    this.changesPanel = new ChangesPanel(this.session, (place) => this.goTo(place), () => this.leagueChanged());
    this.historyPanel = new HistoryPanel(this.session, (change) => {
      if (change) this.showChange(change, false);
      this.leagueChanged();
    });
    this.bulkDialog = new BulkDialog(this.session);
    element("roster-change-values", HTMLButtonElement).addEventListener("click", () =>
      void this.changeValues(this.playersPage.valueCells()),
    );
    element("league-change-values", HTMLButtonElement).addEventListener("click", () =>
      void this.changeValues(this.leaguePage.valueCells()),
    );
    // Ctrl+Shift+B: Change values… on the table of the tab shown.
    document.addEventListener("keydown", (event) => {
      if (!(event.ctrlKey || event.metaKey) || !event.shiftKey || event.key.toLowerCase() !== "b") return;
      const cells =
        this.tabs.current === "players" ? this.playersPage.valueCells()
        : this.tabs.current === "league" ? this.leaguePage.valueCells()
        : null;
      if (!cells || !this.session.loaded()) return;
      event.preventDefault();
      void this.changeValues(cells);
    });
    this.tabs = new Tabs(element("pages", HTMLElement).querySelector("[role=tablist]")!, () => this.showPanel());
    this.romFile.addEventListener("change", () => {
      const file = this.romFile.files?.[0];
      if (file) void this.open(file);
    });
    this.acceptDrops();
    element("save-rom", HTMLButtonElement).addEventListener("click", () => void this.saveRom());
    element("save-patch", HTMLButtonElement).addEventListener("click", () =>
      void this.savePatch(this.patchKind.value as PatchKind),
    );
    element("export-values", HTMLButtonElement).addEventListener("click", () =>
      download(this.session.exportValues(), `${stem(this.openedName)}.txt`, "text/plain"),
    );
    element("export-players", HTMLButtonElement).addEventListener("click", () =>
      download(this.session.exportPlayers(), `${stem(this.openedName)}-players.csv`, "text/csv"),
    );
    this.acceptImport("import-values", "values-file", (name, bytes) => this.session.importValues(name, bytes));
    this.acceptImport("import-players", "players-file", (name, bytes) => this.session.importPlayers(name, bytes));
    const partNames = core.valuesPartNames();
    this.acceptImport("import-part", "part-file", (name, bytes) => this.importPart(name, bytes, partNames));
    this.undoButton.addEventListener("click", () => this.walkHistory(true));
    this.redoButton.addEventListener("click", () => this.walkHistory(false));
    document.addEventListener("keydown", (event) => this.historyKey(event));
    // Ctrl+F takes the keyboard to the League table's name filter.
    document.addEventListener("keydown", (event) => {
      if (!(event.ctrlKey || event.metaKey) || event.key.toLowerCase() !== "f" || !this.session.loaded()) return;
      event.preventDefault();
      this.tabs.show("league");
      this.leaguePage.focusFilter();
    });
    // Ctrl+S saves the ROM, as in the window (not the browser's Save page).
    document.addEventListener("keydown", (event) => {
      if (!(event.ctrlKey || event.metaKey) || event.key.toLowerCase() !== "s" || event.shiftKey) return;
      event.preventDefault();
      if (this.session.loaded()) void this.saveRom();
    });
    // Leaving with work no save has written asks first, as closing the window does.
    window.addEventListener("beforeunload", (event) => {
      if (this.session.loaded() && this.session.modified()) event.preventDefault();
    });
    // The service worker keeps the page's files, for working offline (a page
    // opened from the disk has none).
    if ("serviceWorker" in navigator && location.protocol !== "file:") {
      navigator.serviceWorker.register("sw.js").catch((error: unknown) => this.say(`Offline use is not available: ${String(error)}`));
    }
    document.body.dataset["ready"] = "true";
    // User Timing marks for the benchmarks (web/bench): ready, and each ROM opened.
    performance.mark("rinkedit:ready");
  }

  private acceptDrops(): void {
    const hint = element("drop-hint", HTMLDivElement);
    const carriesFiles = (event: DragEvent) => event.dataTransfer?.types.includes("Files") ?? false;
    document.addEventListener("dragover", (event) => {
      if (!carriesFiles(event)) return;
      event.preventDefault();
      hint.hidden = false;
    });
    document.addEventListener("dragleave", (event) => {
      if (event.relatedTarget === null) hint.hidden = true;
    });
    document.addEventListener("drop", (event) => {
      hint.hidden = true;
      const file = event.dataTransfer?.files[0];
      if (!file) return;
      event.preventDefault();
      void this.open(file);
    });
  }

  // Import part of values: the file is read and checked whole first, then a
  // dialog asks which teams and which of their values to take.
  private async importPart(name: string, bytes: Bytes, partNames: string[]): Promise<Imported> {
    const checked = this.session.checkValues(name, bytes);
    if (!checked.accepted) return checked;
    const dialog = element("part-dialog", HTMLDialogElement);
    const box = (id: string, caption: string, on: boolean) => {
      const input = make("input");
      input.type = "checkbox";
      input.checked = on;
      input.dataset["id"] = id;
      const label = make("label");
      label.append(input, ` ${caption}`);
      return label;
    };
    element("part-teams", HTMLDivElement).replaceChildren(
      ...this.session.teamNames().map((team, index) => box(String(index + 1), `${index + 1} ${team}`, false)),
    );
    element("part-parts", HTMLDivElement).replaceChildren(
      ...partNames.map((part, index) => box(String(index), part, part !== "pictures")),
    );
    dialog.returnValue = "";
    dialog.showModal();
    await new Promise((resolve) => dialog.addEventListener("close", resolve, { once: true }));
    const chosen = (id: string) =>
      Array.from(element(id, HTMLDivElement).querySelectorAll("input"))
        .filter((input) => input.checked)
        .map((input) => Number(input.dataset["id"]));
    if (dialog.returnValue !== "ok") return { accepted: true, invalid: false, reason: "", notes: [] };
    return this.session.importValuesPart(name, bytes, chosen("part-teams"), chosen("part-parts"));
  }

  // An import button opens its file chooser; the file is taken whole as one
  // step, or refused with nothing changed.
  private acceptImport(
    button: string,
    input: string,
    take: (name: string, bytes: Bytes) => Imported | Promise<Imported>,
  ): void {
    const chooser = element(input, HTMLInputElement);
    element(button, HTMLButtonElement).addEventListener("click", () => chooser.click());
    chooser.addEventListener("change", async () => {
      const file = chooser.files?.[0];
      chooser.value = "";
      if (!file) return;
      const imported = await take(file.name, await bytesOf(file));
      if (!imported.accepted) {
        this.refuse(
          imported.invalid ? `Invalid file! ${imported.reason}`
          : `${file.name} was not imported: ${imported.reason} Nothing was changed.`,
        );
        return;
      }
      this.refusal.hidden = true;
      this.warnings.replaceChildren(...imported.notes.map((note) => make("li", note)));
      this.teamPage.show();
      this.picturesPage.show();
      this.leagueChanged();
      this.say(`Imported ${file.name}.`);
    });
  }

  private async open(file: File): Promise<void> {
    // Another ROM over unsaved work asks first, as the window's Load ROM does.
    if (this.session.loaded() && this.session.modified()) {
      const lose = await this.ask(
        "Open another ROM?",
        `Opening ${file.name} puts the league it holds in place of this one: the edits no save has written are lost.`,
        [],
        "Open anyway",
      );
      if (!lose) return;
    }
    const start = performance.now();
    const opened = this.session.open(await bytesOf(file));
    if (!opened.accepted) {
      // The page goes on with the league it had, edits and all.
      this.refuse(`${file.name} was not opened: ${opened.reason}`);
      return;
    }
    this.refusal.hidden = true;
    this.openedName = file.name;
    this.romName.textContent = file.name;
    this.warnings.replaceChildren(...opened.warnings.map((warning) => make("li", warning)));
    for (const button of this.fileButtons) button.disabled = false;
    this.patchKind.disabled = false;
    element("welcome", HTMLParagraphElement).hidden = true;
    element("pages", HTMLElement).hidden = false;
    this.teamPage.fill();
    this.picturesPage.fill();
    this.leagueChanged();
    this.say(`Opened ${file.name}.`);
    performance.measure("rinkedit:open", { start, end: performance.now() });
    if (opened.droppedPictures.length > 0) {
      this.refuse(
        "These chosen pictures do not fit the ROM just opened and were taken out of their slots: " +
          opened.droppedPictures.join("; "),
      );
    }
  }

  private async saveRom(): Promise<void> {
    if (!(await this.confirmSave())) return;
    this.deliver(this.session.saveRom(), `${stem(this.openedName)}-edited${extension(this.openedName)}`);
  }

  private async savePatch(kind: PatchKind): Promise<void> {
    if (!(await this.confirmSave())) return;
    this.deliver(this.session.savePatch(kind), `${stem(this.openedName)}.${kind}`);
  }

  // A save that would leave named players out, or write problems all the
  // same, asks first ("Save anyway" / "Cancel"), as the window's does.
  private async confirmSave(): Promise<boolean> {
    const questions = this.session.saveQuestions();
    if (questions.rosterGaps.length > 0) {
      const asked = await this.ask(
        "Players left out",
        "A roster ends at its first player without a name, so this save leaves out named players:",
        questions.rosterGaps,
      );
      if (!asked) return false;
    }
    if (questions.problems.length > 0) {
      const shown = 10;
      const lines = questions.problems.slice(0, shown);
      if (questions.problems.length > shown) {
        lines.push(`and ${questions.problems.length - shown} more (the Check tab lists them all)`);
      }
      return this.ask(
        "Edits the save writes as they stand",
        "Since the ROM was loaded, edits brought in values that a save writes as they stand:",
        lines,
      );
    }
    return true;
  }

  private ask(title: string, prompt: string, lines: string[], yes = "Save anyway"): Promise<boolean> {
    const dialog = element("save-dialog", HTMLDialogElement);
    element("save-anyway", HTMLButtonElement).textContent = yes;
    element("save-title", HTMLHeadingElement).textContent = title;
    element("save-prompt", HTMLParagraphElement).textContent = prompt;
    element("save-lines", HTMLUListElement).replaceChildren(...lines.map((line) => make("li", line)));
    dialog.returnValue = "";
    dialog.showModal();
    return new Promise((resolve) => {
      dialog.addEventListener("close", () => resolve(dialog.returnValue === "save"), { once: true });
    });
  }

  // A save hands its bytes to the browser; the pages then show the league as
  // written (names blank-filled), as after a save in the window.
  private deliver(saved: Saved, name: string): void {
    if (!saved.saved) {
      this.refuse(`Nothing was saved: ${saved.reason}`);
      return;
    }
    this.refusal.hidden = true;
    download(saved.bytes, name);
    this.teamPage.show();
    this.picturesPage.show();
    this.leagueChanged();
    this.say(`Saved ${name}.`);
  }

  // A value stored; `note` says what a store changed of what was typed.
  private stored(note = ""): void {
    this.refusal.hidden = true;
    this.leagueChanged();
    this.say(note);
  }

  // Whatever changed the league: the history's names and the panel shown follow.
  private leagueChanged(): void {
    this.showHistory();
    this.showPanel();
  }

  private async changeValues(cells: ValueCells): Promise<void> {
    const answer = await this.bulkDialog.run(cells);
    if (answer.refusal !== "") {
      this.refuse(answer.refusal);
      return;
    }
    if (!answer.changed) return;
    this.stored();
    this.playersPage.showTeam(this.teamPage.team);
  }

  private showPanel(): void {
    if (!this.session.loaded()) return;
    if (this.tabs?.current === "check") this.checkPanel.show();
    if (this.tabs?.current === "changes") this.changesPanel.show();
    if (this.tabs?.current === "history") this.historyPanel.show();
    if (this.tabs?.current === "league") this.leaguePage.show();
  }

  // A line of a panel shows its team, and its kit or picture slot.
  private goTo(place: Place): void {
    if (place.slot !== undefined) {
      this.tabs.show("pictures");
      this.picturesPage.show(place.slot);
      return;
    }
    if (place.kit !== undefined) {
      this.tabs.show("kit");
      this.kitPage.showKit(place.kit);
    }
    if (place.team > 0) this.teamPage.show(place.team);
    if (place.player !== undefined) {
      this.tabs.show("players");
      this.playersPage.showPlayer(place.player, true);
    }
  }

  // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y walk the history; while a text field holds
  // typing not yet stored, Ctrl+Z takes back the typing first (the browser's own).
  private historyKey(event: KeyboardEvent): void {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || !this.session.loaded()) return;
    const key = event.key.toLowerCase();
    const undo = key === "z" && !event.shiftKey;
    const redo = (key === "z" && event.shiftKey) || (key === "y" && !event.shiftKey);
    if (!undo && !redo) return;
    const field = event.target;
    if (field instanceof HTMLInputElement && field.type === "text" && field.value !== field.defaultValue) return;
    event.preventDefault();
    this.walkHistory(undo);
  }

  // Undo and redo first show the team and kit the step belongs to.
  private walkHistory(undo: boolean): void {
    const change = undo ? this.session.undo() : this.session.redo();
    if (change) this.showChange(change);
    this.leagueChanged();
  }

  // `bringTab`: the step's tab comes to the front, as after Undo; the History
  // panel stays where it is and the pages behind it follow.
  private showChange(change: ModelChange, bringTab = true): void {
    if (change.what === "colour") {
      if (bringTab) this.tabs.show("kit");
      this.kitPage.showKit(change.kit);
    }
    if (change.what === "slotFile" && change.index > 0 && bringTab) this.tabs.show("pictures");
    this.teamPage.show(change.team > 0 ? change.team : this.teamPage.team);
    if (change.player > 0) {
      if (bringTab) this.tabs.show("players");
      this.playersPage.showPlayer(change.player, true);
    }
    this.picturesPage.show(change.what === "slotFile" && change.index > 0 ? change.index : this.picturesPage.slot);
  }

  private showHistory(): void {
    const undo = this.session.undoName();
    const redo = this.session.redoName();
    this.undoButton.disabled = undo === "";
    this.redoButton.disabled = redo === "";
    this.undoButton.textContent = undo === "" ? "Undo" : `Undo ${undo}`;
    this.redoButton.textContent = redo === "" ? "Redo" : `Redo ${redo}`;
    document.title = `${this.openedName}${this.session.modified() ? "*" : ""} - rinkedit`;
  }

  private refuse(text: string): void {
    this.refusal.textContent = text;
    this.refusal.hidden = false;
  }

  private say(text: string): void {
    this.status.textContent = text;
  }
}

loadCore().then(
  (core) => new EditorPage(core),
  (error: unknown) => {
    const refusal = element("refusal", HTMLParagraphElement);
    refusal.textContent = `The editor could not start: ${String(error)}`;
    refusal.hidden = false;
  },
);

// The page: opens a ROM chosen with the ROM file control or dropped on the
// page, shows its league on the pages, and saves and exports through the core.
import { loadCore, type Core, type PatchKind, type Saved, type Session } from "./core";
import { bytesOf, download, extension, stem } from "./files";
import { TeamPage, element } from "./team_page";

class Page {
  private readonly session: Session;
  private readonly teamPage: TeamPage;
  private readonly romFile = element("rom-file", HTMLInputElement);
  private readonly romName = element("rom-name", HTMLSpanElement);
  private readonly patchKind = element("patch-kind", HTMLSelectElement);
  private readonly refusal = element("refusal", HTMLParagraphElement);
  private readonly status = element("status", HTMLParagraphElement);
  private readonly warnings = element("warnings", HTMLUListElement);
  private readonly fileButtons = ["save-rom", "save-patch", "export-values", "export-players"].map(
    (id) => element(id, HTMLButtonElement),
  );
  private openedName = "";
  private modified = false;

  constructor(core: Core) {
    this.session = new core.Session();
    this.teamPage = new TeamPage(this.session, core.leagueFacts(), () => this.markModified());
    this.romFile.addEventListener("change", () => {
      const file = this.romFile.files?.[0];
      if (file) void this.open(file);
    });
    this.acceptDrops();
    element("save-rom", HTMLButtonElement).addEventListener("click", () => this.saveRom());
    element("save-patch", HTMLButtonElement).addEventListener("click", () =>
      this.savePatch(this.patchKind.value as PatchKind),
    );
    element("export-values", HTMLButtonElement).addEventListener("click", () =>
      download(this.session.exportValues(), `${stem(this.openedName)}.txt`, "text/plain"),
    );
    element("export-players", HTMLButtonElement).addEventListener("click", () =>
      download(this.session.exportPlayers(), `${stem(this.openedName)}-players.csv`, "text/csv"),
    );
    // Leaving with work no save has written asks first, as closing the window does.
    window.addEventListener("beforeunload", (event) => {
      if (this.modified) event.preventDefault();
    });
    document.body.dataset["ready"] = "true";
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

  private async open(file: File): Promise<void> {
    const opened = this.session.open(await bytesOf(file));
    if (!opened.accepted) {
      // The page goes on with the league it had, edits and all.
      this.refuse(`${file.name} was not opened: ${opened.reason}`);
      return;
    }
    this.refusal.hidden = true;
    this.openedName = file.name;
    this.romName.textContent = file.name;
    this.modified = false;
    this.warnings.replaceChildren(
      ...opened.warnings.map((warning) => {
        const item = document.createElement("li");
        item.textContent = warning;
        return item;
      }),
    );
    for (const button of this.fileButtons) button.disabled = false;
    this.patchKind.disabled = false;
    element("welcome", HTMLParagraphElement).hidden = true;
    element("pages", HTMLElement).hidden = false;
    this.teamPage.fill();
    this.say(`Opened ${file.name}.`);
  }

  private saveRom(): void {
    this.deliver(this.session.saveRom(), `${stem(this.openedName)}-edited${extension(this.openedName)}`);
  }

  private savePatch(kind: PatchKind): void {
    this.deliver(this.session.savePatch(kind), `${stem(this.openedName)}.${kind}`);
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
    this.modified = false;
    this.teamPage.show();
    this.say(`Saved ${name}.`);
  }

  private markModified(): void {
    this.modified = true;
    this.say("");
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
  (core) => new Page(core),
  (error: unknown) => {
    element("refusal", HTMLParagraphElement).textContent = `The editor could not start: ${String(error)}`;
    element("refusal", HTMLParagraphElement).hidden = false;
  },
);

// The Players page: the roster of the team shown, its operations (insert,
// delete, move up and down, move to another team, trade), and the player
// page of the player chosen, in the skater's or the goalkeeper's layout. What
// a field shows and stores, and whether an operation keeps the league's rules,
// is the core's to say; a refused operation is named with its reason.
import type { FieldStored, PlayerView, RosterOperation, Session, ValueCells } from "./core";
import { element, labelled, make, showText } from "./dom";
import { RosterTable } from "./roster_table";

export class PlayersPage {
  private readonly roster: RosterTable;
  private readonly spinner = element("player-number", HTMLInputElement);
  private readonly countLabel = element("player-count", HTMLSpanElement);
  private readonly nameField = element("player-name", HTMLInputElement);
  private readonly fieldsBox = element("player-fields", HTMLDivElement);
  private readonly listsBox = element("player-lists", HTMLDivElement);
  private readonly flagsBox = element("player-flags", HTMLDivElement);
  private readonly layoutCaption = element("player-layout", HTMLSpanElement);
  private readonly teamDialog = element("team-dialog", HTMLDialogElement);
  private team = 1;
  private player = 1;

  constructor(
    private readonly session: Session,
    columns: string[],
    exactType: string,
    private readonly stored: (note: string) => void,
    private readonly noted: (note: string) => void,
    private readonly refuse: (text: string) => void,
  ) {
    this.roster = new RosterTable(
      element("roster", HTMLTableElement),
      session,
      columns,
      (player) => this.showPlayer(player, false),
      (note) => this.changed(note),
      refuse,
      (event) => this.rosterKey(event),
      exactType,
      (answer) => {
        if (answer.refusal !== "") this.refuse(answer.refusal);
        else if (answer.pasted) this.changed(answer.note);
      },
    );
    this.nameField.addEventListener("change", () =>
      this.fieldStored(this.session.storePlayerName(this.team, this.player, this.nameField.value)),
    );
    this.spinner.addEventListener("change", () => {
      const number = Math.min(Math.max(Math.round(Number(this.spinner.value)) || 1, 1), 32);
      this.showPlayer(number, true);
    });
    const operations: [string, () => void][] = [
      ["insert-player", () => this.operate("insert")],
      ["delete-players", () => this.operate("delete")],
      ["move-up", () => this.operate("moveUp")],
      ["move-down", () => this.operate("moveDown")],
      ["move-to-team", () => this.chooseTeam("moveToTeam")],
      ["trade-with-team", () => this.chooseTeam("trade")],
    ];
    for (const [id, run] of operations) element(id, HTMLButtonElement).addEventListener("click", run);
  }

  // The Roster table's cells that Change values… acts on.
  valueCells(): ValueCells {
    return this.roster.valueCells();
  }

  // Shows team `team`, keeping the player number, as the window's spinner does.
  showTeam(team: number): void {
    this.team = team;
    this.showRoster();
    this.showPlayer(this.player, true);
  }

  showPlayer(player: number, selectRow: boolean): void {
    this.player = player;
    if (selectRow) this.roster.select([player]);
    this.showFields(this.session.player(this.team, player));
  }

  private showRoster(): void {
    this.roster.show(this.team);
  }

  private showFields(view: PlayerView): void {
    this.spinner.value = String(view.number);
    this.spinner.max = String(view.count);
    this.countLabel.textContent = `${view.number}/${view.count}`;
    showText(this.nameField, view.name);
    this.layoutCaption.textContent = view.goalkeeper ? "Goalkeeper" : "Skater";
    this.fieldsBox.replaceChildren(
      ...view.fields.map((field) => {
        const input = make("input");
        input.type = "text";
        input.inputMode = "numeric";
        input.disabled = !field.enabled;
        showText(input, field.text);
        input.addEventListener("change", () =>
          this.fieldStored(this.session.storeStatText(this.team, this.player, field.stat, input.value)),
        );
        const cell = make("div");
        cell.append(labelled(input, field.caption, `stat-field-${field.stat}`), input);
        return cell;
      }),
    );
    this.showLists(view);
    this.flagsBox.replaceChildren(
      ...view.flags.map((flag, bit) => {
        const box = make("input");
        box.type = "checkbox";
        box.checked = flag.checked;
        box.disabled = !flag.enabled;
        box.addEventListener("change", () => {
          const boxes = Array.from(this.flagsBox.querySelectorAll("input"), (input) => input.checked);
          if (this.session.storeFlags(this.team, this.player, boxes)) this.changed();
        });
        const label = make("label");
        label.append(box, ` ${flag.name}`);
        box.id = `flag-${bit}`;
        return label;
      }),
    );
  }

  // The lists are made again only where their entries change (a switch of
  // layout, the position's choices); otherwise only their choice is shown.
  private showLists(view: PlayerView): void {
    const shown = Array.from(this.listsBox.querySelectorAll("select"));
    const same =
      shown.length === view.lists.length &&
      view.lists.every((list, i) => shown[i]!.dataset["entries"] === list.entries.join("\n") && shown[i]!.dataset["stat"] === String(list.stat));
    if (!same) {
      this.listsBox.replaceChildren(
        ...view.lists.map((list) => {
          const select = make("select");
          select.dataset["stat"] = String(list.stat);
          select.dataset["entries"] = list.entries.join("\n");
          list.entries.forEach((entry) => select.add(new Option(entry)));
          select.addEventListener("change", () => {
            if (this.session.storeListEntry(this.team, this.player, list.stat, select.selectedIndex)) this.changed();
            else this.showPlayer(this.player, false);
          });
          const cell = make("div");
          cell.append(labelled(select, list.caption, `stat-list-${list.stat}`), select);
          return cell;
        }),
      );
    }
    const selects = Array.from(this.listsBox.querySelectorAll("select"));
    view.lists.forEach((list, i) => {
      const select = selects[i]!;
      const caption = this.listsBox.querySelector<HTMLLabelElement>(`label[for="stat-list-${list.stat}"]`);
      if (caption) caption.textContent = list.caption;
      for (const option of Array.from(select.options)) if (option.dataset["unlisted"]) option.remove();
      if (list.selected >= 0) {
        select.selectedIndex = list.selected;
        return;
      }
      const unlisted = new Option(list.unlisted);
      unlisted.dataset["unlisted"] = "1";
      unlisted.disabled = true;
      select.add(unlisted);
      select.selectedIndex = select.options.length - 1;
    });
  }

  // A text field stored, its note said whether or not the league changed.
  private fieldStored(answer: FieldStored): void {
    if (answer.changed) {
      this.changed(answer.note);
      return;
    }
    this.noted(answer.note);
    this.showPlayer(this.player, false);
  }

  private changed(note = ""): void {
    this.stored(note);
    this.showRoster();
    this.showPlayer(this.player, false);
  }

  private selectedPlayers(): number[] {
    const players = this.roster.players();
    return players.length > 0 ? players : [this.player];
  }

  // The roster list's keys, as the window's Roster table has them.
  private rosterKey(event: KeyboardEvent): void {
    const key = event.key;
    const run =
      event.ctrlKey && !event.shiftKey && key === "Insert" ? () => this.operate("insert")
      : event.ctrlKey && !event.shiftKey && key === "Delete" ? () => this.operate("delete")
      : event.altKey && key === "ArrowUp" ? () => this.operate("moveUp")
      : event.altKey && key === "ArrowDown" ? () => this.operate("moveDown")
      : event.ctrlKey && event.shiftKey && key.toLowerCase() === "m" ? () => this.chooseTeam("moveToTeam")
      : event.ctrlKey && event.shiftKey && key.toLowerCase() === "t" ? () => this.chooseTeam("trade")
      : null;
    if (!run) return;
    event.preventDefault();
    run();
  }

  private operate(operation: RosterOperation, other = 0, otherPlayers: number[] = []): void {
    const players = this.selectedPlayers();
    const done = this.session.operateOnRoster({ operation, team: this.team, players, other, otherPlayers });
    if (!done.done) {
      this.refuse(`${refusalTitle(operation)}: ${done.reason}`);
      return;
    }
    this.stored("");
    // The players operated on stay selected where they are now (in the other
    // team for a move there or a trade, which this page does not follow).
    const stays = operation !== "moveToTeam" && operation !== "trade";
    this.showRoster();
    this.roster.select(stays ? done.placed : []);
    this.showPlayer(stays && done.placed.length > 0 ? done.placed[0]! : this.player, false);
  }

  // Move to team and Trade with team ask for the other team (and for a trade,
  // as many of its players), in a dialog of the page.
  private chooseTeam(operation: "moveToTeam" | "trade"): void {
    const players = this.selectedPlayers();
    const count = players.length === 1 ? "1 player" : `${players.length} players`;
    const teams = element("dialog-team", HTMLSelectElement);
    const taken = element("dialog-players", HTMLSelectElement);
    const names = this.session.teamNames();
    element("dialog-title", HTMLHeadingElement).textContent =
      operation === "trade" ? "Trade with team" : "Move to team";
    element("dialog-team-caption", HTMLLabelElement).textContent =
      operation === "trade" ? `Team to trade ${count} of team ${this.team} with:` : `Team that ${count} of team ${this.team} join:`;
    teams.replaceChildren(
      ...names.flatMap((name, index) => (index + 1 === this.team ? [] : [new Option(`${index + 1} ${name}`, String(index + 1))])),
    );
    const showTaken = () => {
      taken.replaceChildren(
        ...this.session.roster(Number(teams.value)).map((row) =>
          new Option(row.name === "" ? `${row.slot} (no name)` : `${row.slot} ${row.name}`),
        ),
      );
    };
    element("dialog-players-box", HTMLDivElement).hidden = operation !== "trade";
    element("dialog-players-caption", HTMLLabelElement).textContent = `Players of the team to take (${count}):`;
    teams.onchange = showTaken;
    showTaken();
    this.teamDialog.onclose = () => {
      if (this.teamDialog.returnValue !== "ok") return;
      const other = Number(teams.value);
      const otherPlayers = Array.from(taken.selectedOptions, (option) => option.index + 1);
      this.operate(operation, other, otherPlayers);
    };
    this.teamDialog.returnValue = "";
    this.teamDialog.showModal();
    teams.focus();
  }
}

function refusalTitle(operation: RosterOperation): string {
  switch (operation) {
    case "insert":
      return "Insert refused";
    case "delete":
      return "Delete refused";
    case "trade":
      return "Trade refused";
    default:
      return "Move refused";
  }
}

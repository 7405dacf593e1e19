// The League table: every named player of the 28 teams, the team first, then
// the Roster table's columns as the core shows them. The name filter narrows
// the rows to names holding its text (any case), the team and position lists
// to one of each; a column's header sorts by it (again: the other way). Enter
// or a click on a row shows that team and player on the pages. The table has
// one Tab stop; the arrow keys move between its cells, Home and End to the
// first and last row. F2 or typing a character edits the current cell as the
// Roster table's cell (the core's rules; Enter or Tab stores, Escape leaves).
// Shift with the arrow keys or a click marks a block of cells, Shift+Space or
// Ctrl+A whole rows; Ctrl+C copies the block (whole rows with their column
// names), Ctrl+V pastes from its first cell, as one step over any teams.
import type { CellRange, LeagueRow, Pasted, Session, ValueCells } from "./core";
import { element, make } from "./dom";
import { takeClipboard } from "./table_clipboard";

export class LeaguePage {
  private readonly filter = element("league-filter", HTMLInputElement);
  private readonly teamFilter = element("league-team", HTMLSelectElement);
  private readonly positionFilter = element("league-position", HTMLSelectElement);
  private readonly table = element("league-table", HTMLTableElement);
  private readonly count = element("league-count", HTMLSpanElement);
  private rows: LeagueRow[] = [];
  private sortColumn = -1; // a header's index (0: the team); -1: league order
  private ascending = true;
  private current = 0; // the row of the shown rows that takes the Tab stop
  private column = 1; // the column of the current cell: 0 the team, then the Roster table's
  private anchorRow = 0; // where a block of cells marked with Shift begins
  private anchorColumn = 1;
  private wholeRows = false;
  private editing = false;

  constructor(
    private readonly session: Session,
    columns: string[],
    positions: string[],
    private readonly showPlayer: (team: number, player: number) => void,
    private readonly stored: (note: string) => void,
    private readonly refuse: (text: string) => void,
  ) {
    takeClipboard(
      this.table,
      {
        league: true,
        rows: () =>
          Array.from(this.table.tBodies[0]!.rows, (row): [number, number] => [Number(row.dataset["team"]), Number(row.dataset["slot"])]),
        block: () => this.block(),
        anchor: () => {
          const block = this.block();
          return [block.top, block.left];
        },
        editing: () => this.editing,
      },
      session,
      "",
      (answer: Pasted) => {
        if (answer.refusal !== "") {
          this.refuse(answer.refusal);
          return;
        }
        if (!answer.pasted) return;
        this.stored(answer.note);
        this.show();
        this.focusRow(this.current, true);
      },
    );
    const head = make("tr");
    ["Team", ...columns].forEach((caption, index) => {
      const cell = make("th");
      cell.scope = "col";
      const sort = make("button", caption, "sort");
      sort.type = "button";
      sort.addEventListener("click", () => this.sortBy(index));
      cell.append(sort);
      head.append(cell);
    });
    this.table.createTHead().append(head);
    this.table.createTBody();
    this.positionFilter.append(new Option("All positions", ""), ...positions.map((name, code) => new Option(name, String(code))));
    for (const control of [this.filter, this.teamFilter, this.positionFilter]) {
      control.addEventListener("input", () => this.showRows());
    }
    this.table.addEventListener("keydown", (event) => this.key(event));
    this.table.addEventListener("click", (event) => {
      const cell = (event.target as HTMLElement).closest("td");
      const row = cell?.parentElement;
      if (!(row instanceof HTMLTableRowElement) || this.editing) return;
      this.column = Math.max(cell!.cellIndex, 1);
      if (event.shiftKey) this.focusRow(row.sectionRowIndex, true);
      else this.choose(row.sectionRowIndex);
    });
  }

  // The team list follows the names of the league as it stands.
  show(): void {
    const team = this.teamFilter.value;
    this.teamFilter.replaceChildren(
      new Option("All teams", ""),
      ...this.session.teamNames().map((name, index) => new Option(`${index + 1} ${name}`, String(index + 1))),
    );
    this.teamFilter.value = team;
    this.rows = this.session.league();
    this.showRows();
  }

  focusFilter(): void {
    this.filter.focus();
    this.filter.select();
  }

  private shownRows(): LeagueRow[] {
    const text = this.filter.value.toLowerCase();
    const team = this.teamFilter.value === "" ? 0 : Number(this.teamFilter.value);
    const position = this.positionFilter.value === "" ? -1 : Number(this.positionFilter.value);
    const shown = this.rows.filter(
      (row) =>
        (text === "" || row.cells[0]!.toLowerCase().includes(text)) &&
        (team === 0 || row.team === team) &&
        (position < 0 || row.position === position),
    );
    if (this.sortColumn >= 0) {
      const column = this.sortColumn - 1; // the Roster table's column; -1: the team
      const order = this.ascending ? 1 : -1;
      const place = (row: LeagueRow) => row.team * 100 + row.slot;
      shown.sort((a, b) =>
        order *
        (column < 0 ? place(a) - place(b)
        : column === 0 ? a.cells[0]!.localeCompare(b.cells[0]!)
        : a.keys[column]! - b.keys[column]! || place(a) - place(b)),
      );
    }
    return shown;
  }

  private showRows(): void {
    const shown = this.shownRows();
    this.current = Math.min(this.current, Math.max(shown.length - 1, 0));
    this.anchorRow = Math.min(this.anchorRow, Math.max(shown.length - 1, 0));
    const body = this.table.tBodies[0]!;
    body.replaceChildren(
      ...shown.map((row, index) => {
        const line = make("tr");
        line.dataset["team"] = String(row.team);
        line.dataset["slot"] = String(row.slot);
        line.tabIndex = index === this.current ? 0 : -1;
        line.setAttribute("aria-rowindex", String(index + 2));
        line.append(make("td", String(row.team)), ...row.cells.map((text) => make("td", text)));
        return line;
      }),
    );
    this.count.textContent = `${shown.length} of ${this.rows.length} players`;
  }

  private sortBy(column: number): void {
    this.ascending = this.sortColumn === column ? !this.ascending : true;
    this.sortColumn = column;
    this.showRows();
  }

  private key(event: KeyboardEvent): void {
    if (this.editing) return;
    const row = (event.target as HTMLElement).closest("tbody tr");
    if (!(row instanceof HTMLTableRowElement)) return;
    const rows = this.table.tBodies[0]!.rows;
    const at = row.sectionRowIndex;
    const to =
      event.key === "ArrowDown" ? Math.min(at + 1, rows.length - 1)
      : event.key === "ArrowUp" ? Math.max(at - 1, 0)
      : event.key === "Home" ? 0
      : event.key === "End" ? rows.length - 1
      : -1;
    if (event.key === "Enter") {
      event.preventDefault();
      this.choose(at);
      return;
    }
    if (event.key === "ArrowLeft" || event.key === "ArrowRight") {
      event.preventDefault();
      this.column = Math.min(Math.max(this.column + (event.key === "ArrowLeft" ? -1 : 1), 1), 20);
      this.focusRow(at, event.shiftKey);
      return;
    }
    if ((event.key === " " && event.shiftKey) || ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "a")) {
      event.preventDefault();
      if (event.key !== " ") {
        this.anchorRow = 0;
        this.focusRow(rows.length - 1, true);
      }
      this.wholeRows = true;
      this.markColumn();
      return;
    }
    if (event.key === "F2" || (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey)) {
      event.preventDefault();
      this.edit(at, event.key === "F2" ? null : event.key);
      return;
    }
    if (to < 0) return;
    event.preventDefault();
    this.focusRow(to, event.shiftKey && (event.key === "ArrowUp" || event.key === "ArrowDown"));
  }

  // The cells of the marked block, for Change values…: the team column holds none.
  valueCells(): ValueCells {
    const block = this.block();
    const rows = this.table.tBodies[0]!.rows;
    const cells: ValueCells = [];
    for (let row = block.top; row <= block.bottom; row++) {
      const line = rows[row];
      if (!line) continue;
      for (let column = Math.max(block.left, 1); column <= block.right; column++) {
        cells.push([Number(line.dataset["team"]), Number(line.dataset["slot"]), column - 1]);
      }
    }
    return cells;
  }

  // The marked block, in the League table's columns.
  private block(): CellRange {
    const top = Math.min(this.anchorRow, this.current);
    const bottom = Math.max(this.anchorRow, this.current);
    if (this.wholeRows) return { top, bottom, left: 0, right: 20, wholeRows: true };
    return {
      top,
      bottom,
      left: Math.min(this.anchorColumn, this.column),
      right: Math.max(this.anchorColumn, this.column),
      wholeRows: false,
    };
  }

  // The current cell, and the block a copy takes where it is more than that cell.
  private markColumn(): void {
    for (const cell of Array.from(this.table.querySelectorAll("td.current, td.in-block"))) {
      cell.classList.remove("current", "in-block");
    }
    const rows = this.table.tBodies[0]!.rows;
    rows[this.current]?.cells[this.column]?.classList.add("current");
    const block = this.block();
    if (block.top === block.bottom && block.left === block.right) return;
    for (let row = block.top; row <= block.bottom; row++) {
      for (let column = block.left; column <= block.right; column++) rows[row]?.cells[column]?.classList.add("in-block");
    }
  }

  // Edits the current cell: `typed` replaces its text, or it starts with what it shows.
  private edit(index: number, typed: string | null): void {
    const line = this.table.tBodies[0]!.rows[index];
    const cell = line?.cells[this.column];
    if (!line || !cell) return;
    const team = Number(line.dataset["team"]);
    const player = Number(line.dataset["slot"]);
    const field = document.createElement("input");
    field.type = "text";
    field.value = typed ?? cell.textContent ?? "";
    field.setAttribute("aria-label", `${this.table.tHead?.rows[0]?.cells[this.column]?.textContent ?? ""} of team ${team} player ${player}`);
    cell.replaceChildren(field);
    this.editing = true;
    field.focus();
    let done = false;
    const finish = (store: boolean) => {
      if (done) return;
      done = true;
      this.editing = false;
      if (store) {
        const answer = this.session.storeRosterCell(team, player, this.column - 1, field.value);
        if (answer.refused) this.refuse(answer.refused);
        else if (answer.stored) this.stored(answer.note ?? "");
      }
      this.show();
      this.focusRow(index);
    };
    field.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" && event.key !== "Escape" && event.key !== "Tab") return;
      event.preventDefault();
      event.stopPropagation();
      finish(event.key !== "Escape");
    });
    field.addEventListener("blur", () => finish(true));
  }

  // Makes row `index` current; `extend` keeps the block's anchor where it was.
  private focusRow(index: number, extend = false): void {
    const rows = this.table.tBodies[0]!.rows;
    rows[this.current]?.setAttribute("tabindex", "-1");
    this.current = Math.min(index, Math.max(rows.length - 1, 0));
    if (!extend) {
      this.anchorRow = this.current;
      this.anchorColumn = this.column;
      this.wholeRows = false;
    }
    const row = rows[this.current];
    if (!row) return;
    row.tabIndex = 0;
    row.focus();
    this.markColumn();
  }

  private choose(index: number): void {
    const row = this.table.tBodies[0]!.rows[index];
    if (!row) return;
    this.focusRow(index);
    for (const other of Array.from(this.table.tBodies[0]!.rows)) other.removeAttribute("aria-selected");
    row.setAttribute("aria-selected", "true");
    this.showPlayer(Number(row.dataset["team"]), Number(row.dataset["slot"]));
  }
}

// The Roster table: the team's 32 slots in roster order with the Roster
// table's columns, as a grid with one Tab stop. The arrow keys, Home and End
// move the current cell; a click or Space on the slot number selects rows
// (Shift and Ctrl as in lists), moving the current row selects it alone.
// Enter, F2 or typing a character edits the current cell: Enter or Tab stores
// the text by the cell's rules, Escape leaves it; a text refused is named
// with the core's reason and the cell keeps its value. Space toggles a flag.
// Shift with the arrow keys or a click marks a block of cells, which Ctrl+C
// copies (whole rows, with their column names, from the slot numbers); Ctrl+V
// pastes from the block's first cell, or the current one.
import type { CellRange, Pasted, RosterTableRow, Session, ValueCells } from "./core";
import { make } from "./dom";
import { takeClipboard } from "./table_clipboard";

export class RosterTable {
  private rows: RosterTableRow[] = [];
  private readonly selected = new Set<number>(); // players, 1..32
  private currentRow = 0;
  private currentColumn = 1; // the grid's column: 0 the slot, then the Roster table's
  private anchorRow = 0; // where a block of cells marked with Shift begins
  private anchorColumn = 1;
  private editing: HTMLInputElement | null = null;

  constructor(
    private readonly table: HTMLTableElement,
    private readonly session: Session,
    columns: string[],
    private readonly chosen: (player: number) => void,
    private readonly stored: (note: string) => void,
    private readonly refuse: (text: string) => void,
    private readonly keys: (event: KeyboardEvent) => void,
    exactType: string,
    pasted: (answer: Pasted) => void,
    private team = 1,
  ) {
    const head = make("tr");
    for (const caption of ["#", ...columns]) {
      const cell = make("th", caption);
      cell.scope = "col";
      head.append(cell);
    }
    table.createTHead().append(head);
    table.createTBody();
    table.addEventListener("keydown", (event) => this.key(event));
    table.addEventListener("click", (event) => this.click(event));
    table.addEventListener("dblclick", (event) => {
      const cell = (event.target as HTMLElement).closest("td");
      if (cell) this.edit("");
    });
    takeClipboard(
      table,
      {
        league: false,
        rows: () => this.rows.map((row): [number, number] => [this.team, row.slot]),
        block: () => this.block(),
        anchor: () => {
          const block = this.block();
          return [block.top, block.left];
        },
        editing: () => this.editing !== null,
      },
      session,
      exactType,
      pasted,
    );
  }

  // The cells of the marked block, for Change values…: whole rows only where selected.
  valueCells(): ValueCells {
    const block = this.block();
    const cells: ValueCells = [];
    for (let row = block.top; row <= block.bottom; row++) {
      if (block.wholeRows || this.currentColumn === 0 ? !this.selected.has(row + 1) : false) continue;
      for (let column = block.left; column <= block.right; column++) cells.push([this.team, row + 1, column]);
    }
    return cells;
  }

  // The marked block in the Roster table's columns: from the slot numbers,
  // the selected rows whole.
  private block(): CellRange {
    if (this.currentColumn === 0 || this.anchorColumn === 0) {
      const players = this.players();
      const top = (players[0] ?? this.currentRow + 1) - 1;
      const bottom = (players.at(-1) ?? this.currentRow + 1) - 1;
      // Rows picked apart (Ctrl) copy the cells between them too, without names.
      return { top, bottom, left: 0, right: 19, wholeRows: players.length === bottom - top + 1 };
    }
    const left = Math.min(this.anchorColumn, this.currentColumn) - 1;
    const right = Math.max(this.anchorColumn, this.currentColumn) - 1;
    return {
      top: Math.min(this.anchorRow, this.currentRow),
      bottom: Math.max(this.anchorRow, this.currentRow),
      left,
      right,
      wholeRows: left === 0 && right === 19,
    };
  }

  players(): number[] {
    return [...this.selected].sort((a, b) => a - b);
  }

  select(players: number[]): void {
    this.selected.clear();
    for (const player of players) this.selected.add(player);
    if (players.length > 0) this.currentRow = this.anchorRow = players[0]! - 1;
    this.anchorColumn = this.currentColumn;
    this.markSelection();
  }

  show(team: number): void {
    this.team = team;
    this.rows = this.session.rosterTable(team);
    const body = this.table.tBodies[0]!;
    body.replaceChildren(
      ...this.rows.map((row, r) => {
        const line = make("tr");
        if (!row.named) line.className = "unnamed";
        else if (row.leftOut) line.className = "left-out";
        const slot = make("th", String(row.slot));
        slot.scope = "row";
        line.append(slot);
        row.cells.forEach((text, c) => {
          const cell = make("td");
          if (!row.named) {
            cell.textContent = c === 0 ? "(no name)" : "";
          } else if (row.kinds[c] === "flag" || row.kinds[c] === "fixed-flag") {
            cell.textContent = text === "1" ? "☑" : "☐";
            cell.setAttribute("aria-checked", String(text === "1"));
            cell.setAttribute("role", "checkbox");
            if (row.kinds[c] === "fixed-flag") cell.setAttribute("aria-disabled", "true");
          } else {
            cell.textContent = text;
            if (row.kinds[c] === "shown") cell.setAttribute("aria-readonly", "true");
          }
          line.append(cell);
        });
        line.dataset["row"] = String(r);
        return line;
      }),
    );
    this.markSelection();
    this.placeFocus(false);
  }

  private cellAt(row: number, column: number): HTMLElement | undefined {
    return this.table.tBodies[0]?.rows[row]?.cells[column];
  }

  private markSelection(): void {
    const rows = this.table.tBodies[0]?.rows ?? [];
    for (const line of Array.from(rows)) {
      line.setAttribute("aria-selected", String(this.selected.has(line.sectionRowIndex + 1)));
    }
    // A block of more than one cell shows which cells a copy takes.
    for (const cell of Array.from(this.table.querySelectorAll(".in-block"))) cell.classList.remove("in-block");
    const block = this.block();
    if (block.wholeRows || (block.top === block.bottom && block.left === block.right)) return;
    for (let row = block.top; row <= block.bottom; row++) {
      for (let column = block.left; column <= block.right; column++) {
        this.cellAt(row, column + 1)?.classList.add("in-block");
      }
    }
  }

  private placeFocus(focus: boolean): void {
    for (const cell of Array.from(this.table.querySelectorAll<HTMLElement>("tbody [tabindex]"))) {
      cell.removeAttribute("tabindex");
    }
    const cell = this.cellAt(this.currentRow, this.currentColumn);
    if (!cell) return;
    cell.tabIndex = 0;
    if (focus) cell.focus();
  }

  // Moves the current cell; `extend` marks the block from the anchor to it,
  // its rows selected.
  private moveTo(row: number, column: number, extend: boolean): void {
    this.currentRow = Math.min(Math.max(row, 0), 31);
    this.currentColumn = Math.min(Math.max(column, 0), 20);
    this.selected.clear();
    if (!extend) {
      this.anchorRow = this.currentRow;
      this.anchorColumn = this.currentColumn;
    }
    const [from, to] = [Math.min(this.anchorRow, this.currentRow), Math.max(this.anchorRow, this.currentRow)];
    for (let r = from; r <= to; r++) this.selected.add(r + 1);
    this.markSelection();
    this.placeFocus(true);
    this.chosen(this.currentRow + 1);
  }

  private click(event: MouseEvent): void {
    if (this.editing) return;
    const cell = (event.target as HTMLElement).closest("td, tbody th");
    if (!(cell instanceof HTMLTableCellElement)) return;
    const row = (cell.parentElement as HTMLTableRowElement).sectionRowIndex;
    const player = row + 1;
    if (event.shiftKey) {
      const from = Math.min(this.anchorRow, row);
      const to = Math.max(this.anchorRow, row);
      this.selected.clear();
      for (let p = from + 1; p <= to + 1; p++) this.selected.add(p);
    } else if (event.ctrlKey || event.metaKey) {
      if (this.selected.has(player)) this.selected.delete(player);
      else this.selected.add(player);
    } else {
      this.selected.clear();
      this.selected.add(player);
    }
    this.currentRow = row;
    this.currentColumn = cell.cellIndex;
    if (!event.shiftKey) {
      this.anchorRow = row;
      this.anchorColumn = cell.cellIndex;
    }
    this.markSelection();
    this.placeFocus(true);
    this.chosen(player);
    // A click on a flag box toggles it.
    if (cell.getAttribute("role") === "checkbox" && !event.shiftKey && !event.ctrlKey) this.toggleFlag();
  }

  private key(event: KeyboardEvent): void {
    if (this.editing) return;
    const moves: Record<string, [number, number]> = {
      ArrowUp: [-1, 0],
      ArrowDown: [1, 0],
      ArrowLeft: [0, -1],
      ArrowRight: [0, 1],
    };
    const move = moves[event.key];
    if (move && !event.altKey && !event.ctrlKey) {
      event.preventDefault();
      this.moveTo(this.currentRow + move[0], this.currentColumn + move[1], event.shiftKey);
      return;
    }
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "a") {
      event.preventDefault();
      this.selectAll();
      return;
    }
    if (event.key === "Home" || event.key === "End") {
      event.preventDefault();
      this.moveTo(this.currentRow, event.key === "Home" ? 0 : 20, false);
      return;
    }
    const cell = this.cellAt(this.currentRow, this.currentColumn);
    if (event.key === " " && cell?.getAttribute("role") === "checkbox") {
      event.preventDefault();
      this.toggleFlag();
      return;
    }
    if (event.key === " " && this.currentColumn === 0) {
      event.preventDefault();
      const player = this.currentRow + 1;
      if (this.selected.has(player) && this.selected.size > 1) this.selected.delete(player);
      else this.selected.add(player);
      this.markSelection();
      return;
    }
    if (event.key === "Enter" || event.key === "F2") {
      event.preventDefault();
      this.edit("");
      return;
    }
    if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
      event.preventDefault();
      this.edit(event.key);
      return;
    }
    this.keys(event);
  }

  // Ctrl+A: every row, whole.
  private selectAll(): void {
    this.anchorRow = 0;
    this.anchorColumn = 0;
    this.currentColumn = 0;
    this.selected.clear();
    for (let p = 1; p <= 32; p++) this.selected.add(p);
    this.markSelection();
    this.placeFocus(true);
  }

  private editable(): boolean {
    const row = this.rows[this.currentRow];
    if (!row || this.currentColumn === 0) return false;
    const kind = row.kinds[this.currentColumn - 1];
    // An unnamed slot takes a name first.
    return kind === "text" && (row.named || this.currentColumn === 1);
  }

  // Edits the current cell in a field of its own: `typed` replaces its text,
  // or the field starts with the text the cell shows.
  private edit(typed: string): void {
    if (!this.editable()) return;
    const cell = this.cellAt(this.currentRow, this.currentColumn)!;
    const row = this.rows[this.currentRow]!;
    const shown = row.cells[this.currentColumn - 1]!;
    const field = make("input");
    field.type = "text";
    field.value = typed === "" ? shown : typed;
    field.setAttribute("aria-label", `${this.columnName()} of player ${row.slot}`);
    cell.replaceChildren(field);
    this.editing = field;
    field.focus();
    let done = false;
    const finish = (store: boolean, step: number) => {
      if (done) return;
      done = true;
      this.editing = null;
      if (store) this.store(row.slot, this.currentColumn - 1, field.value);
      this.show(this.team);
      if (step !== 0) this.currentColumn = Math.min(Math.max(this.currentColumn + step, 1), 20);
      this.placeFocus(true);
    };
    field.addEventListener("keydown", (event) => {
      if (event.key === "Enter") finish(true, 0);
      else if (event.key === "Escape") finish(false, 0);
      else if (event.key === "Tab") {
        event.preventDefault();
        finish(true, event.shiftKey ? -1 : 1);
      } else return;
      event.preventDefault();
      event.stopPropagation();
    });
    field.addEventListener("blur", () => finish(true, 0));
  }

  private columnName(): string {
    return this.table.tHead?.rows[0]?.cells[this.currentColumn]?.textContent ?? "";
  }

  private store(player: number, column: number, typed: string): void {
    const answer = this.session.storeRosterCell(this.team, player, column, typed);
    if (answer.refused) {
      this.refuse(answer.refused);
      return;
    }
    if (answer.stored) this.stored(answer.note ?? "");
  }

  private toggleFlag(): void {
    const row = this.rows[this.currentRow];
    const column = this.currentColumn - 1;
    if (!row || !row.named || row.kinds[column] !== "flag") return;
    if (this.session.storeRosterFlag(this.team, row.slot, column, row.cells[column] !== "1")) this.stored("");
    this.show(this.team);
    this.placeFocus(true);
  }
}

// Copy and paste over the Roster and League tables through the browser's
// clipboard events (Ctrl+C, Ctrl+V, the Edit menu): the block of cells copied
// as the core writes it, for spreadsheets and, from the Roster table, in the
// exact form as well under the editor's own type; a paste handed to the core,
// which checks it whole and stores it as one step or refuses it all.
import type { CellRange, Pasted, Session, TableRows } from "./core";

export interface ClipboardTable {
  readonly league: boolean;
  rows(): TableRows; // the rows as shown
  block(): CellRange; // the cells a copy takes, in the core's columns
  anchor(): [number, number]; // the row and column a paste starts from
  editing(): boolean; // a cell's field has the keys: the browser's own copy and paste
}

export function takeClipboard(
  element: HTMLElement,
  table: ClipboardTable,
  session: Session,
  exactType: string,
  pasted: (answer: Pasted) => void,
): void {
  element.addEventListener("copy", (event) => {
    const rows = table.rows();
    if (table.editing() || !event.clipboardData || rows.length === 0) return;
    event.preventDefault();
    const block = table.block();
    event.clipboardData.setData("text/plain", session.copyCells(rows, table.league, block, false));
    if (!table.league) event.clipboardData.setData(exactType, session.copyCells(rows, false, block, true));
  });
  element.addEventListener("paste", (event) => {
    if (table.editing() || !event.clipboardData || table.rows().length === 0) return;
    event.preventDefault();
    const exact = table.league ? "" : event.clipboardData.getData(exactType);
    const text = exact !== "" ? exact : event.clipboardData.getData("text/plain");
    if (text === "") return;
    const [row, column] = table.anchor();
    pasted(session.paste(table.rows(), table.league, text, row, column, exact !== ""));
  });
}

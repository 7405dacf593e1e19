// Change values…: one change (set to, add, scale by percent) on the number
// and rating cells selected in the Roster or League table, as one step. The
// dialog shows how the core reads the values and what the change would do,
// kept up to date as it is set.
import type { BulkOperation, Session, ValueCells } from "./core";
import { element } from "./dom";

export class BulkDialog {
  private readonly dialog = element("bulk-dialog", HTMLDialogElement);
  private readonly amount = element("bulk-amount", HTMLInputElement);
  private readonly note = element("bulk-note", HTMLParagraphElement);
  private readonly preview = element("bulk-preview", HTMLParagraphElement);
  private readonly operations = Array.from(this.dialog.querySelectorAll<HTMLInputElement>("input[name=bulk-operation]"));
  private cells: ValueCells = [];

  constructor(private readonly session: Session) {
    for (const control of [this.amount, ...this.operations]) {
      control.addEventListener("input", () => this.showPreview());
    }
  }

  // Asks for the change and stores it; the refusal when no cell can change.
  async run(cells: ValueCells): Promise<{ changed: boolean; refusal: string }> {
    const values = this.session.bulkValues(cells);
    if (values.count === 0) return { changed: false, refusal: values.refusal };
    this.cells = cells;
    this.note.textContent = values.note;
    this.note.hidden = values.note === "";
    this.showPreview();
    this.dialog.returnValue = "";
    this.dialog.showModal();
    this.amount.focus();
    this.amount.select();
    await new Promise((resolve) => this.dialog.addEventListener("close", resolve, { once: true }));
    if (this.dialog.returnValue !== "ok") return { changed: false, refusal: "" };
    return { changed: this.session.applyBulkChange(cells, this.operation(), this.amountValue()), refusal: "" };
  }

  private operation(): BulkOperation {
    return (this.operations.find((option) => option.checked)?.value ?? "set") as BulkOperation;
  }

  private amountValue(): number {
    const typed = Math.round(Number(this.amount.value));
    return Number.isFinite(typed) ? Math.min(Math.max(typed, -1000), 1000) : 0;
  }

  private showPreview(): void {
    this.preview.textContent = this.session.previewBulkChange(this.cells, this.operation(), this.amountValue());
  }
}

// The Pictures page: the 90 image slots with the loaded ROM's labels, a BPEG
// picture chosen for the slot shown (checked by the core as the window checks
// a chosen file), taken out again, or the slot's picture saved to a file.
import type { Session, Slot } from "./core";
import { element } from "./dom";
import { bytesOf, download } from "./files";

export class PicturesPage {
  private readonly slotList = element("slot-list", HTMLSelectElement);
  private readonly capacity = element("slot-capacity", HTMLSpanElement);
  private readonly chosen = element("slot-picture", HTMLSpanElement);
  private readonly pictureFile = element("picture-file", HTMLInputElement);
  private readonly clearButton = element("clear-picture", HTMLButtonElement);
  private slots: Slot[] = [];

  constructor(
    private readonly session: Session,
    private readonly stored: () => void,
    private readonly refuse: (text: string) => void,
  ) {
    this.slotList.addEventListener("change", () => this.show());
    this.slotList.addEventListener("keydown", (event) => {
      if (event.key === "Delete") this.clear();
    });
    element("choose-picture", HTMLButtonElement).addEventListener("click", () => this.pictureFile.click());
    this.pictureFile.addEventListener("change", () => {
      const file = this.pictureFile.files?.[0];
      this.pictureFile.value = "";
      if (file) void this.choose(file);
    });
    this.clearButton.addEventListener("click", () => this.clear());
    element("save-picture", HTMLButtonElement).addEventListener("click", () => this.save());
  }

  get slot(): number {
    return this.slotList.selectedIndex + 1;
  }

  // The list's entries are the labels of the ROM opened; the slot shown stays.
  fill(): void {
    const at = Math.max(this.slotList.selectedIndex, 0);
    this.slots = this.session.slots();
    this.slotList.replaceChildren(...this.slots.map((slot) => new Option(slot.label)));
    this.slotList.selectedIndex = at;
    this.show();
  }

  show(slot = this.slot): void {
    this.slotList.selectedIndex = slot - 1;
    this.slots = this.session.slots();
    const shown = this.slots[slot - 1]!;
    this.capacity.textContent = shown.capacity > 0 ? `${shown.capacity} bytes` : "";
    this.chosen.textContent = shown.chosen;
    this.clearButton.disabled = shown.chosen === "";
  }

  private async choose(file: File): Promise<void> {
    const slot = this.slot;
    const answer = this.session.choosePicture(slot, file.name, await bytesOf(file));
    if (!answer.accepted) {
      this.refuse(`Picture not chosen: ${answer.reason}`);
      return;
    }
    this.stored();
    this.show(slot);
  }

  private clear(): void {
    if (this.session.clearPicture(this.slot)) this.stored();
    this.show();
  }

  private save(): void {
    const picture = this.session.slotPicture(this.slot);
    if (!picture.saved) {
      this.refuse(`Picture not saved: ${picture.reason}`);
      return;
    }
    download(picture.bytes, this.slots[this.slot - 1]!.fileName);
  }
}

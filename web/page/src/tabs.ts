// The tab pages below the Team page: a tab list that the arrow keys, Home and
// End move through, each tab showing its panel.
export class Tabs {
  private readonly tabs: HTMLButtonElement[];

  constructor(list: HTMLElement, private readonly shown: (name: string) => void = () => {}) {
    this.tabs = Array.from(list.querySelectorAll<HTMLButtonElement>("[role=tab]"));
    for (const tab of this.tabs) {
      tab.addEventListener("click", () => this.show(tab.dataset["tab"] ?? ""));
      tab.addEventListener("keydown", (event) => this.step(event, tab));
    }
    this.show(this.tabs[0]?.dataset["tab"] ?? "");
  }

  get current(): string {
    return this.tabs.find((tab) => tab.getAttribute("aria-selected") === "true")?.dataset["tab"] ?? "";
  }

  show(name: string): void {
    for (const tab of this.tabs) {
      const selected = tab.dataset["tab"] === name;
      tab.setAttribute("aria-selected", String(selected));
      tab.tabIndex = selected ? 0 : -1;
      const panel = document.getElementById(tab.getAttribute("aria-controls") ?? "");
      if (panel) panel.hidden = !selected;
    }
    this.shown(name);
  }

  private step(event: KeyboardEvent, tab: HTMLButtonElement): void {
    const at = this.tabs.indexOf(tab);
    const to =
      event.key === "ArrowRight" ? (at + 1) % this.tabs.length
      : event.key === "ArrowLeft" ? (at + this.tabs.length - 1) % this.tabs.length
      : event.key === "Home" ? 0
      : event.key === "End" ? this.tabs.length - 1
      : -1;
    if (to < 0) return;
    event.preventDefault();
    const next = this.tabs[to]!;
    this.show(next.dataset["tab"] ?? "");
    next.focus();
  }
}

// The Check, Changes and History panels: the league check's findings, the
// changes since the ROM was opened and the edit steps, each as the core words
// them, refreshed whenever their tab is shown or the league changes while it
// is. Enter or a double-click shows the team (and kit or slot) a finding or a
// change concerns; choosing a step goes back (or forward) to it.
import type { Change, Finding, ModelChange, Session } from "./core";
import { element } from "./dom";
import { bytesOf } from "./files";

export interface Place {
  team: number;
  player?: number;
  kit?: number;
  slot?: number;
}

// A list box whose Enter and double-click go to the line's place.
function goesTo(list: HTMLSelectElement, place: (index: number) => Place | null, go: (place: Place) => void) {
  const goToSelected = () => {
    const shown = list.selectedIndex >= 0 ? place(list.selectedIndex) : null;
    if (shown) go(shown);
  };
  list.addEventListener("dblclick", goToSelected);
  list.addEventListener("keydown", (event) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    goToSelected();
  });
}

export class CheckPanel {
  private readonly counts = element("finding-counts", HTMLParagraphElement);
  private readonly list = element("findings", HTMLSelectElement);
  private readonly rulesName = element("rules-name", HTMLSpanElement);
  private readonly rulesFile = element("rules-file", HTMLInputElement);
  private findings: Finding[] = [];

  constructor(
    private readonly session: Session,
    go: (place: Place) => void,
    private readonly refuse: (text: string) => void,
  ) {
    goesTo(
      this.list,
      (index) => {
        const finding = this.findings[index];
        if (!finding?.team) return null;
        return finding.player > 0 ? { team: finding.team, player: finding.player } : { team: finding.team };
      },
      go,
    );
    element("choose-rules", HTMLButtonElement).addEventListener("click", () => this.rulesFile.click());
    this.rulesFile.addEventListener("change", () => {
      const file = this.rulesFile.files?.[0];
      this.rulesFile.value = "";
      if (file) void this.takeRules(file);
    });
  }

  show(): void {
    const checked = this.session.findings();
    this.findings = checked.findings;
    this.counts.textContent = checked.counts;
    this.list.replaceChildren(...this.findings.map((finding) => new Option(finding.text)));
  }

  private async takeRules(file: File): Promise<void> {
    const answer = this.session.setRules(await bytesOf(file));
    if (!answer.accepted) {
      this.refuse(`Rules not taken: ${file.name}: ${answer.reason}`);
      return;
    }
    this.rulesName.textContent = file.name;
    this.show();
  }
}

export class ChangesPanel {
  private readonly summary = element("change-count", HTMLParagraphElement);
  private readonly list = element("changes", HTMLSelectElement);
  private readonly revertButton = element("revert", HTMLButtonElement);
  private changes: Change[] = [];

  constructor(
    private readonly session: Session,
    go: (place: Place) => void,
    reverted: () => void,
  ) {
    goesTo(
      this.list,
      (index) => {
        const change = this.changes[index];
        if (!change) return null;
        if (change.slot > 0) return { team: 0, slot: change.slot };
        if (change.colour) return { team: change.team, kit: change.kit };
        return change.player > 0 ? { team: change.team, player: change.player } : { team: change.team };
      },
      go,
    );
    this.list.addEventListener("change", () => (this.revertButton.disabled = this.list.selectedOptions.length === 0));
    this.revertButton.addEventListener("click", () => {
      const chosen = Array.from(this.list.selectedOptions, (option) => option.index);
      if (this.session.revert(chosen)) reverted();
      this.show();
    });
  }

  show(): void {
    this.changes = this.session.changes();
    const count = this.changes.length;
    this.summary.textContent =
      count === 0 ? "No changes since the ROM was loaded."
      : count === 1 ? "1 change since the ROM was loaded:"
      : `${count} changes since the ROM was loaded:`;
    this.list.replaceChildren(...this.changes.map((change) => new Option(change.text)));
    this.revertButton.disabled = true;
  }
}

// The edit history as a list, the league as loaded first: the step last done
// is chosen, and choosing another (a click, the arrow keys) undoes or redoes
// the steps up to it.
export class HistoryPanel {
  private readonly list = element("history", HTMLSelectElement);

  constructor(
    private readonly session: Session,
    walked: (change: ModelChange | null) => void,
  ) {
    this.list.addEventListener("change", () => {
      if (this.list.selectedIndex < 0) return;
      walked(this.session.goToStep(this.list.selectedIndex));
    });
  }

  show(): void {
    const steps = this.session.historySteps();
    this.list.replaceChildren(
      ...steps.names.map((name, index) => {
        const option = new Option(name);
        if (index > steps.done) option.className = "undone";
        return option;
      }),
    );
    this.list.selectedIndex = steps.done;
  }
}

// The Team page: the team list, the names, the edited skills and the comment
// lines of the team shown. What a field stores is the core's to say: each
// store hands the typed text or the picked entry to the session, and the page
// then shows what was stored.
import type { FieldStored, LeagueFacts, ListShowing, Session } from "./core";
import { element, showText } from "./dom";

export class TeamPage {
  private readonly teamList: HTMLSelectElement;
  private readonly nameField: HTMLInputElement;
  private readonly franchiseField: HTMLInputElement;
  private readonly skillLists: HTMLSelectElement[] = [];
  private readonly commentFields: HTMLInputElement[] = [];

  constructor(
    private readonly session: Session,
    private readonly facts: LeagueFacts,
    private readonly stored: (note?: string) => void,
    private readonly noted: (note: string) => void,
    private readonly teamShown: (team: number) => void,
  ) {
    this.teamList = element("team-list", HTMLSelectElement);
    this.nameField = element("team-name", HTMLInputElement);
    this.franchiseField = element("franchise", HTMLInputElement);
    this.createSkillLists();
    this.createCommentFields();
    this.teamList.addEventListener("change", () => this.show());
    // A text field stores when it is left or Enter is pressed (its change),
    // then shows what was stored.
    this.storesOnChange(this.nameField, (typed) => this.session.storeTeamName(this.team, typed));
    this.storesOnChange(this.franchiseField, (typed) => this.session.storeFranchise(this.team, typed));
    this.commentFields.forEach((field, index) =>
      this.storesOnChange(field, (typed) => this.session.storeComment(this.team, index + 1, typed)),
    );
  }

  get team(): number {
    return this.teamList.selectedIndex + 1;
  }

  // The list names each team as it is named now, as the window's does.
  fill(): void {
    if (this.teamList.options.length === 0) {
      this.session.teamNames().forEach(() => this.teamList.add(new Option()));
      this.teamList.selectedIndex = 0;
    }
    this.show();
  }

  private nameEntries(): void {
    this.session.teamNames().forEach((name, index) => {
      const number = String(index + 1).padStart(2, "0");
      const entry = this.teamList.options[index];
      if (entry) entry.text = `Team ${number}: ${name}`;
    });
  }

  // Shows team `team` (1..28), or the team shown again.
  show(team = this.team): void {
    if (this.teamList.selectedIndex !== team - 1) this.teamList.selectedIndex = team - 1;
    this.showFields();
    this.teamShown(team);
  }

  private showFields(): void {
    this.nameEntries();
    const team = this.session.team(this.team);
    showText(this.nameField, team.name);
    showText(this.franchiseField, team.franchise);
    team.skills.forEach((showing, index) => showEntry(this.skillLists[index]!, showing));
    team.comments.forEach((comment, index) => showText(this.commentFields[index]!, comment));
  }

  // The status line says what the store rules made of the text, as the window's status bar does.
  private storesOnChange(field: HTMLInputElement, store: (typed: string) => FieldStored): void {
    field.addEventListener("change", () => {
      const answer = store(field.value);
      if (answer.changed) this.stored(answer.note);
      else this.noted(answer.note);
      this.showFields();
    });
  }

  private createSkillLists(): void {
    const box = element("skills", HTMLDivElement);
    for (let k = 0; k < this.facts.editedSkills; k++) {
      const skill = this.facts.firstEditedSkill + k;
      const list = document.createElement("select");
      list.id = `skill-${skill}`;
      for (let entry = 0; entry < this.facts.skillEntries; entry++) list.add(new Option(String(entry)));
      list.addEventListener("change", () => {
        if (list.selectedIndex < 0) return;
        if (this.session.storeSkillEntry(this.team, skill, list.selectedIndex)) this.stored();
        this.showFields();
      });
      const label = document.createElement("label");
      label.htmlFor = list.id;
      label.textContent = `Skill ${skill}`;
      const cell = document.createElement("div");
      cell.append(label, list);
      box.append(cell);
      this.skillLists.push(list);
    }
  }

  private createCommentFields(): void {
    const box = element("comment-fields", HTMLDivElement);
    for (let c = 1; c <= this.facts.comments; c++) {
      const field = document.createElement("input");
      field.type = "text";
      field.id = `comment-${c}`;
      field.autocomplete = "off";
      field.spellcheck = false;
      field.setAttribute("aria-label", `Comment ${c}`);
      box.append(field);
      this.commentFields.push(field);
    }
  }
}

// Selects the list's entry for a stored byte; a byte it has no entry for is
// shown as the core words it, in an entry of its own that picking leaves.
function showEntry(list: HTMLSelectElement, showing: ListShowing): void {
  for (const option of Array.from(list.options)) if (option.dataset["unlisted"]) option.remove();
  if (showing.entry >= 0) {
    list.selectedIndex = showing.entry;
    return;
  }
  const unlisted = new Option(showing.shown);
  unlisted.dataset["unlisted"] = "1";
  unlisted.disabled = true;
  list.add(unlisted);
  list.selectedIndex = list.options.length - 1;
}

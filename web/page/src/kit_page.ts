// The Kit colours page: the home or away kit of the team shown, each of its
// four gradient sections with its start and end colour to pick, and the 16
// colours the game shows for the section once the ROM is written (the game
// has fewer bits per channel and a fixed table of ramps: the core encodes
// them as a save does).
import type { LeagueFacts, Session } from "./core";
import { element, make } from "./dom";

const kKitNames = ["Home", "Away"] as const;

export class KitPage {
  private readonly sections: { start: HTMLInputElement; end: HTMLInputElement; strip: HTMLElement }[] = [];
  private readonly kitButtons: HTMLInputElement[];
  private team = 1;

  constructor(
    private readonly session: Session,
    facts: LeagueFacts,
    private readonly stored: () => void,
  ) {
    this.kitButtons = [element("kit-home", HTMLInputElement), element("kit-away", HTMLInputElement)];
    this.kitButtons.forEach((button) => button.addEventListener("change", () => this.show(this.team)));
    const box = element("kit-sections", HTMLDivElement);
    for (let s = 1; s <= facts.sections; s++) {
      const start = colourControl();
      const end = colourControl();
      const strip = make("div", "", "game-strip");
      strip.setAttribute("role", "img");
      const row = make("div", "", "kit-section");
      row.append(make("span", `Section ${s}`, "section-caption"), start, strip, end);
      box.append(row);
      start.addEventListener("change", () => this.store(s, start.value));
      end.addEventListener("change", () => this.store(s + facts.sections, end.value));
      this.sections.push({ start, end, strip });
    }
  }

  get kit(): number {
    return this.kitButtons[1]!.checked ? 1 : 0;
  }

  showKit(kit: number): void {
    this.kitButtons[kit]!.checked = true;
  }

  show(team: number): void {
    this.team = team;
    const name = kKitNames[this.kit];
    this.session.kit(team, this.kit).forEach((section, index) => {
      const shown = this.sections[index]!;
      const s = index + 1;
      shown.start.value = section.start;
      shown.end.value = section.end;
      shown.start.setAttribute("aria-label", `${name} kit section ${s} start colour`);
      shown.end.setAttribute("aria-label", `${name} kit section ${s} end colour`);
      shown.strip.replaceChildren(
        ...section.game.map((colour) => {
          const cell = make("span");
          cell.style.backgroundColor = colour;
          return cell;
        }),
      );
      shown.strip.setAttribute(
        "aria-label",
        `The 16 colours of section ${s} in the game: from ${section.game[0]} to ${section.game.at(-1)} ` +
          `(picked: ${section.start} to ${section.end})`,
      );
    });
  }

  private store(endpoint: number, colour: string): void {
    if (this.session.storeColour(this.team, this.kit, endpoint, colour)) this.stored();
    this.show(this.team);
  }
}

function colourControl(): HTMLInputElement {
  const control = make("input");
  control.type = "color";
  return control;
}

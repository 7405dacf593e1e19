// The web edition in a real browser, used as a modder uses it: a ROM opened
// through the ROM file control or dropped on the page, edits typed and picked,
// saves downloaded, and every file compared with what rinkedit-cli makes of
// the same league, so that the page is shown to add no rule of its own.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import {
  cleanUp,
  cli,
  cliDiff,
  cliRefusal,
  cliWarnings,
  downloadOf,
  launchBrowser,
  openPage,
  scratchFolder,
  servePage,
  textBecomes,
  writeFile,
} from "./browser.mjs";

let server;
let browser;
let folder;
let sampleRom;

before(async () => {
  folder = scratchFolder();
  sampleRom = `${folder}/league.rom`;
  cli("sample", sampleRom);
  server = await servePage();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.stop();
  cleanUp(folder);
});

// The values file of `rom` with `edit` applied to its lines.
function valuesEdited(rom, edit) {
  const lines = cli("export", rom, "-").toString("latin1").split("\n");
  edit(lines);
  return writeFile(folder, "edited.txt", Buffer.from(lines.join("\n"), "latin1"));
}

function sectionLine(lines, section, index) {
  return lines.indexOf(`[${section}]`) + 1 + index;
}

async function openedPage(rom = sampleRom) {
  const page = await openPage(browser, server.address);
  await page.getByLabel("ROM file").setInputFiles(rom);
  await page.getByLabel("Team name").waitFor();
  return page;
}

// Drops a file of `bytes` named `name` on the page, as a file manager would.
async function drop(page, name, bytes) {
  const transfer = await page.evaluateHandle(
    ({ name, base64 }) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const transfer = new DataTransfer();
      transfer.items.add(new File([bytes], name));
      return transfer;
    },
    { name, base64: Buffer.from(bytes).toString("base64") },
  );
  await page.dispatchEvent("body", "dragover", { dataTransfer: transfer });
  await page.dispatchEvent("body", "drop", { dataTransfer: transfer });
}

describe("opening a ROM", () => {
  test("the ROM file control opens the sample and the Team page shows team 1", async () => {
    const page = await openedPage();
    const values = cli("export", sampleRom, "-").toString("latin1").split("\n");
    const teamList = page.getByLabel("Team", { exact: true });
    assert.equal(await teamList.locator("option").count(), 28);
    assert.equal(await teamList.locator("option").first().textContent(), `Team 01: ${values[sectionLine(values, "Team names", 0)]}`);
    assert.equal(await page.getByLabel("Team name").inputValue(), values[sectionLine(values, "Team names", 0)]);
    assert.equal(await page.getByLabel("Franchise").inputValue(), values[sectionLine(values, "Franchise names", 0)]);
    const skills = values[sectionLine(values, "Team skills", 0)].split(",");
    for (let k = 0; k < 5; k++) {
      const shown = await page.getByLabel(`Skill ${k + 2}`).inputValue();
      assert.equal(Number(shown) * 10, Number(skills[k]), `skill ${k + 2}`);
    }
    assert.equal(await page.getByLabel("Comment 1").inputValue(), values[sectionLine(values, "Team comments", 0)]);
    // The README's screenshot: the sample's team 4 on the Players page.
    if (process.env.RINKEDIT_WEB_SCREENSHOTS) {
      await teamList.selectOption({ index: 3 });
      await page.getByRole("tab", { name: "Players" }).click();
      await page.screenshot({ path: `${process.env.RINKEDIT_WEB_SCREENSHOTS}/web.png` });
      await teamList.selectOption({ index: 0 });
    }
    // Every tab fits a 1024x600 screen (the tests' viewport): the page never scrolls.
    for (const tab of ["Players", "Kit colours", "Pictures", "Check", "Changes"]) {
      await page.getByRole("tab", { name: tab }).click();
      const [width, height] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
      assert.ok(width <= 1024 && height <= 600, `${tab}: ${width}x${height}`);
    }
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test("a refused file is named with the reason rinkedit-cli gives, and the league stays", async () => {
    const page = await openedPage();
    const short = writeFile(folder, "short.rom", Buffer.alloc(100));
    await page.getByLabel("ROM file").setInputFiles(short);
    const refusal = page.getByRole("alert");
    await refusal.waitFor();
    const shown = await refusal.textContent();
    assert.match(shown, /^short\.rom was not opened: /);
    const reason = shown.slice(shown.indexOf(": ") + 2);
    assert.ok(reason.length > 0);
    assert.ok(cliRefusal("info", short).includes(reason), `rinkedit-cli says it otherwise: ${reason}`);
    assert.notEqual(await page.getByLabel("Team name").inputValue(), "");
    await page.close();
  });

  test("a ROM dropped on the page opens, and a dropped file that is none is refused", async () => {
    const page = await openPage(browser, server.address);
    await drop(page, "notes.txt", Buffer.from("no ROM at all"));
    await page.getByRole("alert").waitFor();
    assert.match(await page.getByRole("alert").textContent(), /^notes\.txt was not opened: /);
    await drop(page, "league.rom", readFileSync(sampleRom));
    await page.getByLabel("Team name").waitFor();
    assert.equal(await page.getByRole("alert").isHidden(), true);
    assert.equal(await page.getByLabel("Loaded ROM").textContent(), "league.rom");

    // Another ROM over unsaved work asks first; Cancel keeps the work.
    await page.getByLabel("Skill 2").selectOption("0");
    await drop(page, "other.rom", readFileSync(sampleRom));
    const ask = page.getByRole("dialog", { name: "Open another ROM?" });
    await ask.waitFor();
    await ask.getByRole("button", { name: "Cancel" }).click();
    await ask.waitFor({ state: "hidden" });
    assert.equal(await page.getByLabel("Loaded ROM").textContent(), "league.rom");
    assert.equal(await page.getByLabel("Skill 2").inputValue(), "0");
    await drop(page, "other.rom", readFileSync(sampleRom));
    await ask.getByRole("button", { name: "Open anyway" }).click();
    await textBecomes(page.getByLabel("Loaded ROM"), "other.rom");
    assert.equal(await page.getByLabel("Loaded ROM").textContent(), "other.rom");
    await page.close();
  });
});

describe("offline", () => {
  test("once loaded, the page opens, edits and saves with its server gone, also after a reload", async () => {
    const own = await servePage();
    const page = await openPage(browser, own.address);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await own.stop();
    await assert.rejects(fetch(own.address));
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await page.getByLabel("ROM file").setInputFiles(sampleRom);
    await page.getByLabel("Team name").fill("offline");
    await page.getByLabel("Team name").press("Enter");
    const saved = await downloadOf(page, () => page.getByRole("button", { name: "Save ROM" }).click());
    assert.equal(saved.bytes.length, 4194304);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

describe("players", () => {
  // The [Player stats] lines of team `team` in a values file's lines.
  function playerLines(lines, team) {
    const first = lines.indexOf(`Team ${team}`, lines.indexOf("[Player stats]")) + 1;
    let end = first;
    while (end < lines.length && /^\d/.test(lines[end])) end++;
    return lines.slice(first, end);
  }

  test("a rating and a flag picked on the player page save as rinkedit-cli builds them", async () => {
    const page = await openedPage();
    await page.getByRole("tab", { name: "Players" }).click();
    await page.getByLabel("Shot", { exact: true }).selectOption("77 (61)");
    await page.getByRole("checkbox", { name: "PK2" }).check();
    assert.equal(await page.getByRole("button", { name: /^Undo/ }).textContent(), "Undo team 1 player 1 flags");
    const saved = await downloadOf(page, () => page.getByRole("button", { name: "Save ROM" }).click());
    const values = valuesEdited(sampleRom, (lines) => {
      const line = lines.indexOf("Team 1", lines.indexOf("[Player stats]")) + 1;
      const stats = lines[line].split(",");
      stats[6] = "61"; // the entry that reads 77 (61)
      stats[13] = String((Number(stats[13]) | 8) & 0x7f);
      lines[line] = stats.join(",");
    });
    const built = `${folder}/built-player.rom`;
    cli("build", sampleRom, values, "-o", built);
    assert.ok(saved.bytes.equals(readFileSync(built)), "the saved ROM differs from rinkedit-cli's");
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test("a cell typed into stores by its kind's rule, and a text it cannot hold is refused in the core's words", async () => {
    const page = await openedPage();
    await page.getByRole("tab", { name: "Players" }).click();
    const roster = page.getByRole("grid", { name: "Roster" });
    const cell = (player, column) => roster.locator("tbody tr").nth(player - 1).locator("td").nth(column);
    const shot = cell(1, 9);
    const before = await shot.textContent();
    await shot.click();
    await page.keyboard.type("abc");
    await page.keyboard.press("Enter");
    await page.getByRole("alert").waitFor();
    assert.equal(
      await page.getByRole("alert").textContent(),
      `Player 1, column "Shot / Glove": "abc" was not stored: not a rating the list offers (40 to 99); the cell keeps ${before}.`,
    );
    assert.equal(await shot.textContent(), before);

    await cell(1, 3).click(); // Stat 1
    await page.keyboard.type("300");
    await page.keyboard.press("Enter");
    assert.equal(await cell(1, 3).textContent(), "254");
    assert.equal(await page.getByRole("status").textContent(), "team 1 player 1, Stat 1 clamped to 254");
    assert.equal(await page.getByRole("button", { name: /^Undo/ }).textContent(), "Undo team 1 player 1 stat 1");
    // Space on a flag box toggles it, as one step.
    await cell(1, 16).click(); // PK2
    const flag = await cell(1, 16).getAttribute("aria-checked");
    await page.keyboard.press("Space");
    assert.notEqual(await cell(1, 16).getAttribute("aria-checked"), flag);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test("roster operations are one step each, and one the rules refuse names why and changes nothing", async () => {
    const original = cli("export", sampleRom, "-").toString("latin1").split("\n");
    const page = await openedPage();
    await page.getByRole("tab", { name: "Players" }).click();
    const roster = page.getByRole("grid", { name: "Roster" });
    const slot = (player) => roster.locator("tbody tr").nth(player - 1).locator("th");
    const undo = page.getByRole("button", { name: /^Undo/ });

    // Team 1 holds 32 players: no room for one more.
    await slot(5).click();
    await page.getByRole("button", { name: "Insert player" }).click();
    await page.getByRole("alert").waitFor();
    assert.match(await page.getByRole("alert").textContent(), /^Insert refused: team 1 \(ALDERHOLM\)/);
    assert.equal(await undo.isDisabled(), true);

    await slot(2).click();
    await page.keyboard.press("Control+Delete");
    assert.equal(await undo.textContent(), "Undo delete 1 player from team 1");

    // Player 1 of team 2 joins team 3, which has no players.
    await page.getByLabel("Team", { exact: true }).selectOption({ index: 1 });
    await slot(1).click();
    await page.getByRole("button", { name: "Move to team…" }).click();
    await page.getByRole("dialog").getByRole("combobox").selectOption("3");
    await page.getByRole("dialog").getByRole("button", { name: "OK" }).click();
    await page.getByRole("button", { name: "Undo move 1 player from team 2 to team 3" }).waitFor();

    const saved = await downloadOf(page, () => page.getByRole("button", { name: "Save ROM" }).click());
    const after = cli("export", writeFile(folder, "operated.rom", saved.bytes), "-").toString("latin1").split("\n");
    const team1 = playerLines(original, 1);
    assert.deepEqual(playerLines(after, 1), [team1[0], ...team1.slice(2)]);
    const team2 = playerLines(original, 2);
    assert.deepEqual(playerLines(after, 2), team2.slice(1));
    assert.deepEqual(playerLines(after, 3).map((line) => line.split(",").at(-1)), [team2[0].split(",").at(-1)]);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

describe("copy and paste", () => {
  // What a spreadsheet put on the clipboard, pasted with Ctrl+V.
  async function pasteText(page, text) {
    await page.evaluate((copied) => navigator.clipboard.writeText(copied), text);
    await page.keyboard.press("Control+v");
  }

  async function clipboardPage() {
    await browser.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: server.address });
    const page = await openedPage();
    await page.getByRole("tab", { name: "Players" }).click();
    return page;
  }

  test("whole rows copied in the Roster table paste into another team byte for byte, as one step", async () => {
    const page = await clipboardPage();
    const roster = page.getByRole("grid", { name: "Roster" });
    const row = (player) => roster.locator("tbody tr").nth(player - 1);
    await row(2).locator("th").click();
    await row(3).locator("th").click({ modifiers: ["Shift"] });
    await page.keyboard.press("Control+c");
    const copied = (await page.evaluate(() => navigator.clipboard.readText())).split("\n");
    assert.equal(copied.length, 3);
    assert.match(copied[0], /^Name\tPosition\tHand\tStat 1\t/);
    // The copy reads as the table shows the rows, a flag box as 1 or 0.
    const cells = (player) =>
      row(player)
        .locator("td")
        .evaluateAll((all) => all.map((td) => (td.role === "checkbox" ? (td.ariaChecked === "true" ? "1" : "0") : td.textContent)).join("\t"));
    assert.deepEqual([await cells(2), await cells(3)], copied.slice(1));

    await page.getByLabel("Team", { exact: true }).selectOption({ index: 3 });
    await row(10).locator("td").nth(3).click(); // a header line sends each field to its column
    await page.keyboard.press("Control+v");
    assert.equal(await page.getByRole("button", { name: /^Undo/ }).textContent(), "Undo paste into team 4");
    const saved = await downloadOf(page, () => page.getByRole("button", { name: "Export players" }).click());
    const [header, ...rows] = saved.bytes.toString("utf8").split("\r\n").map((line) => line.split(","));
    // The table's values: stats 11 and 15, and the flag byte's bit 128, are none of its cells.
    const player = (team, slot) => {
      const values = rows.find((r) => r[0] === String(team) && r[2] === String(slot));
      return header.flatMap((name, i) =>
        ["Team", "Team name", "Slot", "Stat 11", "Stat 15"].includes(name) ? []
        : name === "Flags" ? [Number(values[i]) & 0x7f]
        : [values[i]],
      );
    };
    assert.deepEqual([player(4, 10), player(4, 11)], [player(1, 2), player(1, 3)]);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test("a spreadsheet's block is checked whole: one bad cell refuses it naming the cell, a clamp is noted", async () => {
    const page = await clipboardPage();
    const roster = page.getByRole("grid", { name: "Roster" });
    const cell = (player, column) => roster.locator("tbody tr").nth(player - 1).locator("td").nth(column);
    const before = [await cell(4, 3).textContent(), await cell(5, 3).textContent()];
    await cell(4, 3).click(); // Stat 1
    await pasteText(page, "10\t20\r\nabc\t5\r\n");
    await page.getByRole("alert").waitFor();
    assert.equal(
      await page.getByRole("alert").textContent(),
      'Nothing was pasted: player 5, column "Stat 1", value "abc": not a number.',
    );
    assert.deepEqual([await cell(4, 3).textContent(), await cell(5, 3).textContent()], before);
    assert.equal(await page.getByRole("button", { name: /^Undo/ }).isDisabled(), true);

    await pasteText(page, "name\tstat 1\tbogus\nanna berg\t300\tx\n");
    assert.equal(await page.getByRole("alert").isHidden(), true);
    assert.equal(await cell(4, 0).textContent(), "ANNA BERG");
    assert.equal(await cell(4, 3).textContent(), "254");
    assert.equal(
      await page.getByRole("status").textContent(),
      'Pasted; skipped the pasted columns "bogus": the table has no such column; ' +
        "team 1 player 4, Name upper-cased: ANNA BERG; team 1 player 4, Stat 1 clamped to 254",
    );
    await page.locator("body").press("Control+z");
    assert.equal(await cell(4, 3).textContent(), before[0]);
    await page.close();
  });

  test("a paste over the League table's rows of two teams is checked in both first and is one step", async () => {
    const page = await clipboardPage();
    await page.getByRole("tab", { name: "League" }).click();
    const table = page.getByRole("table", { name: "Players of the league" });
    const rows = table.locator("tbody tr");
    const last = (await rows.evaluateAll((all) => all.map((r) => r.dataset.team))).lastIndexOf("1");
    const stat2 = (index) => rows.nth(index).locator("td").nth(5);
    await stat2(last).click();
    await pasteText(page, "7\nabc\n");
    await page.getByRole("alert").waitFor();
    assert.match(await page.getByRole("alert").textContent(), /^Team 2: Nothing was pasted: player 1, column "Stat 2", value "abc": /);
    await pasteText(page, "7\n8\n");
    assert.deepEqual([await stat2(last).textContent(), await stat2(last + 1).textContent()], ["7", "8"]);
    assert.equal(await page.getByRole("button", { name: /^Undo/ }).textContent(), "Undo paste into the league table");
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

describe("change values and history", () => {
  test("Change values adds to the marked ratings as their cells show them, as one step; names alone are refused", async () => {
    const page = await openedPage();
    await page.getByRole("tab", { name: "Players" }).click();
    const roster = page.getByRole("grid", { name: "Roster" });
    const shot = (player) => roster.locator("tbody tr").nth(player - 1).locator("td").nth(9);
    const before = await Promise.all([1, 2, 3].map((p) => shot(p).textContent()));
    await shot(1).click();
    await page.keyboard.press("Shift+ArrowDown");
    await page.keyboard.press("Shift+ArrowDown");
    await page.keyboard.press("Control+Shift+B");
    const dialog = page.getByRole("dialog", { name: "Change values" });
    await dialog.waitFor();
    assert.match(await dialog.textContent(), /Ratings change as their cells show them \(40 to 99\)/);
    await dialog.getByRole("radio", { name: "Add (negative: subtract)" }).check();
    await dialog.getByLabel("Amount").fill("5");
    const changed = before.filter((shown) => Number(shown) < 99).length;
    assert.equal(
      await dialog.locator("#bulk-preview").textContent(),
      `${changed} of the 3 selected values change, the first: team 1 player 1 Shot: ${before[0]} -> ${Math.min(Number(before[0]) + 5, 99)}`,
    );
    await dialog.getByRole("button", { name: "OK" }).click();
    await page.getByRole("button", { name: `Undo change ${changed} values` }).waitFor(); // the dialog's close comes a moment later
    assert.deepEqual(
      await Promise.all([1, 2, 3].map((p) => shot(p).textContent())),
      before.map((shown) => String(Math.min(Number(shown) + 5, 99))),
    );

    await roster.locator("tbody tr").nth(0).locator("td").nth(0).click(); // a name
    await page.getByRole("button", { name: "Change values…" }).first().click();
    await page.getByRole("alert").waitFor();
    assert.equal(await page.getByRole("alert").textContent(), "Select cells of number or rating columns (the stats and ratings) to change them.");
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test("the History panel lists the steps by name and a step chosen goes back or forward to it", async () => {
    const page = await openedPage();
    const skill2 = page.getByLabel("Skill 2");
    const loaded = await skill2.inputValue();
    await skill2.selectOption(loaded === "0" ? "1" : "0");
    await page.getByLabel("Franchise").fill("Step Two");
    await page.getByLabel("Franchise").press("Enter");
    await page.getByRole("tab", { name: "History" }).click();
    const history = page.getByLabel("Edit history: choose a step to go back to it");
    assert.deepEqual(await history.locator("option").allTextContents(), ["<ROM as loaded>", "team 1 skill 2", "team 1 franchise"]);
    assert.equal(await history.inputValue(), "team 1 franchise");
    await history.selectOption({ index: 0 });
    assert.equal(await skill2.inputValue(), loaded);
    assert.equal(await page.getByRole("button", { name: /^Undo/ }).isDisabled(), true);
    assert.equal(await page.getByRole("tab", { name: "History" }).getAttribute("aria-selected"), "true");
    await history.selectOption({ index: 2 });
    assert.equal(await page.getByLabel("Franchise").inputValue(), "Step Two");
    assert.equal(await page.getByRole("button", { name: /^Redo/ }).isDisabled(), true);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

describe("league table", () => {
  test("the League table lists every named player, narrows by name, team and position, and shows the one chosen", async () => {
    const csv = cli("players", sampleRom).toString("utf8").trimEnd().split("\r\n");
    const header = csv[0].split(",");
    const players = csv.slice(1).map((line) => line.split(","));
    const column = (name) => header.indexOf(name);
    const page = await openedPage();
    await page.locator("body").press("Control+f");
    const filter = page.getByLabel("Filter players by name");
    assert.equal(await filter.evaluate((field) => field === document.activeElement), true);
    const table = page.getByRole("table", { name: "Players of the league" });
    assert.equal(await table.locator("tbody tr").count(), players.length);

    await filter.fill("ar");
    const named = players.filter((p) => p[column("Name")].toLowerCase().includes("ar"));
    assert.equal(await table.locator("tbody tr").count(), named.length);
    await page.getByLabel("Team of the players shown").selectOption("5");
    const ofTeam5 = named.filter((p) => p[column("Team")] === "5");
    assert.deepEqual(await table.locator("tbody tr td:nth-child(2)").allTextContents(), ofTeam5.map((p) => p[column("Name")]));
    await filter.fill("");
    await page.getByLabel("Position of the players shown").selectOption({ label: "5 - Goalkeeper" });
    const keepers = players.filter((p) => p[column("Team")] === "5" && p[column("Position")] === "Goalkeeper");
    assert.equal(await table.locator("tbody tr").count(), keepers.length);

    // Enter on a row shows its team and player.
    const row = table.locator("tbody tr").first();
    await row.focus();
    await row.press("Enter");
    assert.match(await page.getByLabel("Team", { exact: true }).inputValue(), /^Team 05: /);
    await page.getByRole("tab", { name: "Players" }).click();
    assert.equal(await page.getByLabel("Player name").inputValue(), keepers[0][column("Name")]);

    // A cell typed into is stored by the Roster table's rule for it.
    await page.getByRole("tab", { name: "League" }).click();
    const glove = table.locator("tbody tr").first().locator("td").nth(10); // Shot / Glove
    await glove.click();
    await page.keyboard.type("99");
    await page.keyboard.press("Enter");
    const team = keepers[0][column("Team")];
    const slot = keepers[0][column("Slot")];
    await page.getByRole("button", { name: `Undo team ${team} player ${slot} glove` }).waitFor();
    assert.equal(await table.locator("tbody tr").first().locator("td").nth(10).textContent(), "99");
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

describe("pictures", () => {
  // Chooses `file` for the slot shown, through the page's file chooser.
  async function choosePicture(page, file) {
    const [chooser] = await Promise.all([
      page.waitForEvent("filechooser"),
      page.getByRole("button", { name: "Choose picture" }).click(),
    ]);
    await chooser.setFiles(file);
  }

  test("a picture chosen for a slot is saved as rinkedit-cli builds it from a values file", async () => {
    const pictures = `${folder}/pictures`;
    cli("pictures", sampleRom, pictures);
    const logo = `${pictures}/19-Team-5-big-logo.bpeg`; // 64x64, as slot 18
    const page = await openedPage();
    await page.getByRole("tab", { name: "Pictures" }).click();
    await page.getByLabel("Image slot").selectOption({ index: 17 }); // slot 18, team 4's logo
    await choosePicture(page, logo);
    const chosenName = page.getByLabel("Picture file of the selected slot");
    assert.equal(await textBecomes(chosenName, "19-Team-5-big-logo.bpeg"), "19-Team-5-big-logo.bpeg");
    assert.equal(await page.getByRole("button", { name: /^Undo/ }).textContent(), "Undo picture of slot 18");

    // The slot's picture saves as the file chosen; cleared, as the ROM's own.
    const chosen = await downloadOf(page, () => page.getByRole("button", { name: "Save picture" }).click());
    assert.equal(chosen.name, "18-Team-4-big-logo.bpeg");
    assert.ok(chosen.bytes.equals(readFileSync(logo)));
    await page.getByRole("button", { name: "Clear picture" }).click();
    assert.equal(await chosenName.textContent(), "");
    const own = await downloadOf(page, () => page.getByRole("button", { name: "Save picture" }).click());
    assert.ok(own.bytes.equals(readFileSync(`${pictures}/18-Team-4-big-logo.bpeg`)));
    await page.getByRole("tab", { name: "Kit colours" }).click();
    await page.locator("body").press("Control+z"); // the clear: the Pictures page shows slot 18 again
    assert.equal(await page.getByRole("tab", { name: "Pictures" }).getAttribute("aria-selected"), "true");
    assert.equal(await chosenName.textContent(), "19-Team-5-big-logo.bpeg");

    const saved = await downloadOf(page, () => page.getByRole("button", { name: "Save ROM" }).click());
    const values = valuesEdited(sampleRom, (lines) => {
      lines[sectionLine(lines, "BPEG", 18)] = logo;
    });
    const built = `${folder}/built-picture.rom`;
    cli("build", sampleRom, values, "-o", built);
    assert.ok(saved.bytes.equals(readFileSync(built)), "the saved ROM differs from rinkedit-cli's");
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test("a refused picture shows the reason rinkedit-cli gives, and the slot keeps its choice", async () => {
    const notPicture = writeFile(folder, "notes.bpeg", Buffer.from("no picture at all"));
    const page = await openedPage();
    await page.getByRole("tab", { name: "Pictures" }).click();
    await choosePicture(page, notPicture);
    await page.getByRole("alert").waitFor();
    const shown = await page.getByRole("alert").textContent();
    assert.match(shown, /^Picture not chosen: notes\.bpeg /);
    const reason = shown.slice("Picture not chosen: notes.bpeg".length);
    const values = valuesEdited(sampleRom, (lines) => {
      lines[sectionLine(lines, "BPEG", 1)] = notPicture;
    });
    const warnings = cliWarnings("build", sampleRom, values, "-o", `${folder}/refused.rom`);
    assert.ok(warnings.includes(`${notPicture}${reason}`), `rinkedit-cli says it otherwise: ${warnings}`);
    assert.equal(await page.getByLabel("Picture file of the selected slot").textContent(), "");
    assert.equal(await page.getByRole("button", { name: /^Undo/ }).isDisabled(), true);
    await page.close();
  });
});

describe("panels", () => {
  test("the Check panel lists rinkedit-cli check's findings under the rules file chosen", async () => {
    const rules = writeFile(folder, "rules.json", Buffer.from('{"max_players": 20, "max_rating": 80}'));
    const page = await openedPage();
    await page.getByRole("tab", { name: "Check" }).click();
    assert.equal(await page.getByLabel("Number of findings").textContent(), "0 problems, 0 rules broken, 0 notes");
    const [chooser] = await Promise.all([
      page.waitForEvent("filechooser"),
      page.getByRole("button", { name: "Open a rules file" }).click(),
    ]);
    await chooser.setFiles(rules);
    await textBecomes(page.getByLabel("Rules file", { exact: true }), "rules.json");

    const lines = cli("check", "--rules", rules, sampleRom).toString().trimEnd().split("\n");
    const counts = lines.pop().replace(/^[^:]*: /, "");
    const expected = lines.map((line) => line.replace(/^[a-z]+: /, "").replace(/ \[[a-z0-9-]+\]$/, ""));
    assert.equal(await page.getByLabel("Number of findings").textContent(), counts);
    assert.deepEqual(await page.getByLabel("Findings of the league check").locator("option").allTextContents(), expected);

    // Enter on a finding shows its team.
    const findings = page.getByLabel("Findings of the league check");
    const index = expected.findIndex((line) => /^team 4 \([^)]*\) player \d+ /.test(line));
    await findings.selectOption({ index });
    await findings.press("Enter");
    assert.match(await page.getByLabel("Team", { exact: true }).inputValue(), /^Team 04: /);
    // A finding about a player shows that player on the Players page.
    const playerLine = expected[index].match(/^team 4 \([^)]*\) player (\d+) \(([^)]*)\)/);
    assert.equal(await page.getByRole("tab", { name: "Players" }).getAttribute("aria-selected"), "true");
    assert.equal(await page.getByLabel("Player name").inputValue(), playerLine[2]);
    await page.getByRole("tab", { name: "Check" }).click();

    const broken = writeFile(folder, "broken.json", Buffer.from('{"max_players": "many"}'));
    const [again] = await Promise.all([
      page.waitForEvent("filechooser"),
      page.getByRole("button", { name: "Open a rules file" }).click(),
    ]);
    await again.setFiles(broken);
    await page.getByRole("alert").waitFor();
    const refusal = await page.getByRole("alert").textContent();
    assert.match(refusal, /^Rules not taken: broken\.json: /);
    assert.ok(cliRefusal("check", "--rules", broken, sampleRom).includes(refusal.slice("Rules not taken: broken.json: ".length)));
    await page.close();
  });

  test("the Changes panel lists rinkedit-cli diff's changes and reverts the chosen ones as one step", async () => {
    const page = await openedPage();
    await page.getByRole("tab", { name: "Changes" }).click();
    assert.equal(await page.getByLabel("Number of changes").textContent(), "No changes since the ROM was loaded.");
    await page.getByLabel("Skill 2").selectOption("0");
    await page.getByLabel("Skill 4").selectOption("1");

    const values = valuesEdited(sampleRom, (lines) => {
      const line = sectionLine(lines, "Team skills", 0);
      const skills = lines[line].split(",");
      skills[0] = "0";
      skills[2] = "10";
      lines[line] = skills.join(",");
    });
    // rinkedit-cli diff compares with the ROM the values file builds, whose
    // colours come back through the game's ramps: those lines are its alone.
    const changes = cliDiff(sampleRom, values).filter((line) => !line.includes(" kit section "));
    const list = page.getByLabel("Changes since the ROM was loaded");
    assert.deepEqual(await list.locator("option").allTextContents(), changes);
    assert.equal(await page.getByLabel("Number of changes").textContent(), "2 changes since the ROM was loaded:");

    await list.selectOption([{ index: 0 }, { index: 1 }]);
    await page.getByRole("button", { name: "Revert the selected changes" }).click();
    assert.equal(await page.getByLabel("Number of changes").textContent(), "No changes since the ROM was loaded.");
    assert.equal(await page.getByRole("button", { name: /^Undo/ }).textContent(), "Undo revert 2 changes");
    await page.locator("body").press("Control+z");
    assert.deepEqual(await list.locator("option").allTextContents(), changes);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

describe("importing", () => {
  async function importFile(page, button, file) {
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.getByRole("button", { name: button }).click()]);
    await chooser.setFiles(file);
  }

  test("a values file and a players spreadsheet imported save as rinkedit-cli builds them", async () => {
    const values = valuesEdited(sampleRom, (lines) => {
      lines[sectionLine(lines, "Franchise names", 2)] = "Imported Fr";
    });
    const csv = cli("players", sampleRom).toString("utf8").split("\r\n");
    const header = csv[0].split(",");
    const row = csv[1].split(",");
    row[header.indexOf("Name")] = "NEW NAME";
    csv[1] = row.join(",");
    const players = writeFile(folder, "players.csv", Buffer.from(csv.join("\r\n"), "utf8"));

    const page = await openedPage();
    await importFile(page, "Import values", values);
    await page.getByRole("button", { name: "Undo import of edited.txt" }).waitFor();
    await importFile(page, "Import players", players);
    await page.getByRole("button", { name: "Undo import of players from players.csv" }).waitFor();
    await page.getByLabel("Team", { exact: true }).selectOption({ index: 2 });
    assert.equal(await page.getByLabel("Franchise").inputValue(), "Imported Fr");

    const saved = await downloadOf(page, () => page.getByRole("button", { name: "Save ROM" }).click());
    const built = `${folder}/built-import.rom`;
    cli("build", sampleRom, values, "--players", players, "-o", built);
    assert.ok(saved.bytes.equals(readFileSync(built)), "the saved ROM differs from rinkedit-cli's");
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test("part of a values file, the teams and values chosen, saves as rinkedit-cli build --teams --parts", async () => {
    const values = valuesEdited(sampleRom, (lines) => {
      lines[sectionLine(lines, "Franchise names", 2)] = "Part Taken";
      lines[sectionLine(lines, "Team names", 3)] = "NOT TAKEN";
    });
    const page = await openedPage();
    await importFile(page, "Import part…", values);
    const dialog = page.getByRole("dialog", { name: "Import part of values" });
    await dialog.waitFor();
    await dialog.getByRole("checkbox", { name: /^3 / }).check();
    await dialog.getByRole("checkbox", { name: /^4 / }).check();
    for (const part of ["names", "skills", "colours", "comments", "roster"]) {
      await dialog.getByRole("checkbox", { name: part, exact: true }).uncheck();
    }
    await dialog.getByRole("button", { name: "Import" }).click();
    await page.getByRole("button", { name: "Undo import of part of edited.txt" }).waitFor();
    await page.getByLabel("Team", { exact: true }).selectOption({ index: 3 });
    assert.notEqual(await page.getByLabel("Team name").inputValue(), "NOT TAKEN");

    const saved = await downloadOf(page, () => page.getByRole("button", { name: "Save ROM" }).click());
    const built = `${folder}/built-part.rom`;
    cli("build", sampleRom, values, "--teams", "3,4", "--parts", "franchise", "-o", built);
    assert.ok(saved.bytes.equals(readFileSync(built)), "the saved ROM differs from rinkedit-cli's");
    await page.close();
  });

  test("a file that is no values file is refused with rinkedit-cli's reason, changing nothing", async () => {
    const notValues = writeFile(folder, "notes.txt", Buffer.from("just some notes\n"));
    const page = await openedPage();
    await importFile(page, "Import values", notValues);
    await page.getByRole("alert").waitFor();
    const shown = await page.getByRole("alert").textContent();
    assert.match(shown, /^Invalid file! /);
    assert.ok(cliRefusal("build", sampleRom, notValues, "-o", `${folder}/never.rom`).includes(shown.slice("Invalid file! ".length)));
    assert.equal(await page.getByRole("button", { name: /^Undo/ }).isDisabled(), true);
    await page.close();
  });
});

describe("saving", () => {
  test("edits typed and picked save the very ROM rinkedit-cli builds from a values file", async () => {
    const page = await openedPage();
    const teamList = page.getByLabel("Team", { exact: true });
    await teamList.focus();
    await page.keyboard.press("ArrowDown"); // team 2
    // Typed as a modder types: the core cuts, upper-cases and filters.
    await page.getByLabel("Team name").fill("");
    await page.getByLabel("Team name").pressSequentially("north harbour lights");
    await page.keyboard.press("Tab");
    assert.equal(await page.getByLabel("Team name").inputValue(), "NORTH HARBOU");
    assert.equal(await teamList.inputValue(), "Team 02: NORTH HARBOU");
    // The status line says what the store rules made of it, in the window's words.
    const status = page.getByRole("status");
    assert.equal(await status.textContent(), "team name cut to 12 characters and upper-cased: NORTH HARBOU");
    await page.getByLabel("Franchise").fill("Harbour Lights of the North");
    await page.getByLabel("Franchise").press("Enter");
    assert.equal(await page.getByLabel("Franchise").inputValue(), "Harbour Light");
    await page.getByLabel("Comment 3").fill("50% off: #1 team; crème");
    await page.getByLabel("Comment 3").press("Tab");
    assert.equal(await page.getByLabel("Comment 3").inputValue(), "50  off   1 team  cr me");
    assert.equal(await status.textContent(), 'comment 3: "%", ":", "#", ";" and "è" made spaces: 50  off   1 team  cr me');
    const skill3 = page.getByLabel("Skill 3");
    await skill3.focus();
    await page.keyboard.press("4"); // the entry "4": the skill byte 40
    assert.equal(await skill3.inputValue(), "4");

    await page.getByRole("tab", { name: "Players" }).click();
    await page.getByLabel("Player name").fill("ö. lund");
    await page.getByLabel("Player name").press("Enter");
    assert.equal(await page.getByLabel("Player name").inputValue(), "Ö. LUND");
    await page.getByLabel("Stat 1").fill("300");
    await page.getByLabel("Stat 1").press("Enter");
    assert.equal(await page.getByLabel("Stat 1").inputValue(), "254");
    assert.equal(await status.textContent(), "stat 1 clamped to 254");
    await page.getByLabel("Stat 3").fill("12.5kg");
    await page.getByLabel("Stat 3").press("Tab");
    assert.equal(await page.getByLabel("Stat 3").inputValue(), "12");

    await page.getByRole("tab", { name: "Kit colours" }).click();
    await page.getByRole("radio", { name: "Away kit" }).check();
    await page.getByLabel("Away kit section 3 end colour").fill("#ff8000");

    const saved = await downloadOf(page, () => page.getByRole("button", { name: "Save ROM" }).click());
    assert.equal(saved.name, "league-edited.rom");
    const values = valuesEdited(sampleRom, (lines) => {
      lines[sectionLine(lines, "Team names", 1)] = "NORTH HARBOU";
      lines[sectionLine(lines, "Franchise names", 1)] = "Harbour Light";
      lines[sectionLine(lines, "Team comments", 4 + 2)] = "50  off   1 team  cr me";
      const skills = sectionLine(lines, "Team skills", 1);
      const edited = lines[skills].split(",");
      edited[1] = "40";
      lines[skills] = edited.join(",");
      // Team 2's away section 3: start, end as blue, green, red.
      const colours = sectionLine(lines, "Team colours", 8 + 4 + 2);
      lines[colours] = `${lines[colours].split(",")[0]},0080FF`;
      // Team 2's player 1: stat 1, stat 3 and the skater's sum, the name in Latin-1.
      const player = lines.indexOf("Team 2", lines.indexOf("[Player stats]")) + 1;
      const stats = lines[player].split(",");
      stats[0] = "254";
      stats[2] = "12";
      stats[4] = String(Math.min(12 + Number(stats[3]), 255));
      stats[15] = "\xd6. LUND";
      lines[player] = stats.join(",");
    });
    const built = `${folder}/built.rom`;
    cli("build", sampleRom, values, "-o", built);
    assert.ok(saved.bytes.equals(readFileSync(built)), "the saved ROM differs from rinkedit-cli's");

    // A patch of the same league leads from the opened file to the same ROM.
    await page.getByLabel("Patch kind").selectOption("bps");
    const patch = await downloadOf(page, () => page.getByRole("button", { name: "Save patch" }).click());
    assert.equal(patch.name, "league.bps");
    const patched = `${folder}/patched.rom`;
    cli("apply", writeFile(folder, "league.bps", patch.bytes), sampleRom, "-o", patched);
    assert.ok(readFileSync(patched).equals(readFileSync(built)), "the patch leads elsewhere");
    // After the save the page shows the league as written: names blank-filled.
    await page.getByRole("tab", { name: "Players" }).click();
    assert.equal(await page.getByLabel("Team name").inputValue(), "NORTH HARBOU");
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test("undo and redo walk the steps by the window's names and show their team and kit", async () => {
    const page = await openedPage();
    const undo = page.getByRole("button", { name: /^Undo/ });
    const redo = page.getByRole("button", { name: /^Redo/ });
    assert.equal(await undo.isDisabled(), true);
    await page.getByLabel("Team", { exact: true }).selectOption({ index: 4 }); // team 5
    const skill6 = page.getByLabel("Skill 6");
    const before = await skill6.inputValue();
    await skill6.selectOption(before === "1" ? "2" : "1");
    await page.getByRole("tab", { name: "Kit colours" }).click();
    await page.getByRole("radio", { name: "Away kit" }).check();
    const colour = page.getByLabel("Away kit section 1 start colour");
    const loadedColour = await colour.inputValue();
    await colour.fill("#123456");
    assert.equal(await undo.textContent(), "Undo team 5 away kit section 1 start");
    assert.match(await page.title(), /^league\.rom\* - rinkedit$/);

    // Undo shows the step's team and kit first, wherever the page was.
    await page.getByLabel("Team", { exact: true }).selectOption({ index: 0 });
    await page.getByRole("radio", { name: "Home kit" }).check();
    await page.getByRole("tab", { name: "Players" }).click();
    await page.locator("body").press("Control+z");
    assert.match(await page.getByLabel("Team", { exact: true }).inputValue(), /^Team 05: /);
    assert.equal(await page.getByRole("radio", { name: "Away kit" }).isChecked(), true);
    assert.equal(await colour.inputValue(), loadedColour);
    assert.equal(await undo.textContent(), "Undo team 5 skill 6");
    await undo.click();
    assert.equal(await skill6.inputValue(), before);
    assert.equal(await undo.isDisabled(), true);
    assert.match(await page.title(), /^league\.rom - rinkedit$/);

    await page.locator("body").press("Control+Shift+z");
    assert.notEqual(await skill6.inputValue(), before);
    await page.locator("body").press("Control+y");
    assert.equal(await colour.inputValue(), "#123456");
    assert.equal(await redo.isDisabled(), true);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test("a save that leaves named players out asks first, and Cancel saves nothing", async () => {
    const page = await openedPage();
    await page.getByRole("tab", { name: "Players" }).click();
    await page.getByRole("grid", { name: "Roster" }).locator("tbody tr").nth(1).locator("th").click();
    await page.getByLabel("Player name").fill("");
    await page.getByLabel("Player name").press("Enter");
    let downloads = 0;
    page.on("download", () => downloads++);
    await page.locator("body").press("Control+s");
    const dialog = page.getByRole("dialog", { name: "Players left out" });
    await dialog.waitFor();
    assert.match(await dialog.textContent(), /team 1: ALDERHOLM's player 2 has no name/);
    await dialog.getByRole("button", { name: "Cancel" }).click();
    await dialog.waitFor({ state: "hidden" });
    assert.equal(downloads, 0);
    const saved = await downloadOf(page, async () => {
      await page.getByRole("button", { name: "Save ROM" }).click();
      await dialog.getByRole("button", { name: "Save anyway" }).click();
    });
    assert.equal(saved.bytes.length, 4194304);
    await page.close();
  });

  test("the values file and the players spreadsheet are rinkedit-cli's", async () => {
    const page = await openedPage();
    const values = await downloadOf(page, () => page.getByRole("button", { name: "Export values" }).click());
    assert.equal(values.name, "league.txt");
    assert.ok(values.bytes.equals(cli("export", sampleRom, "-")));
    const players = await downloadOf(page, () => page.getByRole("button", { name: "Export players" }).click());
    assert.ok(players.bytes.equals(cli("players", sampleRom)));
    await page.close();
  });
});

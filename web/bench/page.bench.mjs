// The web edition's speed in Debian's Chromium, headless, against its targets:
// the page ready to use within 1 s of its address being opened from a local
// server (with an empty cache), a ROM opened within 100 ms (the file's bytes
// read, loaded by the core and the pages shown), and a team switch within one
// frame (16 ms: the pages filled and laid out). Each is the median of several
// runs; the .wasm's size is printed. Exits 1 when a target is missed.
//
// Run by scripts/bench-web (make bench), with the environment of web/tests/browser.mjs.
import { statSync } from "node:fs";
import { join } from "node:path";
import { cleanUp, cli, launchBrowser, pageFolder, scratchFolder, servePage } from "../tests/browser.mjs";

const runs = Number(process.env.BENCH_RUNS ?? 10);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const folder = scratchFolder();
const rom = join(folder, "league.rom");
cli("sample", rom);
const server = await servePage();
const browser = await launchBrowser();
const results = [];

async function freshPage() {
  const page = await browser.context.newPage();
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  return page;
}

try {
  const ready = [];
  const opened = [];
  for (let run = 0; run < runs; run++) {
    const page = await freshPage();
    await page.goto(server.address);
    await page.waitForSelector("body[data-ready=true]");
    ready.push(await page.evaluate(() => performance.getEntriesByName("rinkedit:ready")[0].startTime));
    await page.getByLabel("ROM file").setInputFiles(rom);
    await page.waitForFunction(() => performance.getEntriesByName("rinkedit:open").length > 0);
    opened.push(await page.evaluate(() => performance.getEntriesByName("rinkedit:open")[0].duration));
    await page.close();
  }
  results.push(["page ready from 127.0.0.1", median(ready), 1000]);
  results.push(["ROM opened and shown", median(opened), 100]);

  // A team switch as the list's change makes it, through layout.
  const page = await freshPage();
  await page.goto(server.address);
  await page.getByLabel("ROM file").setInputFiles(rom);
  await page.waitForFunction(() => performance.getEntriesByName("rinkedit:open").length > 0);
  const switches = await page.evaluate((count) => {
    const list = document.getElementById("team-list");
    const times = [];
    for (let i = 0; i < count * 4; i++) {
      const start = performance.now();
      list.selectedIndex = (list.selectedIndex + 1) % list.options.length;
      list.dispatchEvent(new Event("change"));
      void document.body.offsetHeight; // style and layout of what the switch showed
      times.push(performance.now() - start);
    }
    return times;
  }, runs);
  results.push(["team switch (Players tab shown)", median(switches), 16]);
  await page.close();
} finally {
  await browser.close();
  server.stop();
  cleanUp(folder);
}

let status = 0;
for (const [name, ms, limit] of results) {
  const met = ms <= limit;
  if (!met) status = 1;
  console.log(`${name.padEnd(44)} ${ms.toFixed(2).padStart(8)} ms (limit ${limit} ms)  ${met ? "met" : "MISSED"}`);
}
const wasm = statSync(join(pageFolder, "rinkedit-core.wasm")).size;
console.log(`${"rinkedit-core.wasm".padEnd(44)} ${String(wasm).padStart(8)} bytes (${(wasm / 1024).toFixed(0)} KiB)`);
process.exit(status);

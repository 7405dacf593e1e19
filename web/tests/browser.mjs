// What the browser tests and benchmarks share: the built page served from
// 127.0.0.1, Debian's Chromium driven headless by playwright-core (never a
// browser of its own), and rinkedit-cli to make and check files with.
//
// Environment: RINKEDIT_WEB_PAGE, the page's folder (build/web);
// RINKEDIT_CLI, the rinkedit-cli to compare with; CHROMIUM, the browser
// (default: chromium on PATH, then /usr/bin/chromium).
import { spawn, spawnSync, execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";
import { chromium } from "playwright-core";

export const pageFolder = process.env.RINKEDIT_WEB_PAGE ?? "build/web";
export const cliProgram = process.env.RINKEDIT_CLI ?? "build/bin/rinkedit-cli";

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH ?? "").split(delimiter)) {
    const candidate = join(folder, "chromium");
    if (folder && existsSync(candidate)) return candidate;
  }
  return existsSync("/usr/bin/chromium") ? "/usr/bin/chromium" : null;
}

// A folder of the test's own, removed by `cleanUp`.
export function scratchFolder() {
  return mkdtempSync(join(tmpdir(), "rinkedit-web-"));
}

// rinkedit-cli with `args`; its standard output as a Buffer. Throws, with its
// standard error, when it fails.
export function cli(...args) {
  return execFileSync(cliProgram, args, { stdio: ["ignore", "pipe", "pipe"] });
}

// rinkedit-cli's standard error of a run that fails.
export function cliRefusal(...args) {
  try {
    cli(...args);
  } catch (error) {
    return error.stderr.toString();
  }
  throw new Error(`rinkedit-cli ${args.join(" ")} did not fail`);
}

// rinkedit-cli diff's lines: it ends with status 1 where there are differences, as diff(1) does.
export function cliDiff(a, b) {
  const run = spawnSync(cliProgram, ["diff", a, b], { encoding: "latin1" });
  if (run.status !== 0 && run.status !== 1) throw new Error(`rinkedit-cli diff failed: ${run.stderr}`);
  return run.stdout.trimEnd().split("\n");
}

// The standard error of a run of rinkedit-cli that succeeds with warnings.
export function cliWarnings(...args) {
  const run = spawnSync(cliProgram, args, { encoding: "utf8" });
  if (run.status !== 0) throw new Error(`rinkedit-cli ${args.join(" ")} failed: ${run.stderr}`);
  return run.stderr;
}

// Python's http.server serves the page's folder on a free port of 127.0.0.1.
export async function servePage(folder = pageFolder) {
  const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", folder, "0"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  const address = await new Promise((resolve, reject) => {
    let seen = "";
    server.stdout.on("data", (chunk) => {
      seen += chunk;
      const found = /\((http:\/\/127\.0\.0\.1:\d+\/)\)/.exec(seen);
      if (found) resolve(found[1]);
    });
    server.on("exit", (code) => reject(new Error(`http.server ended (${code}) before serving`)));
  });
  // stop() answers once the server has ended: nothing serves the address then.
  const ended = new Promise((resolve) => server.on("exit", resolve));
  return {
    address,
    stop: () => {
      server.kill();
      return ended;
    },
  };
}

// Chromium headless with a fresh profile and none of its background
// connections (this machine's network is closed). The sandbox is given up only
// where Chromium refuses to start with it: as root.
export async function launchBrowser() {
  const profile = scratchFolder();
  const runsAsRoot = process.getuid?.() === 0;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !runsAsRoot,
    acceptDownloads: true,
    viewport: { width: 1024, height: 600 },
    args: [
      "--headless",
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
    ],
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page of `browser` at `address`, once the page says it is ready. Script
// errors and refused requests fail the test that made them.
export async function openPage(browser, address) {
  const page = await browser.context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(message.text());
  });
  page.on("requestfailed", (request) => problems.push(`${request.url()}: ${request.failure()?.errorText}`));
  await page.goto(address);
  await page.waitForSelector("body[data-ready=true]");
  page.problems = problems;
  return page;
}

// Waits, up to 5 seconds, until `locator`'s text is `text` (the page answers
// a file it reads a moment later), and answers it.
export async function textBecomes(locator, text) {
  for (let waited = 0; waited < 5000; waited += 20) {
    if ((await locator.textContent()) === text) return text;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return locator.textContent();
}

// The bytes of the download that `action` starts.
export async function downloadOf(page, action) {
  const [download] = await Promise.all([page.waitForEvent("download"), action()]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

export function writeFile(folder, name, bytes) {
  const path = join(folder, name);
  writeFileSync(path, bytes);
  return path;
}

export function cleanUp(folder) {
  rmSync(folder, { recursive: true, force: true });
}

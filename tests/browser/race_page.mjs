// What the race page's browser tests share: one Chromium for the test file that imports this,
// started before its tests and closed after them; pages opened in it, each in a browser context of
// its own (its own storage, cache and permissions, in the same processes), that record every
// request and error; the controls as a person uses them; what the panels show; and the native build's
// record of the same input; and the page's catalogue of sorts and kinds of input, which the tests
// take every sort and kind from. The tests run with RACE_PAGE, WASM_MODULE (the page's module),
// SORT_STEPS, MERGE_SORT, QUICK_SORT, BUBBLE_SORT and CHROMIUM set, as CTest sets them.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { availableParallelism, tmpdir } from "node:os";
import { join } from "node:path";
import { after, before } from "node:test";
import { pathToFileURL } from "node:url";
import { loadSorts } from "../../visualize/page/module.js";
import { launchChromium } from "./chromium.mjs";

const pageUrl = pathToFileURL(process.env.RACE_PAGE).href;

// The cases of one file that run side by side, each in a page of its own, where the machine has
// the processors for them: one on a machine of up to 7, three from 12.
export const casesAtOnce = Math.min(3, Math.max(1, Math.floor(availableParallelism() / 4)));
export const { catalogue } = await loadSorts(readFileSync(process.env.WASM_MODULE));
// The sorts by their keys, as the panels' ids and sort-steps' files name them, and by their names.
export const sorts = catalogue.sorts.map((sort) => sort.key);
export const sortNames = catalogue.sorts.map((sort) => sort.name);
// The kinds of input of the grid's columns, by name.
export const gridKinds = catalogue.grid.map((kind) => catalogue.kinds[kind].name);
export const scratch = mkdtempSync(join(tmpdir(), "race-page-"));

let browser;
before(async () => {
  browser = await launchChromium(process.env.CHROMIUM);
});
after(async () => browser?.close());

// Opens the page with the choices in hash, and records every request and every error it makes;
// without SIMD, the page finds that WebAssembly.validate refuses every module with SIMD; before,
// where given, prepares the page before it is opened; file, where given, is another page to open.
export async function open(
  hash = "",
  viewport = { width: 1280, height: 720 },
  { withoutSimd = false, before, file } = {},
) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // Closing the page closes its context.
  const close = page.close.bind(page);
  page.close = async (...options) => {
    await close(...options);
    await context.close();
  };
  await page.setViewport(viewport);
  if (before !== undefined) {
    await before(page);
  }
  if (withoutSimd) {
    await page.evaluateOnNewDocument(() => {
      const validate = WebAssembly.validate;
      const hasSimdPrefix = (bytes) => new Uint8Array(bytes).includes(0xfd);
      WebAssembly.validate = (bytes) => !hasSimdPrefix(bytes) && validate(bytes);
    });
  }
  const problems = [];
  const requests = [];
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warn") {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on("pageerror", (error) => problems.push(`uncaught: ${error.message}`));
  page.on("request", (request) => requests.push(request.url()));
  const url = file === undefined ? pageUrl : pathToFileURL(file).href;
  await page.goto(`${url}${hash}`);
  await page.waitForSelector("html[data-race=ready]");
  page.checkClean = () => {
    assert.deepEqual(problems, [], "no console error and no uncaught exception");
    const elsewhere = requests.filter((request) => !request.startsWith(url));
    assert.deepEqual(elsewhere, [], "no request beyond the page itself");
  };
  return page;
}

// A folder of its own for what the page downloads, in the page's context alone.
export async function downloadsOf(page) {
  const folder = mkdtempSync(join(scratch, "downloads-"));
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", {
    behavior: "allow",
    downloadPath: folder,
    browserContextId: page.browserContext().id,
  });
  return folder;
}

// The path of the file named in the folder, once it is there, or after five seconds.
export async function downloaded(folder, name) {
  const saved = join(folder, name);
  for (let wait = 0; wait < 50 && !existsSync(saved); ++wait) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return saved;
}

export async function typeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.type(String(text));
  await page.keyboard.press("Tab");
}

// Types text over all that a box holds, as a person selects it and types, and presses the button
// that reads it.
export async function typeAndUse(page, box, button, text) {
  await page.click(box, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.keyboard.type(text);
  await page.click(button);
}

export async function choose(page, { kind, size, seed }) {
  await page.select("#kind", kind);
  if (size !== undefined) {
    await typeInto(page, "#size", size);
  }
  if (seed !== undefined) {
    await typeInto(page, "#seed", seed);
  }
}

export async function fastest(page) {
  await page.focus("#speed");
  await page.keyboard.press("End");
}

export const allFinished = () =>
  [...document.querySelectorAll(".finish")].every((line) => line.textContent !== "");

export async function runToEnd(page) {
  await page.click("#play");
  await page.waitForFunction(allFinished, { timeout: 120000, polling: 100 });
}

// The end of the race as a person reaches it without watching it all: the timeline's End key, which
// goes there also before the page has counted the ticks in all.
export async function skipToEnd(page) {
  await page.focus("#timeline");
  await page.keyboard.press("End");
  await page.waitForFunction(allFinished, { timeout: 120000, polling: 100 });
}

export const number = (text) => Number(text.replaceAll(",", ""));

// What one panel shows: its counts, its finish line and, from its listing, its array.
export async function panelOf(page, sort) {
  const root = `#panel-${sort}`;
  const opened = await page.$eval(`${root} details`, (details) => details.open);
  if (!opened) {
    // The listing is filled when the details open, in a task of its own.
    await page.click(`${root} summary`);
    await page.waitForFunction(
      (panel) => document.querySelector(`${panel} .listing`).textContent !== "",
      {},
      root,
    );
  }
  return page
    .$eval(root, (panel) => ({
      steps: panel.querySelector(".steps").textContent,
      comparisons: panel.querySelector(".comparisons").textContent,
      swaps: panel.querySelector(".swaps").textContent,
      writes: panel.querySelector(".writes").textContent,
      finish: panel.querySelector(".finish").textContent,
      listing: panel.querySelector(".listing").textContent,
    }))
    .then((shown) => ({
      steps: number(shown.steps),
      comparisons: number(shown.comparisons),
      swaps: number(shown.swaps),
      writes: number(shown.writes),
      finish: shown.finish,
      array: shown.listing
        .split(", ")
        .filter((item) => item !== "")
        .map(Number),
    }));
}

// One panel after another: clicks on the three at once could scroll the page under one another.
export async function panelsOf(page) {
  const shown = [];
  for (const sort of sorts) {
    shown.push(await panelOf(page, sort));
  }
  return shown;
}

// sort-steps' record of the same input: the steps, the comparisons, swaps and writes, and the last
// row of each sort.
export function nativeSteps(kind, size, seed) {
  const folder = mkdtempSync(join(scratch, "steps-"));
  execFileSync(process.env.SORT_STEPS, [folder, kind, String(size), String(seed)]);
  const countsIn = (name) =>
    readFileSync(join(folder, `${name}.dat`), "utf8")
      .trim()
      .split(" ")
      .map(Number);
  const [comparisons, swaps, writes] = ["comparisons", "swaps", "writes"].map(countsIn);
  return sorts.map((sort, index) => {
    const rows = readFileSync(join(folder, `${sort}.dat`), "utf8")
      .trim()
      .split("\n");
    return {
      steps: rows.length - 1,
      comparisons: comparisons[index],
      swaps: swaps[index],
      writes: writes[index],
      array: rows.at(-1).split(" ").map(Number),
    };
  });
}

// A program's listing, as numbers; bubble-sort's from the numbers file given.
export function programListing(program, numbersFile) {
  const folder = mkdtempSync(join(scratch, "program-"));
  if (numbersFile !== undefined) {
    writeFileSync(join(folder, "numbers.txt"), numbersFile);
  }
  const output = execFileSync(program, { cwd: folder, encoding: "utf8" });
  return output
    .replace(/^.*Sort in C:\n/, "")
    .split(", ")
    .filter((item) => item !== "")
    .map(Number);
}

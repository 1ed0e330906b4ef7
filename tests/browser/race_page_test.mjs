// Drives race.html in Chromium as a person does, through the DevTools protocol: chooses inputs,
// plays, steps, goes back, restarts, switches modes and loads numbers files, and checks what the
// page shows against the native build: sort-steps' counts and rows, and the programs' listings.
// Run by CTest with RACE_PAGE, SORT_STEPS, MERGE_SORT, QUICK_SORT, BUBBLE_SORT and CHROMIUM set.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const pageUrl = pathToFileURL(process.env.RACE_PAGE).href;
const sorts = ["bubble", "merge", "quick"];
const scratch = mkdtempSync(join(tmpdir(), "race-page-"));

let browser;
before(async () => {
  const asRoot = process.getuid?.() === 0;
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM,
    headless: true,
    // Chromium reaches for Google's services at start unless told not to; the page itself must
    // reach for nothing.
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", ...(asRoot ? ["--no-sandbox"] : [])],
  });
});
after(async () => browser?.close());

// Opens the page with the choices in hash, and records every request and every error it makes;
// without SIMD, the page finds that WebAssembly.validate refuses every module with SIMD.
async function open(hash = "", viewport = { width: 1280, height: 720 }, { withoutSimd = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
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
  await page.goto(`${pageUrl}${hash}`);
  await page.waitForSelector("html[data-race=ready]");
  page.checkClean = () => {
    assert.deepEqual(problems, [], "no console error and no uncaught exception");
    const elsewhere = requests.filter((url) => !url.startsWith(pageUrl));
    assert.deepEqual(elsewhere, [], "no request beyond the page itself");
  };
  return page;
}

async function typeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.type(String(text));
  await page.keyboard.press("Tab");
}

async function choose(page, { kind, size, seed }) {
  await page.select("#kind", kind);
  if (size !== undefined) {
    await typeInto(page, "#size", size);
  }
  if (seed !== undefined) {
    await typeInto(page, "#seed", seed);
  }
}

async function fastest(page) {
  await page.focus("#speed");
  await page.keyboard.press("End");
}

const allFinished = () => [...document.querySelectorAll(".finish")].every((line) => line.textContent !== "");

async function runToEnd(page) {
  await page.click("#play");
  await page.waitForFunction(allFinished, { timeout: 120000, polling: 100 });
}

const number = (text) => Number(text.replaceAll(",", ""));

// What one panel shows: its counts, its finish line and, from its listing, its array.
async function panelOf(page, sort) {
  const root = `#panel-${sort}`;
  const opened = await page.$eval(`${root} details`, (details) => details.open);
  if (!opened) {
    // The listing is filled when the details open, in a task of its own.
    await page.click(`${root} summary`);
    await page.waitForFunction((panel) => document.querySelector(`${panel} .listing`).textContent !== "", {}, root);
  }
  return page.$eval(root, (panel) => ({
    steps: panel.querySelector(".steps").textContent,
    comparisons: panel.querySelector(".comparisons").textContent,
    swaps: panel.querySelector(".swaps").textContent,
    writes: panel.querySelector(".writes").textContent,
    finish: panel.querySelector(".finish").textContent,
    listing: panel.querySelector(".listing").textContent,
  })).then((shown) => ({
    steps: number(shown.steps),
    comparisons: number(shown.comparisons),
    swaps: number(shown.swaps),
    writes: number(shown.writes),
    finish: shown.finish,
    array: shown.listing.split(", ").filter((item) => item !== "").map(Number),
  }));
}

const panelsOf = (page) => Promise.all(sorts.map((sort) => panelOf(page, sort)));

// sort-steps' record of the same input: the steps, the comparisons, swaps and writes, and the last
// row of each sort.
function nativeSteps(kind, size, seed) {
  const folder = mkdtempSync(join(scratch, "steps-"));
  execFileSync(process.env.SORT_STEPS, [folder, kind, String(size), String(seed)]);
  const countsIn = (name) => readFileSync(join(folder, `${name}.dat`), "utf8").trim().split(" ").map(Number);
  const [comparisons, swaps, writes] = ["comparisons", "swaps", "writes"].map(countsIn);
  return sorts.map((sort, index) => {
    const rows = readFileSync(join(folder, `${sort}.dat`), "utf8").trim().split("\n");
    return {
      steps: rows.length - 1, comparisons: comparisons[index], swaps: swaps[index], writes: writes[index],
      array: rows.at(-1).split(" ").map(Number),
    };
  });
}

// A program's listing, as numbers; bubble-sort's from the numbers file given.
function programListing(program, numbersFile) {
  const folder = mkdtempSync(join(scratch, "program-"));
  if (numbersFile !== undefined) {
    writeFileSync(join(folder, "numbers.txt"), numbersFile);
  }
  const output = execFileSync(program, { cwd: folder, encoding: "utf8" });
  return output.replace(/^.*Sort in C:\n/, "").split(", ").filter((item) => item !== "").map(Number);
}

describe("the race against the native build", () => {
  const inputs = [
    { kind: "random", size: 150, seed: 1, mode: "steps" },
    { kind: "random", size: 700, seed: 2026, mode: "comparisons" },
    { kind: "nearly-sorted", size: 500, seed: 3, mode: "steps" },
    { kind: "reversed", size: 64, seed: 0, mode: "comparisons" },
    { kind: "few-distinct", size: 1000, seed: 9, mode: "writes" },
    { kind: "all-equal", size: 40, seed: 0, mode: "steps" },
  ];
  for (const input of inputs) {
    test(`${input.kind}, ${input.size} values, seed ${input.seed}, by ${input.mode}`, async () => {
      const page = await open();
      await choose(page, input);
      if (input.mode !== "steps") {
        await page.click(`input[name="mode"][value="${input.mode}"]`);
      }
      await fastest(page);
      await runToEnd(page);
      const shown = await panelsOf(page);
      const native = nativeSteps(input.kind, input.size, input.seed);
      shown.forEach((panel, index) => {
        assert.equal(panel.steps, native[index].steps, `${sorts[index]}'s steps`);
        assert.equal(panel.comparisons, native[index].comparisons, `${sorts[index]}'s comparisons`);
        assert.equal(panel.swaps, native[index].swaps, `${sorts[index]}'s swaps`);
        assert.equal(panel.writes, native[index].writes, `${sorts[index]}'s writes`);
        assert.deepEqual(panel.array, native[index].array, `${sorts[index]}'s array`);
        const [comparisons, swaps, writes] = ["comparisons", "swaps", "writes"].map((name) => native[index][name].toLocaleString("en-US"));
        assert.match(panel.finish, new RegExp(`after ${comparisons} comparisons?, ${swaps} swaps? and ${writes} writes? \\(`));
      });
      page.checkClean();
      await page.close();
    });
  }

  for (const simd of [true, false]) {
    test(`the page says which module it runs, and sorts with it: ${simd ? "SIMD" : "portable"}`, async () => {
      const page = await open("", undefined, { withoutSimd: !simd });
      const input = { kind: "random", size: 300, seed: 5 };
      assert.equal(await page.$eval("html", (html) => html.dataset.module), simd ? "simd" : "portable");
      assert.match(await page.$eval("#module-form", (shown) => shown.textContent), simd ? /with WebAssembly SIMD/ : /no WebAssembly SIMD/);
      await choose(page, input);
      await fastest(page);
      await runToEnd(page);
      const native = nativeSteps(input.kind, input.size, input.seed);
      (await panelsOf(page)).forEach((panel, index) => {
        assert.equal(panel.comparisons, native[index].comparisons, `${sorts[index]}'s comparisons`);
        assert.deepEqual(panel.array, native[index].array, `${sorts[index]}'s array`);
      });
      page.checkClean();
      await page.close();
    });
  }

  test("one comparison at a time ends where whole steps end, with the same counts", async () => {
    const page = await open("#input=random&size=40&seed=11&fine=1&speed=9");
    assert.equal(await page.$eval("#fine", (box) => box.checked && !box.disabled), true);
    await page.click("#step");
    const firstTick = await panelsOf(page);
    firstTick.forEach((panel) => assert.equal(panel.comparisons, 1, "a tick is one comparison"));
    await runToEnd(page);
    const shown = await panelsOf(page);
    const native = nativeSteps("random", 40, 11);
    shown.forEach((panel, index) => {
      assert.equal(panel.steps, native[index].steps);
      assert.equal(panel.comparisons, native[index].comparisons);
      assert.deepEqual(panel.array, native[index].array);
    });
    page.checkClean();
    await page.close();
  });

  test("the programs' own inputs end as the programs' listings", async () => {
    const page = await open("#speed=9");
    await choose(page, { kind: "data-set-a" });
    await runToEnd(page);
    assert.deepEqual((await panelOf(page, "merge")).array, programListing(process.env.MERGE_SORT));
    await choose(page, { kind: "data-set-b" });
    await runToEnd(page);
    assert.deepEqual((await panelOf(page, "quick")).array, programListing(process.env.QUICK_SORT));
    await choose(page, { kind: "sample-file" });
    await runToEnd(page);
    const sample = readFileSync(join(process.env.SOURCE_DIR, "bubble_sort/numbers.txt"), "utf8");
    assert.deepEqual((await panelOf(page, "bubble")).array, programListing(process.env.BUBBLE_SORT, sample));
    page.checkClean();
    await page.close();
  });
});

describe("numbers files", () => {
  const files = [
    ["three numbers", "7, 1, 4"],
    ["two commas in a row", "5, 3,, 9, 2"],
    ["a word", "12 -4 +8 nine 10"],
    ["out of range", "99999999999, -99999999999, 3"],
    ["empty", ""],
    ["text first", "numbers: 1, 2"],
  ];
  for (const [name, text] of files) {
    test(`typed, ${name}: bubbleSort ends as bubble-sort's listing`, async () => {
      const page = await open("#input=your-file&speed=9");
      await page.click("#numbers-text", { clickCount: 3 });
      await page.keyboard.press("Backspace");
      if (text !== "") {
        await page.type("#numbers-text", text);
      }
      await page.click("#use-numbers");
      await runToEnd(page);
      const shown = await panelsOf(page);
      const expected = programListing(process.env.BUBBLE_SORT, text);
      shown.forEach((panel) => assert.deepEqual(panel.array, expected));
      page.checkClean();
      await page.close();
    });
  }

  test("picked with the file picker, the file is read as bubble-sort reads it", async () => {
    const file = join(scratch, "picked.txt");
    const text = "3\r\n-1\r\n2\r\n\r\n,8\r\n";
    writeFileSync(file, text);
    const page = await open("#input=your-file&speed=9");
    const picker = await page.$("#numbers-file");
    await picker.uploadFile(file);
    await page.waitForFunction(() => document.querySelector("#message").textContent.startsWith("Read as"));
    await runToEnd(page);
    assert.deepEqual((await panelOf(page, "bubble")).array, programListing(process.env.BUBBLE_SORT, text));
    page.checkClean();
    await page.close();
  });
});

describe("the controls", () => {
  test("stepping back and forth reaches the same arrays", async () => {
    const page = await open("#input=few-distinct&size=120&seed=4&mode=comparisons");
    const seen = [await panelsOf(page)];
    for (let tick = 0; tick < 6; ++tick) {
      await page.click("#step");
      seen.push(await panelsOf(page));
    }
    for (let tick = 5; tick >= 2; --tick) {
      await page.click("#back");
      assert.deepEqual(await panelsOf(page), seen[tick], `back to tick ${tick}`);
    }
    await page.keyboard.press("ArrowRight");
    assert.deepEqual(await panelsOf(page), seen[3]);
    await page.keyboard.press("ArrowLeft");
    assert.deepEqual(await panelsOf(page), seen[2]);
    await page.keyboard.press("r");
    assert.deepEqual(await panelsOf(page), seen[0]);
    page.checkClean();
    await page.close();
  });

  // No step of a range of n elements makes more than n + 1 comparisons or 2n writes.
  for (const [measure, mostInAStep] of [["comparisons", (n) => n + 1], ["writes", (n) => 2 * n]]) {
    test(`by ${measure}, the three stay within one step's ${measure} until each finishes`, async () => {
      const size = 300;
      const page = await open(`#input=random&size=${size}&seed=8&mode=${measure}`);
      for (let tick = 0; tick < 400; ++tick) {
        await page.click("#step");
        const panels = await page.$$eval(".panel", (all, name) => all.map((panel) => ({
          count: Number(panel.querySelector(`.${name}`).textContent.replaceAll(",", "")),
          finished: panel.querySelector(".finish").textContent !== "",
        })), measure);
        const running = panels.filter((panel) => !panel.finished).map((panel) => panel.count);
        if (running.length <= 1) {
          break;
        }
        assert.ok(Math.max(...running) - Math.min(...running) <= mostInAStep(size), `tick ${tick}: ${running}`);
      }
      page.checkClean();
      await page.close();
    });
  }

  test("space plays and pauses, and Tab reaches every control with a visible focus", async () => {
    const page = await open("#input=random&size=100&seed=5&speed=3");
    const playShows = (text) => page.waitForFunction((label) => document.querySelector("#play").textContent === label, { timeout: 5000 }, text);
    await page.keyboard.press("Space");
    await playShows("Pause");
    await page.waitForFunction(() => document.querySelector("#panel-bubble .steps").textContent !== "0");
    await page.keyboard.press("Space");
    await playShows("Play");
    await page.click("h1");
    const reached = [];
    for (let press = 0; press < 20; ++press) {
      await page.keyboard.press("Tab");
      reached.push(await page.evaluate(() => {
        const focused = document.activeElement;
        const outline = getComputedStyle(focused).outlineStyle;
        return `${focused.id || focused.name || focused.tagName}:${outline}`;
      }));
    }
    for (const id of ["kind", "size", "seed", "fine", "speed", "play", "step", "back", "restart"]) {
      const entry = reached.find((item) => item.startsWith(`${id}:`));
      assert.ok(entry, `Tab reaches ${id}: ${reached}`);
      assert.notEqual(entry.split(":")[1], "none", `${id} shows its focus`);
    }
    page.checkClean();
    await page.close();
  });

  test("the address holds the choices", async () => {
    const page = await open("#input=nearly-sorted&size=80&seed=5&mode=comparisons&fine=1&speed=2");
    const shown = await page.evaluate(() => ({
      kind: document.querySelector("#kind").value,
      size: document.querySelector("#size").value,
      seed: document.querySelector("#seed").value,
      mode: document.querySelector('input[name="mode"]:checked').value,
      fine: document.querySelector("#fine").checked,
    }));
    assert.deepEqual(shown, { kind: "nearly-sorted", size: "80", seed: "5", mode: "comparisons", fine: true });
    await choose(page, { kind: "reversed", size: 33 });
    assert.match(await page.evaluate(() => window.location.hash), /input=reversed&size=33/);
    await typeInto(page, "#size", 20000);
    assert.equal(await page.$eval("#size", (field) => field.value), "10000");
    assert.match(await page.$eval("#message", (line) => line.textContent), /10000 is used/);
    page.checkClean();
    await page.close();
  });

  test("with reduced motion, play runs to the end and shows the final counts", async () => {
    const page = await open("#input=random&size=200&seed=3");
    await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
    await page.waitForFunction(() => document.querySelector("#play").textContent === "Run to the end");
    await runToEnd(page);
    const native = nativeSteps("random", 200, 3);
    (await panelsOf(page)).forEach((panel, index) => assert.equal(panel.comparisons, native[index].comparisons));
    page.checkClean();
    await page.close();
  });
});

describe("drawing", () => {
  // Counts the pixels of each panel's canvas that are not its white background.
  const inkedPixels = () => [...document.querySelectorAll(".panel canvas")].map((canvas) => {
    const { data } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    let inked = 0;
    for (let i = 0; i < data.length; i += 4) {
      inked += data[i] < 240 || data[i + 1] < 240 || data[i + 2] < 240 ? 1 : 0;
    }
    return inked / (canvas.width * canvas.height);
  });

  const someTicks = async (page) => {
    for (let tick = 0; tick < 25; ++tick) {
      await page.click("#step");
    }
  };
  const toTheEnd = async (page) => {
    await fastest(page);
    await runToEnd(page);
  };
  for (const [name, hash, viewport, prepare] of [
    ["bars at 1280x720", "#input=random&size=150&seed=1&mode=comparisons", { width: 1280, height: 720 }, someTicks],
    ["strips of 10000 values at 1280x720", "#input=data-set-b", { width: 1280, height: 720 }, toTheEnd],
    ["bars in a narrow window", "#input=random&size=150&seed=1", { width: 420, height: 900 }, someTicks],
  ]) {
    test(`three non-empty panels: ${name}`, async () => {
      const page = await open(hash, viewport);
      await prepare(page);
      const inked = await page.evaluate(inkedPixels);
      inked.forEach((share, index) => assert.ok(share > 0.05, `${sorts[index]}'s panel: ${share}`));
      if (process.env.SCREENSHOT_DIR) {
        await page.screenshot({ path: join(process.env.SCREENSHOT_DIR, `race ${name}.png`) });
      }
      page.checkClean();
      await page.close();
    });
  }
});

// The controls, as a person uses them: back and forth, the keys, the address and reduced motion.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import {
  casesAtOnce,
  choose,
  nativeSteps,
  open,
  panelsOf,
  runToEnd,
  sorts,
  typeInto,
} from "./race_page.mjs";

describe("the controls", { concurrency: casesAtOnce }, () => {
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

  // A comparison at a time, each step marks the two elements compared, Back goes back comparison
  // by comparison, and a whole step leaves no mark standing.
  test("fine steps, a comparison a step: marks, Back, and a whole step after it", async () => {
    const page = await open("#input=random&size=30&seed=2&fine=1");
    const labels = () =>
      page.$$eval(".panel canvas", (all) => all.map((canvas) => canvas.getAttribute("aria-label")));
    const seen = [{ panels: await panelsOf(page), labels: await labels() }];
    for (let tick = 0; tick < 8; ++tick) {
      await page.click("#step");
      seen.push({ panels: await panelsOf(page), labels: await labels() });
    }
    assert.ok(
      seen[8].labels.every((label) => /comparing positions \d+ and \d+$/.test(label)),
      seen[8].labels.join("; "),
    );
    assert.deepEqual(
      seen[8].panels.map((panel) => panel.comparisons),
      sorts.map(() => 8),
    );
    for (let tick = 7; tick >= 3; --tick) {
      await page.click("#back");
      assert.deepEqual(
        { panels: await panelsOf(page), labels: await labels() },
        seen[tick],
        `back to comparison ${tick}`,
      );
    }
    await page.click("#fine");
    await page.click("#step");
    assert.ok(
      (await labels()).every((label) => !label.includes("comparing")),
      (await labels()).join("; "),
    );
    page.checkClean();
    await page.close();
  });

  // At every fine step, the marks are the two that the textbook step compares, and its compare
  // line is the one marked: bubbleSort's first pass from the end down, mergeSort's fronts,
  // quickSort's left scan up from the pivot and its right scan down from the end.
  test("fine steps mark the compared pair and the line that compares them, at every position", async () => {
    const size = 12;
    const page = await open(`#input=reversed&size=${size}&fine=1`);
    const shown = () =>
      page.$$eval(".panel", (panels) =>
        panels.map((panel) => ({
          pair: (
            panel
              .querySelector("canvas")
              .getAttribute("aria-label")
              .match(/comparing positions (\d+) and (\d+)$/) ?? []
          )
            .slice(1)
            .map(Number),
          // The marked line's own text, without the values beside it.
          line:
            panel.querySelector(".step-code .line.current")?.firstChild.textContent.trim() ?? "",
          sortLine:
            panel.querySelector(".sort-code .line.current")?.firstChild.textContent.trim() ?? "",
        })),
      );
    const marks = [];
    for (let comparison = 0; comparison < size - 1; ++comparison) {
      await page.click("#step");
      marks.push(await shown());
    }
    const [bubble, merge, quick] = [0, 1, 2].map((sort) => marks.map((panels) => panels[sort]));
    assert.deepEqual(
      bubble.map((mark) => mark.pair),
      Array.from({ length: size - 1 }, (_, i) => [size - 2 - i, size - 1 - i]),
    );
    assert.ok(bubble.every((mark) => mark.line === "if (array[j] < array[j - 1]) {"));
    // The first merge is of positions 0 and 1; the second, 3 and 2 after the merge of 0..1, ...
    assert.deepEqual(merge[0].pair, [0, 1]);
    assert.ok(merge.every((mark) => mark.line === "if (array[left] < array[right]) {"));
    // On reversed values the pivot, the largest, passes the whole left scan, then the right scan
    // stops at once at the last element.
    assert.deepEqual(
      quick.slice(0, size - 1).map((mark) => mark.pair),
      Array.from({ length: size - 1 }, (_, i) => [0, i + 1]),
    );
    assert.ok(quick.every((mark) => mark.line === "leftScanStopped = array[left] > pivot;"));
    await page.click("#step");
    const [, , rightScan] = await shown();
    assert.deepEqual(rightScan.pair, [0, size - 1]);
    assert.equal(rightScan.line, "if (array[right] > pivot) {");
    // A whole step after fine ones: no pair marked, and the sort's own line, that takes a step.
    await page.click("#fine");
    await page.click("#step");
    const whole = await shown();
    assert.ok(
      whole.every((mark) => mark.pair.length === 0 && mark.line === ""),
      JSON.stringify(whole),
    );
    assert.deepEqual(
      whole.map((mark) => mark.sortLine),
      [
        "bubbleUp(array, pass, high);",
        "merge(array, low, mid, mid + 1, high);",
        "const int pivotIndex = split(array, low, high);",
      ],
    );
    page.checkClean();
    await page.close();
  });

  test("space plays and pauses, and Tab reaches every control with a visible focus", async () => {
    const page = await open("#input=random&size=100&seed=5&speed=3");
    const playShows = (text) =>
      page.waitForFunction(
        (label) => document.querySelector("#play").textContent === label,
        { timeout: 5000 },
        text,
      );
    await page.keyboard.press("Space");
    await playShows("Pause");
    await page.waitForFunction(
      () => document.querySelector("#panel-bubble .steps").textContent !== "0",
    );
    // A screen reader hears each step's narration where the race is stepped, not while it plays.
    const narrationLive = () =>
      page.$eval("#panel-bubble .said", (said) => said.getAttribute("aria-live"));
    assert.equal(await narrationLive(), "off");
    await page.keyboard.press("Space");
    await playShows("Play");
    assert.equal(await narrationLive(), "polite");
    await page.click("h1");
    const reached = [];
    for (let press = 0; press < 45; ++press) {
      await page.keyboard.press("Tab");
      reached.push(
        await page.evaluate(() => {
          const focused = document.activeElement;
          const outline = getComputedStyle(focused).outlineStyle;
          return `${focused.id || focused.name || focused.tagName}:${outline}`;
        }),
      );
    }
    const controls = [
      "kind",
      "size",
      "seed",
      "fine",
      "speed",
      "sound",
      "play",
      "step",
      "back",
      "restart",
      "grid-play",
      "grid-step",
      "grid-reset",
      "time-them",
      "make-chart",
    ];
    for (const id of controls) {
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
    assert.deepEqual(shown, {
      kind: "nearly-sorted",
      size: "80",
      seed: "5",
      mode: "comparisons",
      fine: true,
    });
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
    await page.waitForFunction(
      () => document.querySelector("#play").textContent === "Run to the end",
    );
    await runToEnd(page);
    const native = nativeSteps("random", 200, 3);
    (await panelsOf(page)).forEach((panel, index) =>
      assert.equal(panel.comparisons, native[index].comparisons),
    );
    page.checkClean();
    await page.close();
  });

  test("the keys work wherever the focus is, except where the control in focus takes the key", async () => {
    const page = await open("#input=random&size=20&seed=3");
    const steps = () => page.$eval("#panel-bubble .steps", (shown) => Number(shown.textContent));
    await page.focus("#fine");
    await page.keyboard.press("ArrowRight");
    assert.equal(await steps(), 1, "→ steps from a checkbox");
    await page.keyboard.press(" ");
    assert.equal(await page.$eval("#fine", (box) => box.checked), true, "Space is the checkbox's");
    await page.keyboard.press(" ");
    await page.focus("#speed");
    const speed = await page.$eval("#speed", (slider) => slider.value);
    await page.keyboard.press("ArrowLeft");
    assert.equal(await steps(), 1, "← is the slider's");
    assert.equal(await page.$eval("#speed", (slider) => slider.value), String(speed - 1));
    await page.keyboard.press("r");
    assert.equal(await steps(), 0, "R restarts from a slider");
    await page.keyboard.press(" ");
    assert.equal(await page.$eval("#play", (button) => button.textContent), "Pause");
    await page.keyboard.press(" ");
    await page.keyboard.press("r");
    await page.focus("#kind");
    await page.keyboard.press("ArrowRight");
    await page.focus('input[name="mode"][value="steps"]');
    await page.keyboard.press("ArrowRight");
    assert.equal(
      await page.$eval('input[name="mode"]:checked', (radio) => radio.value),
      "comparisons",
      "a radio button's arrows choose the mode",
    );
    assert.equal(await steps(), 0);
    assert.match(
      await page.$eval("#keys-help", (help) => help.textContent.replace(/\s+/g, " ")),
      /wherever the focus is, except where the control in focus takes the key itself: a text box or a list takes every key, a slider its arrows, a radio button its arrows and Space, a checkbox or a button Space and Enter/,
    );
    page.checkClean();
    await page.close();
  });

  test("the presentation view folds the controls to Play's line and draws larger bars, from a link or the button", async () => {
    const page = await open("#input=random&size=20&seed=3&present=1", { width: 1366, height: 768 });
    const view = () =>
      page.evaluate(() => ({
        present: document.documentElement.hasAttribute("data-present"),
        button: document.querySelector("#present").textContent,
        inputShown: document.querySelector("#kind").getClientRects().length > 0,
        playShown: document.querySelector("#play").getClientRects().length > 0,
        barsTall: document.querySelector("#panel-bubble canvas").getBoundingClientRect().height,
      }));
    const presenting = await view();
    assert.deepEqual(
      { ...presenting, barsTall: presenting.barsTall >= 400 },
      {
        present: true,
        button: "Stop presenting",
        inputShown: false,
        playShown: true,
        barsTall: true,
      },
    );
    await page.click("#present");
    const back = await view();
    assert.deepEqual(
      { ...back, barsTall: back.barsTall < 250 },
      { present: false, button: "Present", inputShown: true, playShown: true, barsTall: true },
    );
    assert.doesNotMatch(await page.$eval("#link", (link) => link.value), /present/);
    await page.click("#present");
    assert.match(await page.$eval("#link", (link) => link.value), /&present=1/);
    page.checkClean();
    await page.close();
  });

  test("at 390 px by touch, every control that takes a tap is at least 44 px tall", async () => {
    const page = await open("#input=random&size=12&seed=3&learn=predict&ask=1&about=quick", {
      width: 390,
      height: 844,
      isMobile: true,
      hasTouch: true,
    });
    await page.click("#step");
    await page.waitForSelector(".answers button");
    const small = await page.evaluate(() =>
      [
        ...document.querySelectorAll(
          "button, select, summary, textarea, input:not([type=radio]):not([type=checkbox]), label:has(> input[type=radio]), label:has(> input[type=checkbox])",
        ),
      ]
        .filter((control) => control.getClientRects().length > 0)
        .map((control) => ({
          control:
            control.id || control.textContent.trim().slice(0, 30) || control.outerHTML.slice(0, 60),
          height: control.getBoundingClientRect().height,
        }))
        .filter(({ height }) => height < 44),
    );
    assert.deepEqual(small, [], "controls shorter than 44 px");
    page.checkClean();
    await page.close();
  });

  test("at 390 px, a count keeps its unit beside it and the source wraps", async () => {
    const page = await open("#input=random&size=150&seed=1", { width: 390, height: 844 });
    await page.click("#step");
    const broken = await page.$$eval(".counts", (lines) =>
      lines.flatMap((line) =>
        [...line.querySelectorAll("span")]
          .filter((span, i, all) => i % 2 === 0 && all[i + 1] !== undefined)
          .filter((value) => {
            const unit = value.nextElementSibling;
            return value.getBoundingClientRect().top !== unit.getBoundingClientRect().top;
          })
          .map((value) => value.className),
      ),
    );
    assert.deepEqual(broken, [], "no count apart from its unit");
    const cut = await page.$$eval(
      ".code:not([hidden])",
      (blocks) => blocks.filter((block) => block.scrollWidth > block.clientWidth).length,
    );
    assert.equal(cut, 0, "no line of source runs past its box");
    for (const kind of ["your-file", "your-values"]) {
      await page.select("#kind", kind);
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(width <= 390, `with ${kind} the page is ${width} px wide`);
    }
    page.checkClean();
    await page.close();
  });
});

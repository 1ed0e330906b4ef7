// The controls, as a person uses them: back and forth, the keys, the address and reduced motion.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { choose, nativeSteps, open, panelsOf, runToEnd, typeInto } from "./race_page.mjs";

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
      [8, 8, 8],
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
    await page.keyboard.press("Space");
    await playShows("Play");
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
});

// Each panel says what its last step did, gives the code's variables beside the marked line, keeps
// the key to its marks beside the bars, checks its invariant after every step, and at the end
// sweeps the array to check that it is sorted.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { open, runToEnd, sorts, typeAndUse } from "./race_page.mjs";

// What each panel tells: its sentence, the values beside its marked line, its invariant line and
// the key to its marks.
const told = (page) =>
  page.$$eval(".panel", (panels) =>
    panels.map((panel) => ({
      said: panel.querySelector(".said").textContent,
      values: [...panel.querySelectorAll(".code:not([hidden]) .values")].map((values) =>
        values.textContent.trim(),
      ),
      marked: [...panel.querySelectorAll(".code:not([hidden]) .line.current")].map((line) =>
        line.firstChild.textContent.trim(),
      ),
      invariant: panel.querySelector(".invariant").textContent,
      key: panel.querySelector(".key").textContent,
    })),
  );

describe("each panel tells what happens", () => {
  test("a comparison at a time, on 5 reversed values", async () => {
    const page = await open("#input=reversed&size=10&fine=1");
    await page.select("#kind", "your-values");
    await typeAndUse(page, "#values-text", "#use-values", "5 4 3 2 1");
    await page.click("#step");
    const [bubble, merge, quick] = await told(page);
    assert.equal(bubble.said, "compared 2 and 1: swapped 2 at 3 and 1 at 4");
    assert.deepEqual(bubble.values, ["low = 0, j = 3"]);
    assert.equal(merge.said, "compared 5 and 4: took the right run's");
    assert.deepEqual(merge.values, [
      "leftLow = 0, leftHigh = 0, rightHigh = 1, left = 1, right = 2, out = 2",
    ]);
    assert.equal(quick.said, "compared 5 and 4: no swap");
    assert.deepEqual(quick.values, ["low = 0, high = 4, pivot = 5, left = 1, right = 5"]);
    for (const panel of [bubble, merge, quick]) {
      assert.match(panel.invariant, /^Invariant: .*: holds ✓$/);
      assert.match(panel.key, /the last step's range/);
    }
    assert.match(merge.key, /a run in order/);
    assert.match(quick.key, /in its final place/);
    // quickSort's scans each mark their own line: the left scan goes on to 1 at 4; the right
    // scan then stops at 1, and the split ends with the pivot swapped into its place.
    assert.equal(quick.marked.length, 1);
    assert.match(quick.marked[0], /array\[left\] > pivot/);
    const quickMarks = [];
    for (let step = 0; step < 4; ++step) {
      await page.click("#step");
      const [, , { said, marked }] = await told(page);
      quickMarks.push([said, marked.length === 1 ? marked[0].match(/array\[(\w+)\]/)[1] : ""]);
    }
    assert.deepEqual(quickMarks, [
      ["compared 5 and 3: no swap", "left"],
      ["compared 5 and 2: no swap", "left"],
      ["compared 5 and 1: no swap", "left"],
      ["compared 5 and 1: swapped 5 at 0 and 1 at 4; 5 is in its final place at 4", "right"],
    ]);
    page.checkClean();
    await page.close();
  });

  test("a whole step at a time, and the sweep at the end", async () => {
    const page = await open("#input=reversed&size=10&speed=9");
    await page.click("#step");
    const [bubble, merge, quick] = await told(page);
    assert.equal(
      bubble.said,
      "pass 1, of 0 to 9: 9 comparisons, 9 swaps, 18 writes; 1 is in its final place at 0",
    );
    assert.deepEqual(bubble.values, ["pass = 0, high = 9"]);
    assert.equal(merge.said, "merge 1, of 0 to 1: 1 comparison, 0 swaps, 4 writes");
    assert.deepEqual(merge.values, ["low = 0, mid = 0, high = 1"]);
    assert.match(quick.said, /^split 1, of 0 to 9: .*; 10 is in its final place at 9$/);
    assert.deepEqual(quick.values, ["low = 0, high = 9, pivotIndex = 9"]);
    await runToEnd(page);
    await page.waitForFunction(
      () =>
        [...document.querySelectorAll(".invariant")].every((line) =>
          line.textContent.startsWith("Checked"),
        ),
      { polling: 50 },
    );
    (await told(page)).forEach((panel, index) =>
      assert.equal(
        panel.invariant,
        "Checked from left to right: each value is at most the next, so the array is sorted ✓",
        sorts[index],
      ),
    );
    page.checkClean();
    await page.close();
  });
});

// The race page's modules, finish places, comparisons one at a time and the programs' own inputs,
// against the native build.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";

import {
  casesAtOnce,
  choose,
  fastest,
  nativeSteps,
  open,
  panelOf,
  panelsOf,
  programListing,
  runToEnd,
  skipToEnd,
  sorts,
} from "./race_page.mjs";

describe("more of the race against the native build", { concurrency: casesAtOnce }, () => {
  for (const simd of [true, false]) {
    test(`the page says which module it runs, and sorts with it: ${simd ? "SIMD" : "portable"}`, async () => {
      const page = await open("", undefined, { withoutSimd: !simd });
      const input = { kind: "random", size: 300, seed: 5 };
      assert.equal(
        await page.$eval("html", (html) => html.dataset.module),
        simd ? "simd" : "portable",
      );
      assert.match(
        await page.$eval("#module-form", (shown) => shown.textContent),
        simd ? /with WebAssembly SIMD/ : /no WebAssembly SIMD/,
      );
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

  // By steps, a tick takes one step of each unfinished sort, so each finishes in the tick of its
  // last step: its place is one more than the sorts with fewer steps, shared where they tie, all
  // three first where all finish in one tick.
  for (const [kind, size, seed] of [
    ["random", 50, 3],
    ["all-equal", 20, 0],
    ["nearly-sorted", 30, 1],
  ]) {
    test(`finish places by steps: ${kind}, ${size} values`, async () => {
      const page = await open(`#input=${kind}&size=${size}&seed=${seed}&speed=9`);
      await runToEnd(page);
      const places = await page.$$eval(".finish", (all) =>
        all.map((line) => line.textContent.match(/\((1st|2nd|3rd)\)$/)[1]),
      );
      const native = nativeSteps(kind, size, seed);
      const expected = native.map(
        (sort) => ["1st", "2nd", "3rd"][native.filter((other) => other.steps < sort.steps).length],
      );
      assert.deepEqual(places, expected, `steps ${native.map((sort) => sort.steps)}`);
      page.checkClean();
      await page.close();
    });
  }

  test("fine steps end where whole steps end, with the same counts", async () => {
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
    await skipToEnd(page);
    assert.deepEqual((await panelOf(page, "merge")).array, programListing(process.env.MERGE_SORT));
    await choose(page, { kind: "data-set-b" });
    await skipToEnd(page);
    assert.deepEqual((await panelOf(page, "quick")).array, programListing(process.env.QUICK_SORT));
    await choose(page, { kind: "sample-file" });
    await skipToEnd(page);
    const sample = readFileSync(join(process.env.SOURCE_DIR, "bubble_sort/numbers.txt"), "utf8");
    assert.deepEqual(
      (await panelOf(page, "bubble")).array,
      programListing(process.env.BUBBLE_SORT, sample),
    );
    page.checkClean();
    await page.close();
  });
});

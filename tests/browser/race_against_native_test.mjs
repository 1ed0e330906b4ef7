// The race page against the native build: each panel ends as sort-steps ends it, with its counts,
// on several inputs and in every mode.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import {
  casesAtOnce,
  choose,
  fastest,
  nativeSteps,
  open,
  panelsOf,
  runToEnd,
  sorts,
} from "./race_page.mjs";

describe("the race against the native build", { concurrency: casesAtOnce }, () => {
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
        const [comparisons, swaps, writes] = ["comparisons", "swaps", "writes"].map((name) =>
          native[index][name].toLocaleString("en-US"),
        );
        assert.match(
          panel.finish,
          new RegExp(
            `after ${comparisons} comparisons?, ${swaps} swaps? and ${writes} writes? \\(`,
          ),
        );
      });
      page.checkClean();
      await page.close();
    });
  }
});

// The races by comparisons and by writes keep the three sorts within one step of each other.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { open } from "./race_page.mjs";

describe("races by a count", () => {
  // No step of a range of n elements makes more than n + 1 comparisons or 2n writes.
  for (const [measure, mostInAStep] of [
    ["comparisons", (n) => n + 1],
    ["writes", (n) => 2 * n],
  ]) {
    test(`by ${measure}, the three stay within one step's ${measure} until each finishes`, async () => {
      const size = 300;
      const page = await open(`#input=random&size=${size}&seed=8&mode=${measure}`);
      for (let tick = 0; tick < 400; ++tick) {
        await page.click("#step");
        const panels = await page.$$eval(
          ".panel",
          (all, name) =>
            all.map((panel) => ({
              count: Number(panel.querySelector(`.${name}`).textContent.replaceAll(",", "")),
              finished: panel.querySelector(".finish").textContent !== "",
            })),
          measure,
        );
        const running = panels.filter((panel) => !panel.finished).map((panel) => panel.count);
        if (running.length <= 1) {
          break;
        }
        assert.ok(
          Math.max(...running) - Math.min(...running) <= mostInAStep(size),
          `tick ${tick}: ${running}`,
        );
      }
      page.checkClean();
      await page.close();
    });
  }
});

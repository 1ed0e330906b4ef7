// The races by comparisons and by writes keep the three sorts within one step of each other.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { casesAtOnce, open, panelsOf, runToEnd } from "./race_page.mjs";

describe("races by a count", { concurrency: casesAtOnce }, () => {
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

  // On 10 random values, seed 0, bubbleSort makes fewer writes than mergeSort but finishes in a
  // later tick: a whole step of mergeSort's goes past the clock. The places follow the writes.
  test("by writes, the places follow the writes each sort made", async () => {
    const page = await open("#input=random&size=10&seed=0&mode=writes&speed=9");
    await runToEnd(page);
    const shown = await panelsOf(page);
    const placeOf = (panel) => panel.finish.match(/\((\d+)(st|nd|rd|th)\)$/)[1];
    const byWrites = shown
      .map((panel, index) => ({ writes: panel.writes, index }))
      .sort((a, b) => a.writes - b.writes);
    byWrites.forEach(({ writes, index }) => {
      const fewer = shown.filter((other) => other.writes < writes).length;
      assert.equal(Number(placeOf(shown[index])), fewer + 1, `${writes} writes`);
    });
    assert.ok(shown[0].writes < shown[1].writes, "bubbleSort writes less than mergeSort here");
    page.checkClean();
    await page.close();
  });
});

// The races by comparisons and by writes keep the three sorts within one step of each other.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { open } from "./race_page.mjs";

describe("races by a count", () => {
  // After a change of mode, or Back across one, the clock goes on from the slowest sort in the new
  // count: a tick moves each sort by at most the clock's step and one step of its own.
  test("switching the count in the middle of a race, and going back across the switch", async () => {
    const size = 300;
    const page = await open(`#input=random&size=${size}&seed=8&mode=writes`);
    const counts = (name) => page.$$eval(".panel", (all, count) => all.map((panel) => ({
      count: Number(panel.querySelector(`.${count}`).textContent.replaceAll(",", "")),
      finished: panel.querySelector(".finish").textContent !== "",
    })), name);
    // The clock's step by comparisons: about a sixtieth of n lg n.
    const clockStep = Math.round((size * Math.log2(size)) / 60);
    const oneTickMovesLittle = async (when) => {
      const before = await counts("comparisons");
      await page.click("#step");
      const after = await counts("comparisons");
      after.forEach((sort, index) => {
        if (!before[index].finished) {
          assert.ok(sort.count - before[index].count <= clockStep + size + 1, `${when}: ${before[index].count} to ${sort.count}`);
        }
      });
    };
    for (let tick = 0; tick < 30; ++tick) {
      await page.click("#step");
    }
    await page.click('input[name="mode"][value="comparisons"]');
    await oneTickMovesLittle("after the switch to comparisons");
    for (let tick = 0; tick < 3; ++tick) {
      await page.click("#back");
    }
    await oneTickMovesLittle("after going back across the switch");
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
});

// A change of the count a race runs by, in the middle of a race, and Back across it.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { open } from "./race_page.mjs";

describe("a change of count", () => {
  // After a change of mode, or Back across one, the clock goes on from the slowest sort in the new
  // count: a tick moves each sort by at most the clock's step and one step of its own.
  test("switching the count in the middle of a race, and going back across the switch", async () => {
    const size = 300;
    const page = await open(`#input=random&size=${size}&seed=8&mode=writes`);
    const counts = (name) =>
      page.$$eval(
        ".panel",
        (all, count) =>
          all.map((panel) => ({
            count: Number(panel.querySelector(`.${count}`).textContent.replaceAll(",", "")),
            finished: panel.querySelector(".finish").textContent !== "",
          })),
        name,
      );
    // The clock's step by comparisons: about a sixtieth of n lg n.
    const clockStep = Math.round((size * Math.log2(size)) / 60);
    const oneTickMovesLittle = async (when) => {
      const before = await counts("comparisons");
      await page.click("#step");
      const after = await counts("comparisons");
      after.forEach((sort, index) => {
        if (!before[index].finished) {
          assert.ok(
            sort.count - before[index].count <= clockStep + size + 1,
            `${when}: ${before[index].count} to ${sort.count}`,
          );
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
});

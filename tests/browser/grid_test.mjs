// The grid of every input at once: its fifteen cells end sorted, with the counts of sort-steps on
// the same input, in each mode, and each column shows its finish order.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { nativeSteps, open } from "./race_page.mjs";

const kinds = ["random", "nearly-sorted", "reversed", "few-distinct", "all-equal"];
const sortNames = ["bubbleSort", "mergeSort", "quickSort"];

describe("every input at once", () => {
  for (const mode of ["steps", "comparisons", "writes"]) {
    test(`by ${mode}, every cell ends sorted with sort-steps' counts`, async () => {
      const size = 90;
      const seed = 6;
      const page = await open(`#input=random&size=${size}&seed=${seed}&speed=9`);
      await page.click(`input[name="grid-mode"][value="${mode}"]`);
      await page.click("#grid-play");
      await page.waitForSelector("#grid[data-finished=yes]", { timeout: 60000 });
      const cells = await page.$$eval(".grid-cell", (all) =>
        all.map((cell) => ({ ...cell.dataset })),
      );
      assert.equal(cells.length, 15);
      for (const kind of kinds) {
        const native = nativeSteps(kind, size, seed);
        for (const [sort, name] of sortNames.entries()) {
          const cell = cells.find((one) => one.kind === kind && one.sort === name);
          assert.equal(cell.sorted, "yes", `${name} on ${kind}`);
          for (const count of ["steps", "comparisons", "swaps", "writes"]) {
            assert.equal(Number(cell[count]), native[sort][count], `${name}'s ${count} on ${kind}`);
          }
        }
      }
      const orders = await page.$$eval(".grid-order", (all) => all.map((cell) => cell.textContent));
      assert.equal(orders.length, 5);
      for (const order of orders) {
        const names = order.split(", ").map((entry) => entry.split(" ")[1]);
        assert.deepEqual([...names].sort(), [...sortNames].sort(), order);
        assert.match(order, /^1st /);
      }
      page.checkClean();
      await page.close();
    });
  }

  test("sorts that finish in the same tick share their place", async () => {
    // On 10 equal values each sort takes 9 steps (passes, merges, splits): by steps, they finish in
    // the same tick.
    const page = await open("#input=random&size=10&seed=1");
    await page.click("#grid-play");
    await page.waitForSelector("#grid[data-finished=yes]", { timeout: 60000 });
    const equal = await page.$eval(".grid-order:last-child", (cell) => cell.textContent);
    assert.equal(equal, "1st bubbleSort, 1st mergeSort, 1st quickSort");
    page.checkClean();
    await page.close();
  });
});

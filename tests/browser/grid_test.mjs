// The grid of every input at once: its cells, one for each sort on each kind, end sorted, with the counts of sort-steps on
// the same input, in each mode, and each column shows its finish order.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { gridKinds as kinds, nativeSteps, open, sortNames, typeInto } from "./race_page.mjs";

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
      assert.equal(cells.length, kinds.length * sortNames.length);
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
      assert.equal(orders.length, kinds.length);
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

describe("the grid's ticks", () => {
  // By steps on 10 values: every pass, merge and split is a tick, so each cell finishes at the tick
  // of its last step: 9 passes, 9 merges, and as many splits as quickSort takes on the input.
  test("a cell finishes at the tick of its last step, and a new input or size starts the grid again", async () => {
    const page = await open("#input=random&size=10&seed=3");
    const cells = () =>
      page.$$eval(".grid-cell", (all) =>
        all.map((cell) => ({
          ...cell.dataset,
          said: cell.querySelector(".grid-finish").textContent,
        })),
      );
    for (let tick = 1; tick <= 12; ++tick) {
      await page.click("#grid-step");
      for (const cell of await cells()) {
        const steps = Number(cell.steps);
        assert.equal(steps, Math.min(tick, steps), `${cell.sort} on ${cell.kind}`);
        if (cell.finished === "yes") {
          assert.equal(
            Number(cell.tick),
            steps,
            `${cell.sort} on ${cell.kind} finished at its last step`,
          );
        } else {
          assert.equal(steps, tick, `${cell.sort} on ${cell.kind} takes a step a tick`);
        }
      }
    }
    const finished = await cells();
    const native = Object.fromEntries(kinds.map((kind) => [kind, nativeSteps(kind, 10, 3)]));
    for (const cell of finished) {
      const sort = sortNames.indexOf(cell.sort);
      assert.equal(
        Number(cell.tick),
        native[cell.kind][sort].steps,
        `${cell.sort} on ${cell.kind}`,
      );
      assert.match(
        cell.said,
        new RegExp(`^sorted at tick ${cell.tick}( \\(\\d+(st|nd|rd|th)\\))?$`),
      );
    }
    // The grid's ticks are those of its longest column, where every step was a tick.
    const longest = Math.max(...kinds.flatMap((kind) => native[kind].map((sort) => sort.steps)));
    assert.equal(
      await page.$eval("#grid", (grid) => grid.dataset.ticks),
      String(Math.min(12, longest)),
    );
    await typeInto(page, "#size", 20);
    for (const cell of await cells()) {
      assert.deepEqual(
        [cell.finished, cell.steps, cell.comparisons],
        ["no", "0", "0"],
        `${cell.sort} on ${cell.kind}`,
      );
    }
    assert.equal(await page.$eval("#grid", (grid) => grid.dataset.ticks), "0");
    page.checkClean();
    await page.close();
  });

  // A change of mode part way: the next tick by comparisons goes on from the slowest sort of each
  // column, so every unfinished sort moves at once, and none is left behind the others' clock.
  test("a change of mode part way goes on from each column's slowest sort", async () => {
    const page = await open("#input=random&size=40&seed=2");
    for (let tick = 0; tick < 3; ++tick) {
      await page.click("#grid-step");
    }
    const before = await page.$$eval(".grid-cell", (all) =>
      all.map((cell) => ({ ...cell.dataset })),
    );
    await page.click('input[name="grid-mode"][value="comparisons"]');
    await page.click("#grid-step");
    const after = await page.$$eval(".grid-cell", (all) =>
      all.map((cell) => ({ ...cell.dataset })),
    );
    assert.equal(await page.$eval("#grid", (grid) => grid.dataset.ticks), "4");
    for (const kind of kinds) {
      const column = (cells) => cells.filter((cell) => cell.kind === kind);
      const slowest = Math.min(...column(before).map((cell) => Number(cell.comparisons)));
      const moved = column(after).map(
        (cell, index) => Number(cell.comparisons) - Number(column(before)[index].comparisons),
      );
      assert.ok(
        moved.some((count) => count > 0),
        `something moved on ${kind}`,
      );
      for (const cell of column(after)) {
        assert.ok(Number(cell.comparisons) >= slowest, `${cell.sort} on ${kind}`);
      }
    }
    page.checkClean();
    await page.close();
  });
});

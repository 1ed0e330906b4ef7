// "Time them" times each whole sort in the module, with the form its dispatcher takes, and the page
// takes steps while it does.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { open, sortNames } from "./race_page.mjs";

describe("real time", () => {
  for (const [hash, simd] of [
    ["#input=reversed&size=10000", true],
    ["#input=random&size=300&seed=3", false],
  ]) {
    test(`each sort gets a positive median time: ${hash}, ${simd ? "SIMD" : "portable"} module`, async () => {
      const page = await open(hash, undefined, { withoutSimd: !simd });
      await page.click("#time-them");
      await page.keyboard.press("ArrowRight");
      await page.waitForSelector("#timing[data-timed=yes]", { timeout: 60000 });
      const rows = await page.$$eval("#timing-table tbody tr", (all) =>
        all.map((row) => ({
          cells: [...row.cells].map((cell) => cell.textContent),
          milliseconds: Number(row.dataset.milliseconds),
        })),
      );
      assert.deepEqual(
        rows.map((row) => row.cells[0]),
        [...sortNames, "copying the input alone"],
      );
      for (const row of rows) {
        assert.ok(row.milliseconds > 0, `${row.cells[0]}: ${row.milliseconds}`);
        assert.match(row.cells[1], /^[0-9.]+ (ns|µs|ms)$/);
      }
      const form = simd ? "WasmSimd" : "Scalar";
      assert.deepEqual(
        rows.slice(0, sortNames.length).map((row) => row.cells[3]),
        sortNames.map(() => form),
      );
      assert.deepEqual(
        rows
          .slice(0, sortNames.length)
          .map((row) => row.cells[2])
          .filter((ratio) => ratio === "1.00×").length,
        1,
      );
      assert.match(
        await page.$eval("#timing-status", (status) => status.textContent),
        /^Timed on /,
      );
      // The step taken while the sorts were timed.
      assert.equal(await page.$eval("#panel-bubble .steps", (steps) => steps.textContent), "1");
      page.checkClean();
      await page.close();
    });
  }

  test("a new input calls off the timing and clears its table", async () => {
    const page = await open("#input=random&size=10000&seed=1");
    await page.click("#time-them");
    await page.select("#kind", "reversed");
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(await page.$eval("#timing-table", (table) => table.hidden), true);
    assert.equal(await page.$eval("#timing", (section) => section.dataset.timed), undefined);
    page.checkClean();
    await page.close();
  });
});

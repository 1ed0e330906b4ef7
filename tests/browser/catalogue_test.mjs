// The page builds itself from its module's catalogue, with no other change: the page of a module
// whose catalogue holds a fourth sort, the tests' own selectionSort, shows it in a panel, a row of
// the grid, a line of the chart, a row of the timing and a voice, and races it to the end, sorted,
// with its textbook counts.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { casesAtOnce, fastest, open, panelOf, runToEnd } from "./race_page.mjs";

const file = process.env.RACE_TEST_SORT_PAGE;

describe("a fourth sort in the catalogue", { concurrency: casesAtOnce }, () => {
  test("has a panel, a grid row, a chart line and a timing row, and races to the end", async () => {
    const page = await open("#input=random&size=30&seed=4&mode=steps&fine=0&speed=9", undefined, {
      file,
    });
    const panels = await page.$$eval(".panel h2", (titles) =>
      titles.map((title) => title.textContent),
    );
    assert.deepEqual(panels, ["bubbleSort", "mergeSort", "quickSort", "selectionSort"]);
    const code = await page.$eval("#panel-selection .sort-code", (block) => block.textContent);
    assert.match(code, /selectLeast\(array, low, high\)/);
    await fastest(page);
    await runToEnd(page);
    const shown = await panelOf(page, "selection");
    assert.deepEqual(
      shown.array,
      Array.from({ length: 30 }, (_, i) => i + 1),
    );
    // 29 selections of n - 1 - k comparisons, and one swap each, into its place.
    assert.deepEqual(
      [shown.steps, shown.comparisons, shown.swaps, shown.writes],
      [29, 435, 29, 58],
    );
    assert.match(
      shown.finish,
      /^sorted at selection 29, after 435 comparisons, 29 swaps and 58 writes \((1st|2nd|3rd|4th)\)$/,
    );
    const rows = await page.$$eval("#grid-cells tbody tr th", (headings) =>
      headings.map((heading) => heading.textContent),
    );
    assert.deepEqual(rows, ["bubbleSort", "mergeSort", "quickSort", "selectionSort"]);
    assert.equal(
      await page.$$eval('.grid-cell[data-sort="selectionSort"]', (cells) => cells.length),
      5,
    );
    await page.click("#time-them");
    await page.waitForSelector("#timing[data-timed=yes]", { timeout: 60000 });
    const timed = await page.$$eval("#timing-table tbody tr", (all) =>
      all.map((row) => row.cells[0].textContent),
    );
    assert.deepEqual(timed, [
      "bubbleSort",
      "mergeSort",
      "quickSort",
      "selectionSort",
      "copying the input alone",
    ]);
    await page.click("#make-chart");
    await page.waitForSelector("#chart[data-charted=yes]", { timeout: 120000 });
    const lines = await page.$$eval("#cost-chart .measured", (all) =>
      all.map((line) => line.dataset.sort),
    );
    assert.deepEqual(lines, ["bubbleSort", "mergeSort", "quickSort", "selectionSort"]);
    assert.equal(await page.$$eval("#cost-chart .formula", (all) => all.length), 4);
    page.checkClean();
    await page.close();
  });
});

// The chart of cost against n plots the counts of the native build at every size it can record,
// fits each line's slope to the points it plots, plots positive times, and saves itself as SVG.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { describe, test } from "node:test";

import { casesAtOnce, downloaded, downloadsOf, nativeSteps, open, sorts } from "./race_page.mjs";

// The points of each measured line, and its slope as the legend gives it.
const plotted = (page) =>
  page.$$eval("#cost-chart .measured", (lines) =>
    lines.map((line) => ({
      slope: Number(line.dataset.slope),
      points: [...line.querySelectorAll("circle")].map((point) => ({
        n: Number(point.dataset.n),
        value: Number(point.dataset.value),
      })),
    })),
  );

// Fitted from 100 values up, as the legend says.
function slopeOf(all) {
  const points = all.filter((point) => point.n >= 100);
  const xs = points.map((point) => Math.log(point.n));
  const ys = points.map((point) => Math.log(point.value));
  const mean = (values) => values.reduce((a, b) => a + b) / values.length;
  const [meanX, meanY] = [mean(xs), mean(ys)];
  return (
    xs.reduce((sum, x, i) => sum + (x - meanX) * (ys[i] - meanY), 0) /
    xs.reduce((sum, x) => sum + (x - meanX) ** 2, 0)
  );
}

describe("cost against n", { concurrency: casesAtOnce }, () => {
  test("the counts are sort-steps' at every size up to 2000, the times positive, the slopes fitted", async () => {
    const kind = "few-distinct";
    const seed = 4;
    const page = await open(`#input=${kind}&size=150&seed=${seed}`);
    await page.click("#make-chart");
    await page.waitForSelector("#chart[data-charted=yes]", { timeout: 120000 });
    for (const what of ["comparisons", "writes", "time"]) {
      await page.select("#chart-what", what);
      const lines = await plotted(page);
      assert.equal(lines.length, sorts.length);
      lines.forEach((line, sort) => {
        assert.equal(line.points.length, 13, `${sorts[sort]}'s ${what}`);
        assert.ok(line.points.every((point) => point.value > 0));
        assert.ok(
          Math.abs(line.slope - slopeOf(line.points)) <= 0.005,
          `${sorts[sort]}'s slope of ${what}`,
        );
      });
      if (what !== "time") {
        for (const n of lines[0].points.map((point) => point.n).filter((size) => size <= 2000)) {
          const native = nativeSteps(kind, n, seed);
          lines.forEach((line, sort) => {
            assert.equal(
              line.points.find((point) => point.n === n).value,
              native[sort][what],
              `${sorts[sort]}'s ${what} at ${n}`,
            );
          });
        }
      }
    }
    // bubbleSort's comparisons grow as n², the others' as a little more than n.
    await page.select("#chart-what", "comparisons");
    const [bubble, merge, quick] = await plotted(page);
    assert.ok(Math.abs(bubble.slope - 2) < 0.05, `bubbleSort's slope ${bubble.slope}`);
    for (const line of [merge, quick]) {
      assert.ok(line.slope > 1.05 && line.slope < 1.5, `slope ${line.slope}`);
    }
    assert.equal(await page.$$eval("#cost-chart .formula", (paths) => paths.length), sorts.length);

    const downloads = await downloadsOf(page);
    await page.click("#save-chart");
    const saved = await downloaded(downloads, `cost-comparisons-${kind}.svg`);
    assert.deepEqual(readdirSync(downloads), [`cost-comparisons-${kind}.svg`]);
    const svg = readFileSync(saved, "utf8");
    assert.match(
      svg,
      /^<\?xml version="1.0" encoding="UTF-8"\?>\n<svg [^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/,
    );
    assert.equal((svg.match(/<circle /g) ?? []).length, 13 * sorts.length);
    // On linear axes, the same points, and n² plainly apart from n lg n.
    await page.select("#chart-scale", "linear");
    const linear = await page.$eval("#cost-chart", (chart) => ({
      label: chart.getAttribute("aria-label"),
      circles: chart.querySelectorAll("circle").length,
      axes: [...chart.querySelectorAll("text")].some((text) =>
        text.textContent.includes("(linear scale)"),
      ),
    }));
    assert.match(linear.label, /on linear axes/);
    assert.deepEqual([linear.circles, linear.axes], [13 * sorts.length, true]);
    page.checkClean();
    await page.close();
  });

  // All equal values: bubbleSort makes no writes at any size, mergeSort is at its best case and
  // quickSort at its worst; at a phone's width the chart's text stays legible.
  test("on all-equal values at 390 px: no line where there are no writes, each case's count dashed", async () => {
    const page = await open("#input=all-equal&size=150", { width: 390, height: 844 });
    assert.equal(
      await page.$eval("#cost-chart", (svg) => svg.hasAttribute("hidden")),
      true,
      "no empty box",
    );
    await page.click("#make-chart");
    await page.waitForSelector("#chart[data-charted=yes]", { timeout: 120000 });
    const legend = () =>
      page.$$eval("#cost-chart .legend text", (texts) =>
        texts.map((text) => text.textContent).filter((line) => line !== ""),
      );
    assert.deepEqual(await legend(), [
      "bubbleSort: slope 2.00 from n = 100",
      "dashed: n(n-1)/2 (every case)",
      `mergeSort: slope ${(await plotted(page))[1].slope.toFixed(2)} from n = 100`,
      "dashed: (n/2) lg n (best case)",
      `quickSort: slope ${(await plotted(page))[2].slope.toFixed(2)} from n = 100`,
      "dashed: n²/2 (worst case)",
    ]);
    await page.select("#chart-what", "writes");
    const lines = await plotted(page);
    assert.deepEqual(
      lines.map((line) => line.points.length),
      [0, 13, 13],
    );
    assert.equal((await legend())[0], "bubbleSort: no writes at any size: no line on log axes");
    const sizes = await page.$$eval("#cost-chart text", (texts) =>
      texts.map((text) => text.getBoundingClientRect().height),
    );
    assert.ok(Math.min(...sizes) >= 11, `text ${Math.min(...sizes)} px high`);
    const width = await page.$eval("#cost-chart", (svg) => svg.getBoundingClientRect().right);
    assert.ok(width <= 390, `the chart ends at ${width} px`);
    page.checkClean();
    await page.close();
  });

  test("a chart under way is called off by Time them and by a new input, and says so", async () => {
    const page = await open("#input=random&size=150&seed=3");
    const status = () => page.$eval("#chart-status", (shown) => shown.textContent);
    await page.click("#make-chart");
    await page.click("#time-them");
    assert.equal(await status(), "Called off: the times were asked for.");
    await page.waitForSelector("#timing[data-timed=yes]", { timeout: 60000 });
    await page.click("#make-chart");
    await page.select("#kind", "reversed");
    assert.equal(await status(), "Called off: a new input was chosen.");
    assert.equal(await page.$eval("#make-chart", (button) => button.disabled), false);
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(await status(), "Called off: a new input was chosen.", "and stays called off");
    assert.equal(await page.$eval("#cost-chart", (svg) => svg.hasAttribute("hidden")), true);
    page.checkClean();
    await page.close();
  });
});

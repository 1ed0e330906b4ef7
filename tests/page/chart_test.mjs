// The chart's arithmetic: the fitted slope of a line on log-log axes, the labels of its decades,
// its lines' points, and its units.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  axisOf,
  chartSizes,
  chartUnits,
  decadeLabel,
  fittedSlope,
  linesOf,
  pointOf,
} from "../../visualize/page/chart.js";

describe("the chart", () => {
  test("each axis: log from a decade to a decade, linear from 0 in five round steps", () => {
    const log = axisOf("log", 10, 10000, 300);
    assert.deepEqual(log.marks, [10, 100, 1000, 10000]);
    assert.deepEqual([log.at(10), log.at(100), log.at(10000)], [0, 100, 300]);
    const cases = [
      [10000, [0, 2000, 4000, 6000, 8000, 10000]],
      [49995000, [0, 1e7, 2e7, 3e7, 4e7, 5e7]],
      [37, [0, 10, 20, 30, 40, 50]],
      [1, [0, 0.2, 0.4, 0.6, 0.8, 1]],
    ];
    for (const [greatest, marks] of cases) {
      const linear = axisOf("linear", 0, greatest, 500);
      assert.deepEqual(linear.marks, marks, String(greatest));
      assert.equal(linear.at(0), 0);
      assert.equal(linear.at(marks.at(-1)), 500);
      assert.ok(linear.at(greatest) <= 500, "the greatest value lies on the chart");
    }
  });

  test("thirteen sizes from 10 to 10000, a quarter of a decade apart", () => {
    assert.equal(chartSizes.length, 13);
    assert.deepEqual([chartSizes[0], chartSizes[4], chartSizes.at(-1)], [10, 100, 10000]);
  });

  test("the fitted slope is the exponent of a power, and of n lg n a little above 1", () => {
    const of = (cost) => chartSizes.map((n) => ({ n, value: cost(n) }));
    assert.ok(Math.abs(fittedSlope(of((n) => (n * (n - 1)) / 2)) - 2) < 0.02);
    assert.ok(Math.abs(fittedSlope(of((n) => 5 * n)) - 1) < 1e-9);
    const nLgN = fittedSlope(of((n) => n * Math.log2(n)));
    assert.ok(nLgN > 1.1 && nLgN < 1.25, String(nLgN));
  });

  test("a line leaves out its points of no cost, and the time is in microseconds", () => {
    const points = [
      [
        { n: 10, writes: 0, time: 1 },
        { n: 100, writes: 5, time: 2 },
      ],
    ];
    assert.deepEqual(linesOf(points, "writes"), [[{ n: 100, value: 5 }]]);
    assert.equal(chartUnits.time, "time per sort (µs)");
    assert.deepEqual(pointOf(100, { comparisons: 4950, writes: 12 }, 0.25), {
      n: 100,
      comparisons: 4950,
      writes: 12,
      time: 250,
    });
  });

  test("the decades' labels", () => {
    assert.deepEqual([10, 1000, 1e6, 3e9].map(decadeLabel), ["10", "1k", "1M", "3G"]);
  });
});

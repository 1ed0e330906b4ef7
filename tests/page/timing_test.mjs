// Timing a sort: each sample as many sorts as take two milliseconds, until the samples take the
// time asked for; the median of the samples; called off, or a sort that did not sort.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { sampleMilliseconds, shownTime, timeSample } from "../../visualize/page/timing.js";

// A module whose every sort of the sample takes millisecondsEach on a clock of its own.
function timedSorts(millisecondsEach, sorts = true) {
  const clock = { now: 0 };
  const calls = [];
  return {
    clock,
    calls,
    sortSample(sort, repetitions) {
      calls.push({ sort, repetitions });
      clock.now += millisecondsEach(calls.length) * repetitions;
      return sorts;
    },
  };
}

const options = (sorts) => ({ now: () => sorts.clock.now, pause: async () => {} });

describe("timing", () => {
  test("a sort too fast for the clock is run twice as often in each sample until a sample takes 2 ms", async () => {
    const sorts = timedSorts(() => 0.3);
    const median = await timeSample(sorts, 1, () => true, 10, options(sorts));
    assert.ok(Math.abs(median - 0.3) < 1e-12, String(median));
    assert.deepEqual(
      sorts.calls.slice(0, 4).map((call) => call.repetitions),
      [1, 2, 4, 8],
    );
    const counted = sorts.calls.filter((call) => call.repetitions * 0.3 >= sampleMilliseconds);
    assert.ok(counted.reduce((sum, call) => sum + call.repetitions * 0.3, 0) >= 10);
    assert.ok(sorts.calls.every((call) => call.sort === 1));
  });

  test("the median of the samples, and the copy alone timed as sort null", async () => {
    const times = [3, 9, 4, 5, 3];
    const sorts = timedSorts((call) => times[(call - 1) % times.length]);
    // Four samples take 21 ms; the fifth, 3 ms, makes at least 22.
    assert.equal(await timeSample(sorts, null, () => true, 22, options(sorts)), 4);
    assert.equal(sorts.calls[0].sort, null);
  });

  test("called off, or a sort that did not sort", async () => {
    const sorts = timedSorts(() => 5);
    assert.equal(await timeSample(sorts, 0, () => false, 10, options(sorts)), null);
    assert.equal(sorts.calls.length, 0);
    const broken = timedSorts(() => 5, false);
    assert.ok(Number.isNaN(await timeSample(broken, 0, () => true, 10, options(broken))));
  });

  test("times are shown in ns, µs or ms", () => {
    assert.deepEqual([0.0000123, 0.5, 12.345].map(shownTime), ["12.3 ns", "500 µs", "12.3 ms"]);
  });
});

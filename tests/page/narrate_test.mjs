// What a panel says of the step just taken, apart from the module: the sentence of a fine step and
// of a whole step, with the element put in its final place (also at position 0), the variables
// beside the code, and the runs a sort has left sorted.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  firstOutOfOrder,
  sentenceOf,
  sortedRuns,
  variablesOf,
} from "../../visualize/page/narrate.js";

const quick = {
  step: "split",
  steps: "splits",
  outcomes: ["no swap", "swapped"],
  rangeNames: ["low", "", "high"],
  placedName: "pivotIndex",
};
const bubble = {
  ...quick,
  step: "pass",
  steps: "passes",
  rangeNames: ["pass", "", "high"],
  placedName: "pass",
};

// A state after a fine step, or after a whole one (comparedFirst -1).
const state = (fields) => ({
  comparedFirst: -1,
  comparedSecond: -1,
  firstValue: 0,
  secondValue: 0,
  swappedFirst: -1,
  swappedSecond: -1,
  outcome: 0,
  placed: -1,
  touchedLow: 0,
  ...fields,
});

describe("the narration", () => {
  test("a fine step: what it compared and did, and the element it put in its final place", () => {
    const view = [4, 9, 7, 5];
    const cases = [
      [{ comparedFirst: 0, firstValue: 4, secondValue: 9 }, "compared 4 and 9: no swap"],
      [
        { comparedFirst: 1, firstValue: 9, secondValue: 7, swappedFirst: 1, swappedSecond: 2 },
        "compared 9 and 7: swapped 7 at 1 and 9 at 2",
      ],
      [
        { comparedFirst: 0, swappedFirst: 3, swappedSecond: 3, outcome: 1 },
        "compared 0 and 0: swapped 5 at 3 with itself",
      ],
      [
        { comparedFirst: 0, firstValue: 4, secondValue: 5, placed: 0 },
        "compared 4 and 5: no swap; 4 is in its final place at 0",
      ],
      [{ comparedFirst: 0, outcome: 1 }, "compared 0 and 0: swapped"],
    ];
    for (const [fields, said] of cases) {
      const told = { state: state(fields), counts: {}, lastStep: {}, view, range: null };
      assert.equal(sentenceOf(quick, told), said);
    }
  });

  test("a whole step: its range and counts, and the element it put in its final place", () => {
    const told = (placed, counts) => ({
      state: state({ placed }),
      counts: { steps: 3 },
      lastStep: counts,
      view: [2, 8, 6],
      range: { low: 0, mid: -1, high: 2 },
    });
    assert.equal(
      sentenceOf(bubble, told(0, { comparisons: 2, swaps: 1, writes: 2 })),
      "pass 3, of 0 to 2: 2 comparisons, 1 swap, 2 writes; 2 is in its final place at 0",
    );
    assert.equal(
      sentenceOf(quick, told(-1, { comparisons: 1, swaps: 0, writes: 0 })),
      "split 3, of 0 to 2: 1 comparison, 0 swaps, 0 writes",
    );
    assert.equal(sentenceOf(quick, { ...told(-1, {}), range: null }), "", "before the first");
  });

  test("the variables: the step's own after a fine step, else the range by the source's names", () => {
    assert.equal(
      variablesOf(quick, { variables: { low: 0, left: 3 }, range: null, state: state({}) }),
      "low = 0, left = 3",
    );
    const range = { low: 2, mid: -1, high: 7 };
    assert.equal(
      variablesOf(quick, { variables: null, range, state: state({ placed: 0 }) }),
      "low = 2, high = 7, pivotIndex = 0",
    );
    assert.equal(
      variablesOf(bubble, { variables: null, range, state: state({ placed: 2 }) }),
      "pass = 2, high = 7",
      "where the range names the place, it is not named twice",
    );
    const merge = { ...quick, rangeNames: ["low", "mid", "high"], placedName: "" };
    assert.equal(
      variablesOf(merge, { variables: null, range: { low: 0, mid: 1, high: 3 }, state: state({}) }),
      "low = 0, mid = 1, high = 3",
    );
    assert.equal(variablesOf(merge, { variables: null, range: null, state: state({}) }), "");
  });

  test("the runs left sorted: the latest steps' ranges, those inside a later one left out", () => {
    const order = [
      { low: 0, high: 1 },
      { low: 2, high: 3 },
      { low: 0, high: 3 },
      { low: 4, high: 5 },
    ];
    assert.deepEqual(sortedRuns(order, 2), [
      { low: 0, high: 1 },
      { low: 2, high: 3 },
    ]);
    assert.deepEqual(sortedRuns(order, 4), [
      { low: 0, high: 3 },
      { low: 4, high: 5 },
    ]);
    assert.deepEqual(sortedRuns(order, 0), []);
    assert.equal(firstOutOfOrder([1, 2, 2, 5]), -1);
    assert.equal(firstOutOfOrder([3, 1, 2]), 1);
    assert.equal(firstOutOfOrder([1, 2, 5, 4]), 3);
  });
});

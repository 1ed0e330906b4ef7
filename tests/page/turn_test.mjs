// A learner's turn on the module itself, under Node.js: each action, right or wrong, takes the
// sort on by exactly the fine steps the code takes to its next swap or take, no fewer and no more.
// WASM_MODULE names the module, as CTest gives it.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { before, describe, test } from "node:test";
import { Turn, ahead } from "../../visualize/page/learner.js";
import { loadSorts } from "../../visualize/page/module.js";

let sorts;
before(async () => {
  sorts = await loadSorts(readFileSync(process.env.WASM_MODULE));
});

// A turn at the sort named, on the values given, with the race's stepper of that sort.
function turnAt(name, values) {
  sorts.readValues(new TextEncoder().encode(values.join(" ")));
  sorts.startRace();
  const index = sorts.catalogue.sorts.findIndex((sort) => sort.name === name);
  return { turn: new Turn(sorts, sorts.catalogue.sorts[index], index, values.length), index };
}

const comparisonsOf = (stepper) => sorts.counts(stepper).comparisons;

describe("a learner's turn", () => {
  test("a swap, right or wrong, takes the sort to just after the code's next swap", () => {
    for (const right of [true, false]) {
      const { turn, index } = turnAt("bubbleSort", [4, 1, 3, 2]);
      const { trace, swap } = ahead.toNextSwap(sorts, index);
      const expected = [...sorts.view(sorts.lookAhead(index), 4)];
      // The look-ahead's own copy, taken to just after that swap.
      const copy = sorts.lookAhead(index);
      for (let step = 0; step < trace.length; ++step) {
        sorts.fineStep(copy);
      }
      const after = [...sorts.view(copy, 4)];
      assert.notDeepEqual(after, expected, "the swap moves two values");
      const pair = right ? [swap[1], swap[0]] : [0, 3];
      const before = comparisonsOf(index);
      const done = turn.swap(pair);
      assert.equal(done.right, right);
      assert.equal(comparisonsOf(index) - before, trace.length);
      assert.deepEqual([...turn.view()], after);
      assert.deepEqual([turn.actions, turn.right], [1, right ? 1 : 0]);
    }
  });

  test("a take into mergeSort's scratch buffer is one comparison, right or wrong", () => {
    for (const right of [true, false]) {
      const { turn, index } = turnAt("mergeSort", [2, 1, 4, 3]);
      const next = ahead.comparison(sorts, index);
      const rightAt = next.outcome === 1 ? next.second : next.first;
      const other = rightAt === next.first ? next.second : next.first;
      const before = comparisonsOf(index);
      assert.equal(turn.takeAt(right ? rightAt : other).right, right);
      assert.equal(comparisonsOf(index) - before, 1);
    }
  });

  test("saying the array is sorted: right only where no swap is left, and takes what is left", () => {
    const sorted = turnAt("bubbleSort", [1, 2, 3]);
    assert.equal(sorted.turn.sorted().right, true);
    assert.equal(sorted.turn.finished(), true, "every comparison left is taken");
    const unsorted = turnAt("bubbleSort", [2, 1, 3]);
    const said = unsorted.turn.sorted();
    assert.equal(said.right, false);
    assert.match(said.said, /^Not yet: the code swaps 2 at 0 and 1 at 1\. /);
  });
});

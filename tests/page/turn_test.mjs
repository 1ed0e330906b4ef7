// A learner's turn on the module itself, under Node.js: a right action takes the sort on by
// exactly the fine steps the code takes to its next swap or take, no fewer and no more; a wrong
// one takes none; Show me takes the code's step, and Undo takes back the last step taken.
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

// A turn at the sort named, on the values given, with the race's stepper of that sort, whose
// number is the sort's own.
function turnAt(name, values) {
  sorts.readValues(new TextEncoder().encode(values.join(" ")));
  sorts.startRace();
  const index = sorts.catalogue.sorts.findIndex((sort) => sort.name === name);
  return {
    turn: new Turn(sorts, sorts.catalogue.sorts[index], index, index, values.length),
    index,
  };
}

const comparisonsOf = (stepper) => sorts.counts(stepper).comparisons;

// The view of the stepper once taken count fine steps on, on a copy.
function viewAfter(stepper, count, length) {
  const copy = sorts.lookAhead(stepper);
  for (let step = 0; step < count; ++step) {
    sorts.fineStep(copy);
  }
  return [...sorts.view(copy, length)];
}

describe("a learner's turn", () => {
  test("a right swap takes the sort to just after the code's next swap; a wrong one takes nothing", () => {
    for (const right of [true, false]) {
      const { turn, index } = turnAt("bubbleSort", [4, 1, 3, 2]);
      const { trace, swap } = ahead.toNextSwap(sorts, index);
      const now = [...turn.view()];
      const after = viewAfter(index, trace.length, 4);
      assert.notDeepEqual(after, now, "the swap moves two values");
      const before = comparisonsOf(index);
      const done = turn.swap(right ? [swap[1], swap[0]] : [0, 3]);
      assert.equal(done.right, right);
      assert.equal(comparisonsOf(index) - before, right ? trace.length : 0);
      assert.deepEqual([...turn.view()], right ? after : now);
      if (!right) {
        assert.match(done.said, /^Not 4 at 0 and 2 at 3: .*Try again/);
      }
      assert.deepEqual([turn.actions, turn.right], [1, right ? 1 : 0]);
    }
  });

  test("a take into mergeSort's scratch buffer is one comparison where right, none where wrong", () => {
    for (const right of [true, false]) {
      const { turn, index } = turnAt("mergeSort", [2, 1, 4, 3]);
      const next = ahead.comparison(sorts, index);
      const rightAt = next.outcome === 1 ? next.second : next.first;
      const other = rightAt === next.first ? next.second : next.first;
      const before = comparisonsOf(index);
      assert.equal(turn.takeAt(right ? rightAt : other).right, right);
      assert.equal(comparisonsOf(index) - before, right ? 1 : 0);
    }
  });

  test("saying the array is sorted: right only where no swap is left, and takes what is left", () => {
    const sorted = turnAt("bubbleSort", [1, 2, 3]);
    assert.equal(sorted.turn.sorted().right, true);
    assert.equal(sorted.turn.finished(), true, "every comparison left is taken");
    const unsorted = turnAt("bubbleSort", [2, 1, 3]);
    const said = unsorted.turn.sorted();
    assert.equal(said.right, false);
    assert.match(said.said, /^Not yet: a swap is still to come\. /);
    assert.equal(comparisonsOf(unsorted.index), 0, "nothing is taken");
  });

  test("Show me takes the code's next step, and Undo takes back each step in turn", () => {
    for (const name of ["bubbleSort", "mergeSort", "quickSort"]) {
      const values = [5, 1, 4, 2, 3];
      const { turn, index } = turnAt(name, values);
      const views = [[...turn.view()]];
      const counts = [sorts.counts(index)];
      for (let shown = 0; shown < 3; ++shown) {
        assert.match(turn.showMe().said, /^(The code|No swap is left)/, name);
        views.push([...turn.view()]);
        counts.push(sorts.counts(index));
      }
      assert.equal(turn.shown, 3);
      assert.equal(turn.actions, 0, "shown steps are not the learner's");
      for (let back = 3; back > 0; --back) {
        assert.match(turn.undo().said, /^Taken back/);
        assert.deepEqual([...turn.view()], views[back - 1], `${name}, back to ${back - 1}`);
        assert.deepEqual(sorts.counts(index), counts[back - 1], `${name}, counts`);
      }
      assert.match(turn.undo().said, /^There is nothing to take back/);
    }
  });
});

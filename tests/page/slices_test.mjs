// No frame of the page asks long work of the module: the race played, Step, Back, the timeline's
// count of the ticks and the chart's count each hand the module element steps in slices, and a
// slice takes no part once it has taken elementStepsPerSlice. Counted on the module itself, under
// Node.js, with a clock that never moves: the count alone ends every slice, however fast or slow
// the machine. The longest tick there is: a race by writes on 10000 equal values, where
// bubbleSort writes nothing and takes every one of its passes in the first tick. WASM_MODULE names
// the module, as CTest gives it.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { before, describe, test } from "node:test";
import { loadSorts } from "../../visualize/page/module.js";
import { Player } from "../../visualize/page/playing.js";
import { Race } from "../../visualize/page/race.js";
import { ticksInAll } from "../../visualize/page/timeline.js";
import {
  countSample,
  elementStepsPerCall,
  elementStepsPerSlice,
  inSlices,
} from "../../visualize/page/work.js";

const size = 10000;
const stoppedClock = () => 0;

let sorts;
// The element steps of each call into the module, in the slices that made them: a new slice
// begins at each frame.
let slices;
before(async () => {
  sorts = await loadSorts(readFileSync(process.env.WASM_MODULE));
  const madeBy = (stepper) => {
    const { comparisons, writes } = sorts.counts(stepper);
    return comparisons + writes;
  };
  for (const name of ["step", "fineStep", "stepMany", "replayPart"]) {
    const call = sorts[name].bind(sorts);
    // replayPart names its sort, which is the race's stepper of that sort; the others a stepper.
    sorts[name] = (stepper, ...rest) => {
      const before = madeBy(stepper);
      const result = call(stepper, ...rest);
      slices.at(-1).push(madeBy(stepper) - before);
      return result;
    };
  }
});

const nextSlice = () => {
  slices.push([]);
  return Promise.resolve();
};

function newRace(mode) {
  sorts.makeInput(
    sorts.catalogue.kinds.findIndex((kind) => kind.name === "all-equal"),
    size,
    1,
  );
  sorts.startRace();
  const race = new Race(
    sorts,
    sorts.catalogue.sorts.map((_, sort) => sort),
    {
      restart: (sort) => sorts.restartSort(sort),
      part: (sort, position, fine, budget) => sorts.replayPart(sort, position, fine, budget),
    },
  );
  race.mode = mode;
  race.restart(size);
  slices = [[]];
  return race;
}

const total = (parts) => parts.reduce((sum, part) => sum + part, 0);

// A whole step on 10000 values makes fewer than 3 element steps an element: a merge compares and
// writes each at most twice.
const largestStep = 3 * size;

// Every slice stopped at the first part that reached the bound, no call into the module went far
// past its budget, and the work was long enough to need many slices.
function assertBounded(least) {
  const worked = slices.filter((parts) => parts.length > 0);
  assert.ok(worked.length >= least, `the work took ${worked.length} slices, not ${least} or more`);
  for (const [index, parts] of worked.entries()) {
    const beforeLast = total(parts.slice(0, -1));
    assert.ok(
      beforeLast < elementStepsPerSlice,
      `slice ${index} took ${parts.length} parts of ${total(parts)} element steps in all, ` +
        `${beforeLast} before its last`,
    );
    const largest = Math.max(...parts);
    assert.ok(
      largest <= elementStepsPerCall + largestStep,
      `slice ${index} made a call of ${largest} element steps`,
    );
  }
}

// The first tick holds every pass of bubbleSort on 10000 values: 10000 * 9999 / 2 comparisons.
const firstTickElementSteps = (size * (size - 1)) / 2;
const leastSlices = Math.floor(firstTickElementSteps / elementStepsPerSlice);

describe("long work in slices", () => {
  test("a race by writes on 10000 equal values, played", () => {
    const race = newRace("writes");
    const frames = [];
    const player = new Player({
      takeTick: (slice) => race.tick(false, slice),
      rate: () => Infinity,
      onFrame: () => {},
      now: stoppedClock,
      nextFrame: (callback) => frames.push(callback),
    });
    player.play();
    while (race.ticks === 0) {
      slices.push([]);
      frames.shift()(0);
    }
    player.pause();
    assertBounded(leastSlices);
  });

  test("Step, then Back, on the same race", async () => {
    const race = newRace("writes");
    const options = { now: stoppedClock, frame: nextSlice };
    await inSlices(race.wholeTickWork(true), () => {}, options);
    assert.equal(race.ticks, 1);
    assertBounded(leastSlices);
    slices = [[]];
    assert.notEqual(await inSlices(race.backWork(), () => {}, options), null);
    assert.equal(race.ticks, 0);
    assertBounded(1);
  });

  test("the timeline's count of the race's ticks", async () => {
    newRace("writes");
    const options = { now: stoppedClock, frame: nextSlice };
    const ticks = await ticksInAll(
      sorts,
      { mode: "writes", fine: false, count: size },
      () => true,
      options,
    );
    assert.ok(ticks > 1);
    assertBounded(leastSlices);
  });

  test("the chart's count of a whole sort", async () => {
    const bubbleSort = sorts.catalogue.sorts.findIndex((sort) => sort.name === "bubbleSort");
    sorts.makeSample(
      sorts.catalogue.kinds.findIndex((kind) => kind.name === "all-equal"),
      size,
      1,
    );
    slices = [[]];
    const options = { now: stoppedClock, frame: nextSlice };
    const counts = await countSample(sorts, bubbleSort, () => true, options);
    assert.equal(counts.comparisons, firstTickElementSteps);
    assertBounded(leastSlices);
  });
});

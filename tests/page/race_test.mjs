// The race's rules: its ticks and clock, its finishes and places, and Back, on steppers whose
// steps are given as lists of counts, apart from the module.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { Race, measurePerTick, ordinal, placeAt } from "../../visualize/page/race.js";
import { Slice, sliceMilliseconds } from "../../visualize/page/work.js";

// Steppers that take, step by step, the comparisons and writes given for each; replay starts a
// sort again and takes it to a position, as the module does.
function fakeSorts(stepsOfEach) {
  const taken = stepsOfEach.map(() => 0);
  const total = (sort, count) =>
    stepsOfEach[sort].slice(0, taken[sort]).reduce((sum, step) => sum + step[count], 0);
  return {
    taken,
    step: (sort) => taken[sort] < stepsOfEach[sort].length && ++taken[sort] > 0,
    fineStep: (sort) => taken[sort] < stepsOfEach[sort].length && ++taken[sort] > 0,
    counts: (sort) => ({
      steps: taken[sort],
      comparisons: total(sort, "comparisons"),
      swaps: 0,
      writes: total(sort, "writes"),
    }),
    elementSteps: (sort) => total(sort, "comparisons") + total(sort, "writes"),
    state: (sort) => ({ finished: taken[sort] === stepsOfEach[sort].length ? 1 : 0 }),
    restart: (sort) => {
      taken[sort] = 0;
    },
    // Takes one step a call, as a replay does a part at a time.
    replayPart: (sort, { steps }) => {
      taken[sort] = Math.min(steps, taken[sort] + 1);
      return taken[sort] === steps;
    },
  };
}

const steps = (...comparisons) =>
  comparisons.map((count) => ({ comparisons: count, writes: 2 * count }));

function raceOf(sorts, count = 10) {
  const race = new Race(
    sorts,
    sorts.taken.map((_, sort) => sort),
    { restart: sorts.restart, part: sorts.replayPart },
  );
  race.restart(count);
  return race;
}

describe("the race", () => {
  test("measurePerTick: one a fine step, else a sixtieth of mergeSort's count", () => {
    assert.equal(measurePerTick("comparisons", 10000, true), 1);
    assert.equal(
      measurePerTick("comparisons", 10000, false),
      Math.round((10000 * Math.log2(10000)) / 60),
    );
    assert.equal(
      measurePerTick("writes", 10000, false),
      Math.round((2 * 10000 * Math.log2(10000)) / 60),
    );
    assert.equal(measurePerTick("comparisons", 2, false), 1);
  });

  test("places: sorts finishing in the same tick share theirs, and those after count them", () => {
    assert.deepEqual([1, 2, 3, 4, 11, 12, 13, 21, 22, 112].map(ordinal), [
      "1st",
      "2nd",
      "3rd",
      "4th",
      "11th",
      "12th",
      "13th",
      "21st",
      "22nd",
      "112th",
    ]);
    assert.equal(placeAt(5, [5, 5, 9]), "1st");
    assert.equal(placeAt(9, [5, 5, 9]), "3rd");
    assert.equal(placeAt(4, [null, 4, null]), "1st");
  });

  test("by steps, a tick takes one step of every unfinished sort, and a finish keeps its tick", () => {
    const sorts = fakeSorts([steps(1, 1, 1), steps(5)]);
    const race = raceOf(sorts);
    assert.equal(race.tick(false), true);
    assert.deepEqual(sorts.taken, [1, 1]);
    assert.deepEqual(
      race.finishes.map((finish) => finish?.tick ?? null),
      [null, 1],
    );
    race.tick(false);
    race.tick(false);
    assert.equal(race.tick(false), false, "nothing is left to move");
    assert.equal(race.ticks, 3);
    assert.deepEqual(race.finishOrder(), [1, 0]);
    assert.equal(race.placeOf(0), "2nd");
  });

  test("by comparisons, a sort steps while it has made fewer than the clock: a count equal to it stops", () => {
    const sorts = fakeSorts([steps(3, 3, 3, 3), steps(4, 4, 4)]);
    const race = raceOf(sorts, 2);
    race.setMode("comparisons");
    race.fine = true; // the clock moves on one comparison a tick
    for (let tick = 0; tick < 3; ++tick) {
      race.tick(false);
    }
    // Clock 3: the first took a step at clock 1 (0 < 1) and stands at 3, not below 3.
    assert.equal(race.clock, 3);
    assert.deepEqual(sorts.taken, [1, 1]);
    race.tick(false);
    assert.equal(race.clock, 4);
    assert.deepEqual(sorts.taken, [2, 1], "3 < 4 steps; 4 is not below 4");
  });

  test("a tick in which every sort is ahead of the clock moves only the clock, and comes back without one", () => {
    const sorts = fakeSorts([steps(5), steps(5)]);
    const race = raceOf(sorts, 2);
    race.setMode("comparisons");
    race.fine = true;
    assert.equal(race.tick(false), true);
    assert.equal(race.ticks, 1);
    assert.equal(race.tick(false), false, "both finished");
    assert.equal(race.clock, 1, "a tick that moved nothing gives its clock back");
    const stepped = raceOf(fakeSorts([steps(5, 5), steps(5, 5)]), 2);
    stepped.setMode("comparisons");
    stepped.fine = true;
    stepped.tick(false);
    assert.equal(stepped.tick(false), true, "the clock alone moves on to 2");
    assert.equal(stepped.ticks, 1, "and no tick is counted");
    assert.equal(stepped.tick(true), true);
    assert.equal(stepped.clock, 6, "a single step moves the clock on until a sort moves");
    assert.equal(stepped.ticks, 2);
  });

  test("Back goes to the position and the clock before the last tick, and restart to the start", () => {
    const sorts = fakeSorts([steps(2, 2, 2), steps(3, 3)]);
    const race = raceOf(sorts, 2);
    race.setMode("comparisons");
    race.fine = true;
    race.tick(false);
    race.tick(false);
    race.tick(false);
    const clock = race.clock;
    const taken = [...sorts.taken];
    race.tick(false);
    assert.deepEqual(
      race.back(),
      taken.map((stepsTaken, sort) => ({
        steps: stepsTaken,
        comparisons: sorts.counts(sort).comparisons,
      })),
    );
    assert.equal(race.clock, clock);
    assert.deepEqual(sorts.taken, taken);
    sorts.taken.fill(0);
    race.restart(2);
    assert.equal(race.clock, 0);
    assert.equal(race.ticks, 0);
    assert.equal(race.back(), null);
    assert.deepEqual(race.finishes, [null, null]);
  });

  test("by writes, the places follow the writes each sort made, not the tick it finished in", () => {
    // The first finishes first, its last step taking it from 10 writes to 60 while the clock is
    // at 11; the second finishes later with 50.
    const sorts = fakeSorts([
      [
        { comparisons: 1, writes: 10 },
        { comparisons: 1, writes: 50 },
      ],
      [
        { comparisons: 1, writes: 30 },
        { comparisons: 1, writes: 20 },
      ],
    ]);
    const race = raceOf(sorts, 2);
    race.setMode("writes");
    race.fine = true;
    while (!race.isFinished(0)) {
      race.tick(true);
    }
    assert.equal(race.isFinished(1), false);
    assert.equal(race.placeOf(0), null, "not settled while the second has written no more");
    while (race.tick(true)) {
      // to the end
    }
    assert.deepEqual([race.placeOf(0), race.placeOf(1)], ["2nd", "1st"]);
    assert.deepEqual(race.finishOrder(), [1, 0]);
    race.setMode("steps");
    assert.equal(race.placeOf(0), "1st", "by steps, the tick it finished in counts");
  });

  test("by comparisons, a sort that finishes level with another shares its place", () => {
    // The first finishes with 4 comparisons; the second has made 4 by then, and finishes with a
    // step that makes none.
    const sorts = fakeSorts([steps(2, 2), steps(4, 0)]);
    const race = raceOf(sorts, 2);
    race.setMode("comparisons");
    race.fine = true;
    while (!race.isFinished(0)) {
      race.tick(true);
    }
    assert.deepEqual([race.isFinished(1), race.measureOf(1)], [false, 4]);
    assert.equal(race.placeOf(0), null, "the second, level so far, may still finish level");
    while (race.tick(true)) {
      // to the end
    }
    assert.deepEqual([race.placeOf(0), race.placeOf(1)], ["1st", "1st"]);
  });

  test("a tick is taken in parts that fit each slice, and ends as a whole tick does", () => {
    const sorts = fakeSorts([steps(1, 1, 1), steps(1, 1, 1)]);
    let clock = 0;
    // Each step takes a slice's time.
    const slow = {
      ...sorts,
      step: (sort) => {
        clock += sliceMilliseconds;
        return sorts.step(sort);
      },
    };
    const race = raceOf(slow);
    assert.equal(race.tick(false, new Slice(() => clock)), "more", "a step, then the slice's end");
    assert.equal(race.midTick, true);
    assert.deepEqual(sorts.taken, [1, 0]);
    assert.equal(race.tick(false), true);
    assert.deepEqual(sorts.taken, [1, 1]);
    assert.equal(race.ticks, 1);
    assert.equal(race.midTick, false);
  });

  test("a change of mode goes on from the slowest unfinished sort's count", () => {
    const sorts = fakeSorts([steps(2, 2, 2), steps(7)]);
    const race = raceOf(sorts, 2);
    race.tick(false);
    race.setMode("writes");
    assert.equal(race.clock, 4, "the first has written 4; the second has finished");
  });
});

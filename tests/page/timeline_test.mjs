// The way to a tick of the race, apart from the module: on from where the race stands, from its
// start where the tick lies behind it, to a target that changes on the way, and short of it where
// the race ends first.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { seekWork } from "../../visualize/page/timeline.js";
import { runWhole } from "../../visualize/page/work.js";

// A race of ticks, each a part of one element step, that ends after last ticks.
function raceOf(last, at = 0) {
  const race = {
    ticks: at,
    midTick: false,
    restarts: 0,
    *wholeTickWork() {
      if (race.ticks === last) {
        return false;
      }
      yield 1;
      ++race.ticks;
      return true;
    },
  };
  return race;
}

const restartOf = (race) => () => {
  race.ticks = 0;
  ++race.restarts;
};

describe("the timeline", () => {
  test("a tick ahead is reached from where the race stands, one behind from its start", () => {
    const cases = [
      { at: 3, target: 7, reached: 7, restarts: 0 },
      { at: 7, target: 2, reached: 2, restarts: 1 },
      { at: 4, target: 4, reached: 4, restarts: 0 },
      { at: 0, target: 50, reached: 10, restarts: 0 },
    ];
    for (const { at, target, reached, restarts } of cases) {
      const race = raceOf(10, at);
      assert.equal(
        runWhole(seekWork(race, () => target, restartOf(race))),
        reached,
        `${at} to ${target}`,
      );
      assert.equal(race.ticks, reached);
      assert.equal(race.restarts, restarts, `${at} to ${target}: restarts`);
    }
  });

  test("a target that changes on the way is the one reached", () => {
    const race = raceOf(20, 0);
    let target = 9;
    const work = seekWork(race, () => target, restartOf(race));
    for (let part = 0; part < 4; ++part) {
      work.next();
    }
    target = 2;
    assert.equal(runWhole(work), 2);
    assert.equal(race.restarts, 1, "behind where it had got to: from the start again");
  });
});

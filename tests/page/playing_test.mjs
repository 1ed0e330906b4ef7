// Playing frame by frame: the ticks due by a frame, the part of a tick carried to the next, and the
// slice of a frame that ticks may take.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { Player, dueTicks, speeds } from "../../visualize/page/playing.js";
import { sliceMilliseconds } from "../../visualize/page/work.js";

describe("playing", () => {
  test("dueTicks: the time's ticks at the rate with what was carried, at most a second's", () => {
    assert.equal(dueTicks(10, 0, 250), 2.5);
    assert.equal(dueTicks(10, 0.5, 50), 1);
    assert.equal(dueTicks(2, 1, 5000), 2, "at most a second's worth");
    assert.equal(dueTicks(Infinity, 0, 0), Infinity);
    assert.equal(speeds.at(-1), Infinity);
  });

  test("a frame takes the whole ticks due and carries the part of one to the next", () => {
    let clock = 0;
    let ticks = 0;
    const player = new Player({
      takeTick: () => ++ticks > 0,
      rate: () => 10,
      onFrame: () => {},
      now: () => clock,
      nextFrame: () => {},
    });
    player.play();
    assert.equal(player.carry, 1, "the first frame takes a tick at once");
    clock = 150;
    assert.equal(player.takeDueTicks(150), 2, "1 carried and 1.5 due: two whole ticks");
    assert.equal(player.carry, 0.5);
    assert.equal(player.takeDueTicks(200), 1, "0.5 and 0.5");
    assert.equal(player.carry, 0);
  });

  test("only a frame that takes a tick, or a part of one, is drawn", () => {
    let clock = 0;
    let drawn = 0;
    const frames = [];
    const player = new Player({
      takeTick: () => true,
      rate: () => 2,
      onFrame: () => ++drawn,
      now: () => clock,
      nextFrame: (callback) => frames.push(callback),
    });
    player.play();
    for (clock = 0; clock < 900; clock += 1000 / 60) {
      frames.shift()(clock);
    }
    assert.equal(drawn, 2, "the tick taken at once and the one due half a second later");
    player.pause();
    frames.shift()(clock);
    assert.equal(drawn, 2, "a paused player draws nothing");
  });

  test("the ticks stop where the race ends, and where the frame's slice is spent", () => {
    let left = 3;
    const ended = new Player({
      takeTick: () => left-- > 0,
      rate: () => Infinity,
      onFrame: () => {},
      now: () => 0,
      nextFrame: () => {},
    });
    ended.play();
    assert.equal(ended.takeDueTicks(0), 3);
    assert.equal(ended.playing, false);
    let clock = 0;
    const slow = new Player({
      takeTick: () => {
        clock += sliceMilliseconds / 2;
        return true;
      },
      rate: () => Infinity,
      onFrame: () => {},
      now: () => clock,
      nextFrame: () => {},
    });
    slow.play();
    assert.equal(slow.takeDueTicks(0), 2, "two ticks of half a slice each");
    assert.equal(slow.playing, true);
  });

  test("a tick longer than the slice stops at the slice's end and goes on in the next frame", () => {
    let clock = 0;
    let parts = 0;
    const deadlines = [];
    const long = new Player({
      takeTick: (slice) => {
        deadlines.push(slice.deadline);
        clock = slice.deadline;
        return ++parts % 3 === 0 ? true : "more";
      },
      rate: () => 1,
      onFrame: () => {},
      now: () => clock,
      nextFrame: () => {},
    });
    long.play();
    assert.equal(long.takeDueTicks(0), 0, "a part of the tick, and no tick finished");
    assert.equal(long.carry, 1, "the tick is still due");
    assert.equal(long.takeDueTicks(clock), 0);
    assert.equal(long.takeDueTicks(clock), 1, "its third part ends it");
    assert.ok(deadlines.every((deadline, i) => i === 0 || deadline > deadlines[i - 1]));
    assert.equal(long.playing, true);
  });
});

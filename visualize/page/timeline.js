// The race's timeline: how many ticks the race takes in all, found by a race played ahead on the
// same input, and the way to any tick of it, each taken a part a frame.
import { Race } from "./race.js";
import { inSlices } from "./work.js";

// The ticks of the whole race on the input the module holds, by mode, taking fine steps or not,
// on count values; null where stillWanted() says it was called off meanwhile. pacing, where given,
// is the clock and the frames of inSlices.
export async function ticksInAll(sorts, { mode, fine, count }, stillWanted, pacing = undefined) {
  sorts.startAhead();
  const ahead = new Race(
    sorts,
    sorts.catalogue.sorts.map((_, sort) => sorts.aheadStepper(sort)),
  );
  ahead.mode = mode;
  ahead.fine = fine;
  ahead.restart(count);
  function* toTheEnd() {
    while (stillWanted() && (yield* ahead.wholeTickWork(true))) {
      // every tick moves a sort, as Step's does
    }
  }
  await inSlices(toTheEnd(), () => {}, pacing);
  return stillWanted() ? ahead.ticks : null;
}

// Takes the race on from where it stands to tick target() (which may change meanwhile), by single
// steps as Step takes them; restart() starts the race again where the target lies behind it.
// Returns the tick reached, which is short of the target where the race ends first.
export function* seekWork(race, target, restart) {
  for (;;) {
    const wanted = target();
    if (wanted < race.ticks) {
      restart();
    }
    if (race.ticks === wanted && !race.midTick) {
      return race.ticks;
    }
    if (!(yield* race.wholeTickWork(true))) {
      return race.ticks;
    }
  }
}

// A race of sorts on the module's steppers, for the main race and for each column of the grid: its
// ticks, its clock of comparisons or writes, each sort's finish and place, and the history that
// Back goes back through. A tick by steps takes one step of every unfinished sort; a tick by
// comparisons or by writes moves the clock on and lets every sort take steps until it has made
// that many. A step is a whole pass, merge or split, or, where the race takes fine steps, one
// comparison of the step's textbook form. A tick or a Back can be long (a race by writes on equal
// values takes every pass of bubbleSort in one tick): each is work that yields the element steps
// of each part it takes (see work.js), so that it can be taken in slices.
import { elementStepsPerCall, runInSlice, runWhole } from "./work.js";

export const modes = ["steps", "comparisons", "writes"];

// What the clock moves on in a tick of a race by comparisons or by writes on count values: one,
// a fine step at a time; else enough for mergeSort, which makes about n lg n comparisons and
// 2n lg n writes, to take about sixty ticks.
export function measurePerTick(mode, count, fine) {
  const perComparison = mode === "writes" ? 2 : 1;
  return fine ? 1 : Math.max(1, Math.round((perComparison * count * Math.log2(count)) / 60));
}

export function ordinal(place) {
  const teens = place % 100 >= 11 && place % 100 <= 13;
  return `${place}${teens ? "th" : ({ 1: "st", 2: "nd", 3: "rd" }[place % 10] ?? "th")}`;
}

// The place of a sort whose finish is reached at mark, among the marks of all (null for one not
// finished): one more than those that finished earlier, so that sorts finishing at the same mark
// share it.
export const placeAt = (mark, marks) =>
  ordinal(1 + marks.filter((other) => other !== null && other < mark).length);

export class Race {
  // sorts: the module's sorts; steppers: the stepper of each sort in this race; replay, where
  // given, starts sort s again (replay.restart(s)) and takes it on towards a position
  // (replay.part(s, position, fine), true once there), which Back needs.
  constructor(sorts, steppers, replay = null) {
    this.sorts = sorts;
    this.steppers = steppers;
    this.replay = replay;
    this.mode = "steps";
    this.fine = false;
    this.count = 0;
    this.clock = 0;
    this.history = [];
    this.lastTickFine = false;
    this.finishes = steppers.map(() => null);
    // A tick or a Back under way, taken in parts.
    this.pending = null;
    // Called after each step a sort takes, with the sort's index.
    this.onStep = () => {};
  }

  get ticks() {
    return this.history.length;
  }

  get indices() {
    return this.steppers.map((_, index) => index);
  }

  countsOf(index) {
    return this.sorts.counts(this.steppers[index]);
  }

  stateOf(index) {
    return this.sorts.state(this.steppers[index]);
  }

  isFinished(index) {
    return this.stateOf(index).finished === 1;
  }

  allFinished() {
    return this.indices.every((index) => this.isFinished(index));
  }

  unfinished() {
    return this.indices.filter((index) => !this.isFinished(index));
  }

  // The count a race by comparisons or by writes runs its clock on.
  get measure() {
    return this.mode === "writes" ? "writes" : "comparisons";
  }

  measureOf(index) {
    return this.countsOf(index)[this.measure];
  }

  elementStepsOf(index) {
    return this.sorts.elementSteps(this.steppers[index]);
  }

  // Begins again on steppers just started on an input of count values.
  restart(count) {
    this.count = count;
    this.clock = 0;
    this.history = [];
    this.lastTickFine = false;
    this.pending = null;
    this.finishes = this.steppers.map(() => null);
    this.noteFinishes();
  }

  // A race by comparisons or by writes goes on from the sort that has made the fewest.
  setClockToSlowest() {
    const unfinished = this.unfinished();
    this.clock =
      unfinished.length === 0 ? 0 : Math.min(...unfinished.map((index) => this.measureOf(index)));
  }

  setMode(mode) {
    this.mode = mode;
    this.setClockToSlowest();
  }

  // Takes the sort's next step; says whether it moved, and keeps in lastElementSteps what it took.
  advance(index) {
    const stepper = this.steppers[index];
    const before = this.elementStepsOf(index);
    const moved = this.fine ? this.sorts.fineStep(stepper) : this.sorts.step(stepper);
    this.lastElementSteps = this.elementStepsOf(index) - before;
    if (moved) {
      this.onStep(index);
    }
    return moved;
  }

  // A tick, yielding each step's element steps; returns whether the race goes on. A tick by comparisons or
  // by writes in which every sort is still ahead of the clock moves only the clock, unless
  // untilMoved asks for the clock to go on until a sort moves, as a single step does.
  *tickWork(untilMoved) {
    const before = this.indices.map((index) => {
      const { steps, comparisons } = this.countsOf(index);
      return { steps, comparisons };
    });
    const clockBefore = this.clock;
    let moved = false;
    if (this.mode === "steps") {
      for (const index of this.indices) {
        moved = this.advance(index) || moved;
        yield this.lastElementSteps;
      }
    } else {
      const unfinished = this.unfinished();
      do {
        this.clock += measurePerTick(this.mode, this.count, this.fine);
        for (const index of unfinished) {
          while (this.measureOf(index) < this.clock && this.advance(index)) {
            moved = true;
            yield this.lastElementSteps;
          }
        }
      } while (untilMoved && !moved && unfinished.length > 0);
    }
    if (moved) {
      // How the position before the tick was reached, which Back needs to reach it again.
      this.history.push({ before, clock: clockBefore, mode: this.mode, fine: this.lastTickFine });
      this.lastTickFine = this.fine;
      this.noteFinishes();
      return true;
    }
    if (this.mode !== "steps" && !untilMoved && this.unfinished().length > 0) {
      return true;
    }
    this.clock = clockBefore;
    return false;
  }

  // Undoes the last tick by replaying each sort from its start, yielding each part's element
  // steps; returns
  // the positions it went back to, or null where there was no tick to undo.
  *backWork() {
    const last = this.history.at(-1);
    if (last === undefined || this.replay === null) {
      return null;
    }
    for (const [index, position] of last.before.entries()) {
      this.replay.restart(index);
      for (;;) {
        const before = this.elementStepsOf(index);
        const there = this.replay.part(index, position, last.fine, elementStepsPerCall);
        if (there) {
          break;
        }
        yield this.elementStepsOf(index) - before;
      }
    }
    this.history.pop();
    this.lastTickFine = last.fine;
    // A clock kept in the other mode's measure starts again from the slowest sort.
    if (last.mode === this.mode) {
      this.clock = last.clock;
    } else {
      this.setClockToSlowest();
    }
    this.noteFinishes();
    return last.before;
  }

  // Takes a tick, or the part of one that fits the slice (see work.js) where one is given: returns
  // "more" where the tick is not over yet, to go on at the next call, else whether the race goes
  // on.
  tick(untilMoved, slice = null) {
    this.pending ??= this.tickWork(untilMoved);
    const { done, value } =
      slice === null
        ? { done: true, value: runWhole(this.pending) }
        : runInSlice(this.pending, slice);
    if (!done) {
      return "more";
    }
    this.pending = null;
    return value;
  }

  // A tick to its end: the one part taken, or a new one; returns whether the race goes on.
  *wholeTickWork(untilMoved) {
    this.pending ??= this.tickWork(untilMoved);
    const goesOn = yield* this.pending;
    this.pending = null;
    return goesOn;
  }

  // Whether a tick is part taken.
  get midTick() {
    return this.pending !== null;
  }

  // Back at once, for a race whose replays are short: see backWork.
  back() {
    return runWhole(this.backWork());
  }

  // Keeps each sort's finish, with the tick it finished in, for as long as it stays finished.
  noteFinishes() {
    this.indices.forEach((index) => {
      if (!this.isFinished(index)) {
        this.finishes[index] = null;
      } else if (this.finishes[index] === null) {
        this.finishes[index] = { ...this.countsOf(index), tick: this.ticks };
      }
    });
  }

  // Where a finish stands in the race's own count: by steps, the tick it came in; by comparisons
  // or by writes, how many the sort made in all, however the ticks fell.
  markOf(index) {
    const finish = this.finishes[index];
    return finish === null ? null : this.mode === "steps" ? finish.tick : finish[this.measure];
  }

  // The place of a finished sort, or null while it is not settled: in a race by comparisons or
  // by writes, a sort still running that has made no more than the finished one may still finish
  // level with it or ahead.
  placeOf(index) {
    const mark = this.markOf(index);
    if (mark === null) {
      return null;
    }
    if (this.mode !== "steps" && this.unfinished().some((other) => this.measureOf(other) <= mark)) {
      return null;
    }
    return placeAt(
      mark,
      this.indices.map((other) => this.markOf(other)),
    );
  }

  // The finished sorts in the order of the race's count, those not finished left out.
  finishOrder() {
    return this.indices
      .filter((index) => this.finishes[index] !== null)
      .sort((a, b) => this.markOf(a) - this.markOf(b));
  }
}

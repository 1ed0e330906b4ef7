// A race of sorts on the module's steppers, for the main race and for each column of the grid: its
// ticks, its clock of comparisons or writes, each sort's finish and place, and the history that
// Back goes back through. A tick by steps takes one step of every unfinished sort; a tick by
// comparisons or by writes moves the clock on and lets every sort take steps until it has made
// that many. A step is a whole pass, merge or split, or, where the race takes fine steps, one
// comparison of the step's textbook form.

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

// The place of a sort that finished in a tick, among the finish ticks of all (null for one not
// finished): one more than those that finished earlier, so that sorts finishing in the same tick
// share it.
export const placeAt = (tick, finishTicks) =>
  ordinal(1 + finishTicks.filter((other) => other !== null && other < tick).length);

export class Race {
  // sorts: the module's sorts; steppers: the stepper of each sort in this race; replay, where
  // given, starts sort s again and takes it to a position, which Back needs.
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

  // What a race by comparisons or by writes runs its clock on.
  measureOf(index) {
    return this.countsOf(index)[this.mode === "writes" ? "writes" : "comparisons"];
  }

  // Begins again on steppers just started on an input of count values.
  restart(count) {
    this.count = count;
    this.clock = 0;
    this.history = [];
    this.lastTickFine = false;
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

  advance(index) {
    const stepper = this.steppers[index];
    const moved = this.fine ? this.sorts.fineStep(stepper) : this.sorts.step(stepper);
    if (moved) {
      this.onStep(index);
    }
    return moved;
  }

  // Moves the race on by one tick; returns whether it goes on. A tick by comparisons or by writes
  // in which every sort is still ahead of the clock moves only the clock, unless untilMoved asks
  // for the clock to go on until a sort moves, as a single step does.
  tick(untilMoved) {
    const before = this.indices.map((index) => {
      const { steps, comparisons } = this.countsOf(index);
      return { steps, comparisons };
    });
    const clockBefore = this.clock;
    let moved = false;
    if (this.mode === "steps") {
      for (const index of this.indices) {
        moved = this.advance(index) || moved;
      }
    } else {
      const unfinished = this.unfinished();
      do {
        this.clock += measurePerTick(this.mode, this.count, this.fine);
        for (const index of unfinished) {
          while (this.measureOf(index) < this.clock && this.advance(index)) {
            moved = true;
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

  // Undoes the last tick by replaying each sort from its start; returns the positions it went back
  // to, or null where there was no tick to undo.
  back() {
    const last = this.history.pop();
    if (last === undefined || this.replay === null) {
      return null;
    }
    last.before.forEach((position, index) => this.replay(index, position, last.fine));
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

  placeOf(index) {
    return placeAt(
      this.finishes[index].tick,
      this.finishes.map((finish) => finish?.tick ?? null),
    );
  }

  // The sorts in the order they finished, those not finished left out.
  finishOrder() {
    return this.indices
      .filter((index) => this.finishes[index] !== null)
      .sort((a, b) => this.finishes[a].tick - this.finishes[b].tick);
  }
}

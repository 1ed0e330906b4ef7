// Long work on the page, taken in slices so that no frame waits long on it. Work is a generator
// that yields the element steps (comparisons and writes of elements, as the module counts them)
// of each part it has just taken. A slice takes parts while it has taken fewer than
// elementStepsPerSlice and its time is not up, so the part that reaches either limit is its last:
// the count bounds what a frame asks of the module on any machine, the time what a slow machine
// spends on it.

// 8 million is more than the steppers took in a slice's time on the fastest processor they were
// measured on (about 6 million on a Zen 5), so that the time ends a slice there as it always has,
// and far fewer than the longest tick, every pass of bubbleSort on 10000 values (50 million).
export const elementStepsPerSlice = 8_000_000;
export const sliceMilliseconds = 8;

// The budget of one call into the module that takes many steps (a replay's part, a count's part):
// it takes steps until it has made this many element steps, and the step that reaches it whole.
export const elementStepsPerCall = elementStepsPerSlice / 8;

export class Slice {
  constructor(now = () => performance.now()) {
    this.now = now;
    this.deadline = now() + sliceMilliseconds;
    this.elementSteps = 0;
  }

  hasRoom() {
    return this.elementSteps < elementStepsPerSlice && this.now() < this.deadline;
  }

  took(elementSteps) {
    this.elementSteps += elementSteps;
  }
}

export const nextFrame = () =>
  new Promise((resolve) => {
    // A page in the background gets no frames: a timer goes on with its work there.
    if (document.hidden) {
      setTimeout(resolve, 0);
    } else {
      window.requestAnimationFrame(() => resolve());
    }
  });

// Goes on with work while the slice has room, until work returns: returns { done, value }, value
// being what work returned where it is done.
export function runInSlice(work, slice) {
  while (slice.hasRoom()) {
    const { done, value } = work.next();
    if (done) {
      return { done, value };
    }
    slice.took(value);
  }
  return { done: false, value: undefined };
}

// Runs work to its end; returns what it returns.
export function runWhole(work) {
  for (;;) {
    const { done, value } = work.next();
    if (done) {
      return value;
    }
  }
}

// Runs work in slices, one a frame, until it returns; afterSlice runs after each slice but the
// last. Resolves to what work returns. now and frame are the page's clock and its frames, given
// apart for the tests.
export async function inSlices(
  work,
  afterSlice = () => {},
  { now = () => performance.now(), frame = nextFrame } = {},
) {
  for (;;) {
    const { done, value } = runInSlice(work, new Slice(now));
    if (done) {
      return value;
    }
    afterSlice();
    await frame();
  }
}

// Counts the sort's whole sort of the sample in slices (see work.js), and gives its counts; null
// where stillWanted() says it was called off meanwhile. pacing, where given, is the clock and the
// frames of inSlices.
export function countSample(sorts, sort, stillWanted, pacing = undefined) {
  const stepper = sorts.startSample(sort);
  function* wholeSort() {
    while (stillWanted()) {
      const before = sorts.elementSteps(stepper);
      if (sorts.stepMany(stepper, elementStepsPerCall)) {
        return sorts.counts(stepper);
      }
      yield sorts.elementSteps(stepper) - before;
    }
    return null;
  }
  return inSlices(wholeSort(), () => {}, pacing);
}

// Runs jobs one after another, each an async function, in the order they come; onBusy(busy) is
// told when the queue starts and stops being busy.
export class Queue {
  constructor(onBusy = () => {}) {
    this.last = Promise.resolve();
    this.waiting = 0;
    this.onBusy = onBusy;
  }

  // A job that fails is reported as an uncaught error, and the jobs after it still run.
  add(job) {
    if (++this.waiting === 1) {
      this.onBusy(true);
    }
    const done = this.last.then(job).finally(() => {
      if (--this.waiting === 0) {
        this.onBusy(false);
      }
    });
    this.last = done.catch((error) =>
      setTimeout(() => {
        throw error;
      }),
    );
    return done;
  }
}

// Long work on the page, taken in parts so that no frame waits long on it: the next animation
// frame, and the running of a generator in slices of a frame each.

export const sliceMilliseconds = 12;

export const nextFrame = () =>
  new Promise((resolve) => {
    // A page in the background gets no frames: a timer goes on with its work there.
    if (document.hidden) {
      setTimeout(resolve, 0);
    } else {
      window.requestAnimationFrame(() => resolve());
    }
  });

// Runs work, a generator that yields between short parts, for sliceMilliseconds a frame until it
// returns; afterSlice runs after each slice but the last. Resolves to what work returns.
export async function inSlices(work, afterSlice = () => {}) {
  for (;;) {
    const deadline = performance.now() + sliceMilliseconds;
    for (;;) {
      const { done, value } = work.next();
      if (done) {
        return value;
      }
      if (performance.now() >= deadline) {
        break;
      }
    }
    afterSlice();
    await nextFrame();
  }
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

  get busy() {
    return this.waiting > 0;
  }
}

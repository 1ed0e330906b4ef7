// Playing a race, or the grid, frame by frame at the race's speed: the ticks due by each frame,
// with the part of a tick not yet due carried to the next, taken in one slice a frame (see
// work.js); a tick longer than the slice goes on in the frames after.
import { Slice } from "./work.js";

export const speeds = [1, 2, 5, 10, 20, 60, 120, 300, 1000, Infinity]; // ticks a second

// The ticks due by a frame that comes elapsed milliseconds after the last, at rate ticks a
// second, with carry of a tick due from before: at most a second's worth, and every one there is
// at an endless rate.
export function dueTicks(rate, carry, elapsedMilliseconds) {
  return rate === Infinity ? Infinity : Math.min(rate, carry + (elapsedMilliseconds / 1000) * rate);
}

export class Player {
  // takeTick(slice) takes a tick, or its part that fits the slice, and says whether the race goes
  // on, or "more" where the tick goes on at the next call; rate gives the ticks a second; onFrame
  // draws after each frame that took a tick or a part of one; now and nextFrame are the page's
  // clock and its frames, given apart for the tests.
  constructor({
    takeTick,
    rate,
    onFrame,
    now = () => performance.now(),
    nextFrame = (callback) => window.requestAnimationFrame(callback),
  }) {
    Object.assign(this, { takeTick, rate, onFrame, now, nextFrame });
    this.playing = false;
    this.carry = 0;
    this.lastFrame = 0;
  }

  // Its first frame takes a tick at once.
  play() {
    this.playing = true;
    this.carry = 1;
    this.lastFrame = this.now();
    this.nextFrame((time) => this.frame(time));
  }

  pause() {
    this.playing = false;
  }

  // Takes the ticks due by time, in one slice; stops playing once takeTick says the race is over.
  // Returns how many it finished.
  takeDueTicks(time) {
    const rate = this.rate();
    const due = dueTicks(rate, this.carry, time - this.lastFrame);
    this.lastFrame = time;
    const slice = new Slice(this.now);
    let ticks = 0;
    this.moved = false;
    while (ticks + 1 <= due && slice.hasRoom()) {
      this.moved = true;
      const goesOn = this.takeTick(slice);
      if (goesOn === "more") {
        break;
      }
      if (!goesOn) {
        this.playing = false;
        break;
      }
      ++ticks;
    }
    this.carry = rate === Infinity ? 0 : due - ticks;
    return ticks;
  }

  frame(time) {
    if (!this.playing) {
      return;
    }
    this.takeDueTicks(time);
    // A frame in which no tick was due finds the race as the last one drew it.
    if (this.moved || !this.playing) {
      this.onFrame();
    }
    if (this.playing) {
      this.nextFrame((later) => this.frame(later));
    }
  }
}

// No frame of the page waits long on the sorts: between one frame and the next, the page hands the
// module no more than a few slices of element steps (see work.js), also where one tick takes
// every pass of bubbleSort, as a race by writes on equal values does. Counted, not timed: the
// page's calls into the module are wrapped before it loads, each counted by the comparisons and
// writes it made, and a frame callback registered first in every frame starts each frame's count.
// How long the frames take is measured by benchmarks/page_frames.mjs.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { elementStepsPerCall, elementStepsPerSlice } from "../../visualize/page/work.js";
import { allFinished, open } from "./race_page.mjs";

const size = 10000;
// A whole step on 10000 values makes fewer than 3 element steps an element.
const largestStep = 3 * size;
// A slice stops at the first part that reaches its bound, and a part is a step or one call of a
// budget of its own.
const largestSlice = elementStepsPerSlice + elementStepsPerCall + largestStep;
// The slices of one frame at most: the race playing, the timeline's count of its ticks, and one
// job of Step, Back or a change, each a slice a frame.
const slicesAtOnce = 3;

// Before the page loads: wraps each export that takes steps, and counts per frame.
function countTheModulesWork() {
  const instantiate = WebAssembly.instantiate;
  window.moduleWork = { frames: [0], largestCall: 0, calls: 0 };
  const work = window.moduleWork;
  const countFrames = () => {
    work.frames.push(0);
    window.requestAnimationFrame(countFrames);
  };
  window.requestAnimationFrame(countFrames);
  WebAssembly.instantiate = async (...given) => {
    const instance = await instantiate(...given);
    const exports = instance.exports;
    const text = (pointer) => {
      const bytes = new Uint8Array(exports.memory.buffer, pointer);
      return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
    };
    let counts = null;
    const elementSteps = (stepper) => {
      counts ??= JSON.parse(text(exports.raceCatalogue())).counts;
      const values = new Float64Array(
        exports.memory.buffer,
        exports.raceCounts(stepper),
        counts.length,
      );
      return values[counts.indexOf("comparisons")] + values[counts.indexOf("writes")];
    };
    const wrapped = { ...exports };
    for (const name of ["raceStep", "raceFineStep", "raceStepMany", "raceReplayPart"]) {
      wrapped[name] = (stepper, ...rest) => {
        const before = elementSteps(stepper);
        const result = exports[name](stepper, ...rest);
        const made = elementSteps(stepper) - before;
        work.frames[work.frames.length - 1] += made;
        work.largestCall = Math.max(work.largestCall, made);
        ++work.calls;
        return result;
      };
    }
    return { exports: wrapped };
  };
}

const idle = (page) =>
  page.waitForFunction(() => document.documentElement.dataset.busy !== "yes", { polling: 50 });

describe("responsiveness", () => {
  test("a race by writes on 10000 equal values, Back and Step: a few slices a frame", async () => {
    const page = await open(`#input=all-equal&size=${size}&mode=writes&speed=9`, undefined, {
      before: (opening) => opening.evaluateOnNewDocument(countTheModulesWork),
    });
    await page.click("#play");
    await page.waitForFunction(allFinished, { timeout: 120000, polling: 100 });
    await page.click("#back");
    await idle(page);
    await page.click("#step");
    await idle(page);
    const { frames, largestCall, calls } = await page.evaluate(() => window.moduleWork);
    // The first tick alone, every pass of bubbleSort, is 10000 * 9999 / 2 comparisons.
    const wholeRace = frames.reduce((sum, frame) => sum + frame, 0);
    assert.ok(wholeRace >= (size * (size - 1)) / 2, `the calls counted ${wholeRace} in all`);
    assert.ok(calls > 0);
    assert.ok(largestCall <= elementStepsPerCall + largestStep, `a call of ${largestCall}`);
    const heaviest = Math.max(...frames);
    assert.ok(
      heaviest <= slicesAtOnce * largestSlice,
      `a frame in which the module took ${heaviest} element steps`,
    );
    page.checkClean();
    await page.close();
  });
});

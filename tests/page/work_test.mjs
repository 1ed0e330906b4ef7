// The page's queue of jobs: one after another in the order they came, told when it starts and
// stops being busy, and going on after a job that fails.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { Queue } from "../../visualize/page/work.js";

const timer = globalThis.setTimeout;
const later = () => new Promise((resolve) => timer(resolve, 1));

describe("the queue of jobs", () => {
  test("runs each job after the last has ended, and says when it is busy", async () => {
    const busy = [];
    const done = [];
    const queue = new Queue((isBusy) => busy.push(isBusy));
    const job = (name) => async () => {
      done.push(`${name} begins`);
      await later();
      done.push(`${name} ends`);
    };
    const first = queue.add(job("first"));
    const second = queue.add(job("second"));
    assert.deepEqual(busy, [true], "busy from the first job on");
    await Promise.all([first, second]);
    assert.deepEqual(done, ["first begins", "first ends", "second begins", "second ends"]);
    assert.deepEqual(busy, [true, false], "idle once both have ended, and not before");
    await queue.add(job("third"));
    assert.deepEqual(busy, [true, false, true, false]);
  });

  test("a job that fails is reported, and the jobs after it still run", async () => {
    // The queue reports a failure by throwing it from a timer of its own, as an uncaught error.
    const timers = [];
    globalThis.setTimeout = (callback) => timers.push(callback);
    try {
      const queue = new Queue();
      const failed = queue.add(async () => {
        throw new Error("the job failed");
      });
      const ran = [];
      const after = queue.add(async () => ran.push("after"));
      await assert.rejects(failed, /the job failed/);
      await after;
      assert.deepEqual(ran, ["after"]);
      assert.equal(timers.length, 1);
      assert.throws(timers[0], /the job failed/);
    } finally {
      globalThis.setTimeout = timer;
    }
  });
});

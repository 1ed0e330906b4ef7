// No frame of the page waits long on the sorts: a tick, a step, Back and the chart's counting are
// taken in parts, also where one tick takes every pass of bubbleSort, as a race by writes does on
// equal values. Chromium's trace gives each task of the page's main thread the time its scripts
// took on the processor: over 50 ms keeps the page from its frames, and the test allows twice that.
// The processor's time of the scripts alone is what the page's work takes, which a machine loaded
// by other tests stretches far less than the clock's, and than the browser's own work in a frame.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { allFinished, open } from "./race_page.mjs";

const longestAllowed = 100;
const scriptEvents = new Set(["FunctionCall", "RunMicrotasks", "TimerFire", "EvaluateScript"]);

// Traces the page from now; the function returned stops the trace and gives each task of the
// page's main thread as { start, scripts }: when it began and its scripts' time on the
// processor, in milliseconds.
async function watchTasks(page) {
  await page.tracing.start({
    categories: [
      "__metadata",
      "toplevel",
      "devtools.timeline",
      "disabled-by-default-devtools.timeline",
    ],
  });
  return async () => {
    const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
    const mainThreads = new Set(
      trace.traceEvents
        .filter((event) => event.name === "thread_name" && event.args.name === "CrRendererMain")
        .map((event) => `${event.pid}:${event.tid}`),
    );
    const events = trace.traceEvents.filter(
      (event) => event.ph === "X" && mainThreads.has(`${event.pid}:${event.tid}`),
    );
    const tasks = events.filter((event) => event.name === "RunTask");
    const scripts = events.filter((event) => scriptEvents.has(event.name));
    const within = (outer, inner) =>
      inner !== outer && inner.ts >= outer.ts && inner.ts + inner.dur <= outer.ts + outer.dur;
    return tasks.map((task) => {
      const inTask = scripts.filter((script) => within(task, script));
      const outermost = inTask.filter((script) => !inTask.some((other) => within(other, script)));
      const scriptTime = outermost.reduce((sum, script) => sum + script.tdur, 0);
      return {
        start: Math.round((task.ts - tasks[0].ts) / 1000),
        scripts: Math.round(scriptTime / 1000),
      };
    });
  };
}

const idle = (page) =>
  page.waitForFunction(() => document.documentElement.dataset.busy !== "yes", { polling: 50 });

describe("responsiveness", () => {
  test("a race by writes on 10000 equal values, Back and Step: no long frame", async () => {
    const page = await open("#input=all-equal&size=10000&mode=writes&speed=9");
    const tasks = await watchTasks(page);
    await page.click("#play");
    await page.waitForFunction(allFinished, { timeout: 120000, polling: 100 });
    await page.click("#back");
    await idle(page);
    await page.click("#step");
    await idle(page);
    const traced = await tasks();
    assert.ok(traced.length > 100, `the trace holds the race's tasks: ${traced.length}`);
    const long = traced.filter((task) => task.scripts > longestAllowed);
    assert.deepEqual(long, [], "tasks whose scripts took over 100 ms on the processor");
    page.checkClean();
    await page.close();
  });
});

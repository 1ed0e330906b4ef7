// No frame of the page waits long on the sorts: a tick, a step, Back and the chart's counting are
// taken in parts, also where one tick takes every pass of bubbleSort, as a race by writes does on
// equal values. Chromium reports every task that keeps the page from its frames for over 50 ms;
// the test allows twice that for a loaded machine.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { allFinished, open } from "./race_page.mjs";

const longestAllowed = 100;

// Every long task from the time the page is ready, as [start, duration] in milliseconds.
async function watchLongTasks(page) {
  await page.evaluate(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        window.longTasks.push([Math.round(entry.startTime), Math.round(entry.duration)]);
      }
    }).observe({ type: "longtask" });
  });
  return () => page.evaluate(() => window.longTasks);
}

const idle = (page) =>
  page.waitForFunction(() => document.documentElement.dataset.busy !== "yes", { polling: 50 });

describe("responsiveness", () => {
  test("a race by writes on 10000 equal values, Back and Step: no long frame", async () => {
    const page = await open("#input=all-equal&size=10000&mode=writes&speed=9");
    const longTasks = await watchLongTasks(page);
    await page.click("#play");
    await page.waitForFunction(allFinished, { timeout: 120000, polling: 100 });
    await page.click("#back");
    await idle(page);
    await page.click("#step");
    await idle(page);
    const long = (await longTasks()).filter(([, duration]) => duration > longestAllowed);
    assert.deepEqual(long, [], "tasks over 100 ms, as [start, duration]");
    page.checkClean();
    await page.close();
  });
});

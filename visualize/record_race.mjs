// Records a race by comparisons on 150 random values from race.html: the frames of the animation
// (the three panels, after each step), each with how long it lasts as the page plays it, a still
// frame of the whole page part way through, the chart of comparisons against n on random input,
// as the page saves it, and a still of the panels while the learner predicts the next step.
// Usage: node record_race.mjs RACE_PAGE FRAMES_FOLDER STILL_PNG CHART_SVG PREDICT_PNG; CHROMIUM
// names the browser.
import { pathToFileURL } from "node:url";
import { existsSync, renameSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { launchChromium } from "../tests/browser/chromium.mjs";

const [page, frames, still, chart, predict] = process.argv.slice(2);
const browser = await launchChromium(process.env.CHROMIUM);
try {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 960, height: 720 });
  await tab.goto(`${pathToFileURL(page).href}#input=random&size=150&seed=7&mode=comparisons`);
  await tab.waitForSelector("html[data-race=ready]");
  // The three panels, from their titles to their finish lines.
  const clip = await tab.evaluate(() => {
    const first = document.querySelector("#panel-bubble").getBoundingClientRect();
    const last = document.querySelector("#panel-quick").getBoundingClientRect();
    const finish = document.querySelector("#panel-quick .finish").getBoundingClientRect();
    return {
      x: first.left,
      y: first.top,
      width: last.right - first.left,
      height: finish.top + 44 - first.top,
    };
  });
  const finished = () =>
    [...document.querySelectorAll(".finish")].every((line) => line.textContent !== "");
  // Count the steps of the whole race first.
  let ticks = 0;
  while (!(await tab.evaluate(finished))) {
    await tab.click("#step");
    ++ticks;
  }
  await tab.click("#restart");
  // A step skips the ticks in which every sort is still ahead of the clock; as the page plays, they
  // take time all the same, so each frame lasts as long as the comparisons it moved the clock on by.
  const shownComparisons = () =>
    [...document.querySelectorAll(".comparisons")].map((count) =>
      Number(count.textContent.replaceAll(",", "")),
    );
  const perTick = Math.round((150 * Math.log2(150)) / 60);
  const delays = [];
  let frame = 0;
  let clock = 0;
  let clockShown = 0;
  const shoot = async () => {
    await tab.screenshot({
      path: join(frames, `frame-${String(frame++).padStart(4, "0")}.png`),
      clip,
    });
    delays.push(Math.max(30, Math.round(((clock - clockShown) / perTick) * 30)));
    clockShown = clock;
  };
  await shoot();
  for (let tick = 1; tick <= ticks; ++tick) {
    const before = await tab.evaluate(shownComparisons);
    await tab.click("#step");
    const after = await tab.evaluate(shownComparisons);
    // Each sort that moved stopped at the first step's end at or past the clock: the least of
    // them is the clock, to within a step.
    const moved = after.filter((count, sort) => count !== before[sort]);
    clock = Math.max(clock + perTick, Math.min(...moved));
    await shoot();
  }
  writeFileSync(join(frames, "delays.txt"), delays.slice(1).concat(3000).join("\n"));
  console.log(`${frame} frames of ${ticks} ticks`);
  // The still frame: the whole page at 1280x720, a twelfth of the way through the race.
  await tab.setViewport({ width: 1280, height: 720 });
  await tab.click("#restart");
  for (let tick = 0; tick < Math.round(ticks / 12); ++tick) {
    await tab.click("#step");
  }
  await tab.screenshot({ path: still });
  // The chart, from the page's own button, downloaded into the frames folder.
  await tab.goto(`${pathToFileURL(page).href}#input=random&size=150&seed=1`);
  await tab.waitForSelector("html[data-race=ready]");
  await tab.click("#make-chart");
  await tab.waitForSelector("#chart[data-charted=yes]", { timeout: 120000 });
  const session = await tab.createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: frames });
  await tab.click("#save-chart");
  const saved = join(frames, "cost-comparisons-random.svg");
  for (let wait = 0; wait < 100 && !existsSync(saved); ++wait) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  renameSync(saved, chart);
  // Predicting on 12 random values a comparison at a time: a question answered wrong, by the
  // last bar (and the first where it asks for two), with the code's answer beside it.
  const learner = await browser.newPage();
  await learner.setViewport({ width: 1280, height: 900 });
  await learner.goto(`${pathToFileURL(page).href}#input=random&size=12&seed=3&fine=1&speed=9`);
  await learner.waitForSelector("html[data-race=ready]");
  await learner.click('input[name="learn"][value="predict"]');
  await learner.select("#ask-every", "1");
  for (;;) {
    await learner.click("#step");
    const ask = await learner.$(".ask:not([hidden])");
    if (ask === null || (await ask.$(".answers button")) === null) {
      continue;
    }
    const asked = await ask.evaluate((box) => ({
      text: box.querySelector(".question").textContent,
      bounds: box.parentElement.querySelector("canvas").getBoundingClientRect().toJSON(),
    }));
    if (/swap\?/.test(asked.text)) {
      continue;
    }
    const { left, top, width, height } = asked.bounds;
    await learner.mouse.click(left + width - 8, top + height / 2);
    if (/both/.test(asked.text)) {
      await learner.mouse.click(left + 8, top + height / 2);
    }
    await learner.waitForFunction(() => document.querySelector("#play").textContent === "Play");
    break;
  }
  const panels = await learner.$("#panels");
  const bounds = await panels.boundingBox();
  await learner.screenshot({
    path: predict,
    clip: { x: bounds.x, y: bounds.y, width: bounds.width, height: 520 },
  });
} finally {
  await browser.close();
}

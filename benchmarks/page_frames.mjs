// The race page's frame times in headless Chromium, with the SIMD module and with the portable
// one (where WebAssembly.validate is made to refuse SIMD): while all three sorts run on 1000
// random values at 60 ticks a second, on 10000 at top speed, and by writes on 10000 equal values,
// whose first tick holds every pass of bubbleSort, with how long that race takes and how long Back
// then takes, which replays every sort from its start (the median of five). Then, as a phone's
// slower processor would run it, the race of 10000 random values at 390x844 by touch with
// Chromium's processor throttled 4x and 6x: how long the page takes to be ready, and its frames.
// Figures, not thresholds. Needs the project's npm packages (npm ci).
// Usage: node page_frames.mjs RACE_PAGE CHROMIUM
import process from "node:process";
import { pathToFileURL } from "node:url";
import { launchChromium } from "../tests/browser/chromium.mjs";

const [pagePath, chromium] = process.argv.slice(2);
if (chromium === undefined) {
  console.error("usage: node page_frames.mjs RACE_PAGE CHROMIUM");
  process.exit(2);
}
const pageUrl = pathToFileURL(pagePath).href;
const browser = await launchChromium(chromium);

// The frames of one race to its end, from the address hash, with or without SIMD, on a screen
// of viewport with the processor slowed throttle times.
async function measure(hash, simd, viewport = { width: 1280, height: 720 }, throttle = 1) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const session = await page.createCDPSession();
  await session.send("Emulation.setCPUThrottlingRate", { rate: throttle });
  const opened = Date.now();
  if (!simd) {
    await page.evaluateOnNewDocument(() => {
      const validate = WebAssembly.validate;
      WebAssembly.validate = (bytes) => !new Uint8Array(bytes).includes(0xfd) && validate(bytes);
    });
  }
  await page.goto(`${pageUrl}${hash}`);
  await page.waitForSelector("html[data-race=ready]");
  const ready = Date.now() - opened;
  const module = await page.$eval("html", (html) => html.dataset.module);
  await page.evaluate(() => {
    window.frameTimes = [];
    let last = performance.now();
    const note = (now) => {
      window.frameTimes.push(now - last);
      last = now;
      window.requestAnimationFrame(note);
    };
    window.requestAnimationFrame(note);
  });
  const started = Date.now();
  await page.click("#play");
  const allFinished = () =>
    [...document.querySelectorAll(".finish")].every((line) => line.textContent !== "");
  await page.waitForFunction(allFinished, { timeout: 300000, polling: 100 });
  const took = Date.now() - started;
  const frames = (await page.evaluate(() => window.frameTimes)).slice(1).sort((a, b) => a - b);
  const backs = await page.evaluate(() =>
    [1, 2, 3, 4, 5]
      .map(() => {
        const start = performance.now();
        document.getElementById("back").click();
        return performance.now() - start;
      })
      .sort((a, b) => a - b),
  );
  await page.close();
  const at = (share) =>
    frames[Math.min(frames.length - 1, Math.floor(share * frames.length))].toFixed(1);
  const row = `| ${module} | ${frames.length} frames in ${took} ms | ${at(0.5)} | ${at(0.95)} | ${at(1)} | ${backs[2].toFixed(1)} |`;
  return viewport.hasTouch ? `| ${throttle}x | ${ready} ms${row}` : row;
}

console.log(`The race page's frames in headless ${await browser.version()}, 1280x720\n`);
for (const [what, hash] of [
  ["1000 random values, 60 ticks a second", "#input=random&size=1000&seed=1&speed=5"],
  ["10000 random values, top speed", "#input=random&size=10000&seed=1&speed=9"],
  ["10000 equal values by writes, top speed", "#input=all-equal&size=10000&mode=writes&speed=9"],
]) {
  console.log(
    `${what}:\n\n| module | race | median frame (ms) | 95th percentile (ms) | longest (ms) | Back (ms) |\n|---|---|---:|---:|---:|---:|`,
  );
  for (const simd of [true, false]) {
    console.log(await measure(hash, simd));
  }
  console.log("");
}
const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };
console.log(
  "10000 random values, top speed, at 390x844 by touch with the processor throttled, SIMD module:\n\n| throttle | ready | module | race | median frame (ms) | 95th percentile (ms) | longest (ms) | Back (ms) |\n|---|---:|---|---|---:|---:|---:|---:|",
);
for (const throttle of [1, 4, 6]) {
  console.log(await measure("#input=random&size=10000&seed=1&speed=9", true, phone, throttle));
}
console.log("");
await browser.close();

// A moment of the race: a link opened at a tick shows what the race played to that tick shows;
// the timeline goes to any tick; a recording of the race is a video with frames.
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { describe, test } from "node:test";

import { casesAtOnce, downloaded, downloadsOf, open, panelsOf, typeAndUse } from "./race_page.mjs";

const tickShown = (page) => page.$eval("#tick-shown", (shown) => shown.textContent);

const idle = (page) =>
  page.waitForFunction(() => document.documentElement.dataset.busy !== "yes", { polling: 50 });

// The video frames of a WebM file: its SimpleBlocks and Blocks, found by walking its EBML
// elements, where the Segment, its Clusters and their BlockGroups are entered and every other
// element is stepped over.
function webmFrames(bytes) {
  const entered = new Set([0x18538067, 0x1f43b675, 0xa0]);
  const blocks = new Set([0xa3, 0xa1]);
  // A variable-length number: its length from the leading zeros of its first byte.
  const vint = (at, keepMarker) => {
    const first = bytes[at];
    let length = 1;
    while (length <= 8 && (first & (0x80 >> (length - 1))) === 0) {
      ++length;
    }
    let value = keepMarker ? first : first & (0xff >> length);
    for (let i = 1; i < length; ++i) {
      value = value * 256 + bytes[at + i];
    }
    return { value, length };
  };
  let frames = 0;
  let at = 0;
  while (at < bytes.length) {
    const id = vint(at, true);
    const size = vint(at + id.length, false);
    at += id.length + size.length;
    if (blocks.has(id.value)) {
      ++frames;
    }
    if (!entered.has(id.value)) {
      at += size.value;
    }
  }
  return frames;
}

describe("moments of the race", { concurrency: casesAtOnce }, () => {
  for (const [name, hash, ticks] of [
    ["by comparisons", "#input=random&size=60&seed=5&mode=comparisons", 17],
    ["a comparison at a time", "#input=few-distinct&size=40&seed=2&fine=1", 45],
  ]) {
    test(`a link opened at a tick shows the race played to it: ${name}`, async () => {
      const page = await open(hash);
      for (let tick = 0; tick < ticks; ++tick) {
        await page.click("#step");
      }
      const played = await panelsOf(page);
      const link = await page.$eval("#link", (field) => field.value);
      assert.match(link, new RegExp(`&tick=${ticks}`));
      assert.equal(link, await page.evaluate(() => window.location.href));
      const opened = await open(link.replace(/^[^#]*/, ""));
      await idle(opened);
      assert.deepEqual(await panelsOf(opened), played);
      assert.match(await tickShown(opened), new RegExp(`^tick ${ticks}`));
      opened.checkClean();
      await opened.close();
      page.checkClean();
      await page.close();
    });
  }

  test("a link opened in a page already open takes it to that moment", async () => {
    const page = await open("#input=reversed&size=20&mode=writes");
    for (let tick = 0; tick < 5; ++tick) {
      await page.click("#step");
    }
    const played = await panelsOf(page);
    const link = await page.$eval("#link", (field) => field.value.replace(/^[^#]*/, ""));
    await page.evaluate(() => {
      window.location.hash = "#input=random&size=30&seed=9";
    });
    await idle(page);
    assert.equal(await page.$eval("#kind", (kind) => kind.value), "random");
    await page.evaluate((hash) => {
      window.location.hash = hash;
    }, link);
    await idle(page);
    assert.deepEqual(await panelsOf(page), played);
    page.checkClean();
    await page.close();
  });

  test("a link holds typed values, and opens on them", async () => {
    const page = await open("#input=your-values");
    await typeAndUse(page, "#values-text", "#use-values", "9 -4 7 7 0 12 3");
    await page.click("#step");
    await page.click("#step");
    const played = await panelsOf(page);
    const link = await page.$eval("#link", (field) => field.value);
    assert.match(link, /&tick=2&values=9%2C-4%2C7%2C7%2C0%2C12%2C3$/);
    await page.click("#copy-link");
    await page.waitForFunction(() => document.querySelector("#message").textContent !== "");
    assert.match(
      await page.$eval("#message", (message) => message.textContent),
      /^(Copied the link to tick 2\.|The link to tick 2 is selected: copy it with your keys\.)$/,
    );
    const opened = await open(link.replace(/^[^#]*/, ""));
    await idle(opened);
    assert.deepEqual(await panelsOf(opened), played);
    opened.checkClean();
    await opened.close();
    page.checkClean();
    await page.close();
  });

  test("the timeline goes to any tick, forward and back, and to the end", async () => {
    const page = await open("#input=reversed&size=30&mode=writes");
    const seen = [await panelsOf(page)];
    for (let tick = 0; tick < 6; ++tick) {
      await page.click("#timeline-step");
      seen.push(await panelsOf(page));
    }
    await page.waitForFunction(
      () => /^tick 6 of \d+$/.test(document.querySelector("#tick-shown").textContent),
      { polling: 50 },
    );
    const [, inAll] = (await tickShown(page)).match(/of (\d+)$/);
    await page.focus("#timeline");
    await page.keyboard.press("Home");
    await idle(page);
    assert.deepEqual(await panelsOf(page), seen[0]);
    for (let tick = 1; tick <= 4; ++tick) {
      await page.keyboard.press("ArrowRight");
    }
    await idle(page);
    assert.deepEqual(await panelsOf(page), seen[4]);
    assert.equal(await tickShown(page), `tick 4 of ${inAll}`);
    await page.click("#timeline-back");
    await idle(page);
    assert.deepEqual(await panelsOf(page), seen[3]);
    await page.focus("#timeline");
    await page.keyboard.press("End");
    await idle(page);
    assert.equal(await tickShown(page), `tick ${inAll} of ${inAll}`);
    const finished = await panelsOf(page);
    assert.ok(finished.every((panel) => panel.finish !== ""));
    page.checkClean();
    await page.close();
  });

  test("a recording is a WebM video of 16:9 frames, named after its race, which Record starts and its key does not stop", async () => {
    const page = await open("#input=random&size=100&seed=4&speed=6");
    const downloads = await downloadsOf(page);
    await page.focus("#record");
    await page.keyboard.press("Space");
    await page.waitForFunction(() => document.querySelector("#play").textContent === "Pause");
    // The same key again pauses the race; the recording goes on.
    await page.keyboard.press("Space");
    await page.waitForFunction(() => document.querySelector("#play").textContent === "Play");
    assert.equal(await page.$eval("#record", (record) => record.textContent), "Stop recording");
    await page.click("#play");
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await page.click("#record");
    const name = "race-random-seed-4-by-steps-tick-0.webm";
    const saved = await downloaded(downloads, name);
    assert.deepEqual(readdirSync(downloads), [name]);
    const video = readFileSync(saved);
    assert.deepEqual([...video.subarray(0, 4)], [0x1a, 0x45, 0xdf, 0xa3], "an EBML header");
    // The video's own PixelWidth (0xB0) and PixelHeight (0xBA), each two bytes long (0x82).
    const pixels = (id) => {
      const at = video.findIndex((byte, index) => byte === id && video[index + 1] === 0x82);
      return video.readUInt16BE(at + 2);
    };
    assert.deepEqual([pixels(0xb0), pixels(0xba)], [1280, 720], "16:9 frames");
    const frames = webmFrames(video);
    assert.ok(frames >= 10, `${frames} frames`);
    assert.match(
      await page.$eval("#record-status", (status) => status.textContent),
      /^Saved \d+\.\d s of the race as race-random-seed-4-by-steps-tick-0\.webm\.$/,
    );
    page.checkClean();
    await page.close();
  });
});

// Sound, by choice: the page opens no audio and plays no tone until a person turns the sound on,
// then plays tones as the race moves, and none once it is paused; reduced motion leaves it off.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { open } from "./race_page.mjs";

// Counts every audio context the page opens and every tone it starts.
async function listenIn(page) {
  await page.evaluateOnNewDocument(() => {
    window.audioSeen = { contexts: 0, tones: 0, sounding: 0, silenced: 0 };
    const Original = window.AudioContext;
    window.AudioContext = class extends Original {
      constructor(...args) {
        super(...args);
        ++window.audioSeen.contexts;
      }
      createOscillator() {
        const oscillator = super.createOscillator();
        const start = oscillator.start.bind(oscillator);
        oscillator.start = (...args) => {
          ++window.audioSeen.tones;
          ++window.audioSeen.sounding;
          return start(...args);
        };
        // A stop with no time stops the tone at once, as a pause does; one with a time schedules
        // the tone's end, which the ended event tells.
        const stop = oscillator.stop.bind(oscillator);
        let ended = false;
        const end = () => {
          if (!ended) {
            ended = true;
            --window.audioSeen.sounding;
          }
        };
        oscillator.stop = (...args) => {
          if (args.length === 0) {
            ++window.audioSeen.silenced;
            end();
          }
          return stop(...args);
        };
        oscillator.addEventListener("ended", end);
        return oscillator;
      }
    };
  });
}

const seen = (page) => page.evaluate(() => ({ ...window.audioSeen }));
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

describe("sound", () => {
  for (const reduced of [false, true]) {
    test(`no sound before it is turned on, tones after, none once paused${reduced ? ", with reduced motion" : ""}`, async () => {
      const page = await open("", undefined, { before: listenIn });
      if (reduced) {
        await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
      }
      await page.goto(`${page.url().split("#")[0]}#input=random&size=60&seed=2&speed=3`);
      await page.waitForSelector("html[data-race=ready]");
      for (let step = 0; step < 5; ++step) {
        await page.click("#step");
      }
      assert.deepEqual(await seen(page), { contexts: 0, tones: 0, sounding: 0, silenced: 0 });
      assert.equal(await page.$eval("html", (html) => html.dataset.sound), "off");
      assert.equal(await page.$eval("#volume", (volume) => volume.disabled), true);

      await page.click("#sound");
      assert.equal(await page.$eval("html", (html) => html.dataset.sound), "on");
      await page.focus("#volume");
      await page.keyboard.press("ArrowLeft");
      await page.click("#restart");
      for (let step = 0; step < 5; ++step) {
        await page.click("#step");
        await pause(40);
      }
      const after = await seen(page);
      assert.equal(after.contexts, 1);
      assert.ok(after.tones >= 5, `tones: ${after.tones}`);
      if (!reduced) {
        // At 60 ticks a second a tone sounds at every moment: the pause stops what sounds.
        await page.focus("#speed");
        await page.keyboard.press("ArrowRight");
        await page.click("#play");
        await pause(300);
        await page.click("#play");
        const paused = await seen(page);
        assert.equal(paused.sounding, 0, "the pause stops every tone that sounds");
        assert.ok(paused.silenced >= 1, `tones stopped by the pause: ${paused.silenced}`);
        await pause(300);
        assert.equal((await seen(page)).tones, paused.tones, "no tone after the pause");
      }
      page.checkClean();
      await page.close();
    });
  }
});

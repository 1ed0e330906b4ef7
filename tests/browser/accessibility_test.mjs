// The page as axe-core's rules of WCAG 2.2 at levels A and AA find it, in the states a learner
// meets: opening, paused after some steps, predicting, and in a turn, on a phone and on a laptop.
// What the rules cannot see, in the canvases, other tests hold: the values in words, the live
// regions, the size of the targets.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { describe, test } from "node:test";

import { casesAtOnce, open } from "./race_page.mjs";

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);

// The rules' violations on the page as it stands: each rule with the elements it found.
async function violationsOf(page) {
  await page.evaluate(axeSource);
  const results = await page.evaluate(() =>
    window.axe.run(document, {
      runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"] },
    }),
  );
  return results.violations.map(
    ({ id, nodes }) => `${id}: ${nodes.map((node) => node.target).join(" ")}`,
  );
}

const states = {
  opening: async () => {},
  "paused after some steps": async (page) => {
    for (let step = 0; step < 5; ++step) {
      await page.click("#step");
    }
  },
  predicting: async (page) => {
    await page.click('input[name="learn"][value="predict"]');
    await page.select("#ask-every", "1");
    await page.click("#step");
    await page.waitForSelector(".answers button");
  },
  "in a turn": async (page) => {
    await page.click('input[name="learn"][value="turn"]');
    await page.waitForSelector(".answers button");
  },
};

const screens = {
  "390 px by touch": { width: 390, height: 844, isMobile: true, hasTouch: true },
  "1366 px": { width: 1366, height: 768 },
};

describe("accessibility", { concurrency: casesAtOnce }, () => {
  for (const [screen, viewport] of Object.entries(screens)) {
    test(`no violation of WCAG 2.2 A and AA at ${screen}, in every state`, async () => {
      for (const [state, reach] of Object.entries(states)) {
        const page = await open("#input=random&size=12&seed=3", viewport);
        await reach(page);
        assert.deepEqual(await violationsOf(page), [], state);
        page.checkClean();
        await page.close();
      }
    });
  }
});

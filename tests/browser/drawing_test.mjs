// The panels are drawn, as bars and as strips, also in a narrow window; screenshots of them go to
// SCREENSHOT_DIR where it is set.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { join } from "node:path";

import { fastest, open, runToEnd, sorts } from "./race_page.mjs";

describe("drawing", () => {
  // Counts the pixels of each panel's canvas that are not its white background.
  const inkedPixels = () =>
    [...document.querySelectorAll(".panel canvas")].map((canvas) => {
      const { data } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
      let inked = 0;
      for (let i = 0; i < data.length; i += 4) {
        inked += data[i] < 240 || data[i + 1] < 240 || data[i + 2] < 240 ? 1 : 0;
      }
      return inked / (canvas.width * canvas.height);
    });

  // Counts, per panel, the pixels of the grey of the labels' text: no bar's colour, and at tick 0
  // no mark's, is a grey that dark.
  const labelPixels = () =>
    [...document.querySelectorAll(".panel canvas")].map((canvas) => {
      const { data } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
      let grey = 0;
      for (let i = 0; i < data.length; i += 4) {
        const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
        grey += r < 120 && Math.abs(r - g) < 12 && Math.abs(g - b) < 16 ? 1 : 0;
      }
      return grey;
    });

  test("a few values carry their values and positions on the bars, and many none", async () => {
    for (const [size, labelled] of [
      [12, true],
      [30, true],
      [31, false],
      [150, false],
    ]) {
      const page = await open(`#input=random&size=${size}&seed=3`, { width: 1280, height: 720 });
      const grey = await page.evaluate(labelPixels);
      // A screen reader hears the same values.
      const heard = await page.$eval("#panel-bubble canvas", (canvas) => canvas.ariaLabel);
      assert.equal(/from position 0: (-?\d+, )+-?\d+$/.test(heard), labelled, heard);
      for (const [index, pixels] of grey.entries()) {
        assert.equal(pixels > 50, labelled, `${size} values, ${sorts[index]}: ${pixels} pixels`);
      }
      await page.close();
    }
  });

  const someTicks = async (page) => {
    for (let tick = 0; tick < 25; ++tick) {
      await page.click("#step");
    }
  };
  const toTheEnd = async (page) => {
    await fastest(page);
    await runToEnd(page);
  };
  for (const [name, hash, viewport, prepare] of [
    [
      "bars at 1280x720",
      "#input=random&size=150&seed=1&mode=comparisons",
      { width: 1280, height: 720 },
      someTicks,
    ],
    [
      "strips of 10000 values at 1280x720",
      "#input=data-set-b",
      { width: 1280, height: 720 },
      toTheEnd,
    ],
    [
      "bars in a narrow window",
      "#input=random&size=150&seed=1",
      { width: 420, height: 900 },
      someTicks,
    ],
  ]) {
    test(`three non-empty panels: ${name}`, async () => {
      const page = await open(hash, viewport);
      await prepare(page);
      const inked = await page.evaluate(inkedPixels);
      inked.forEach((share, index) => assert.ok(share > 0.05, `${sorts[index]}'s panel: ${share}`));
      if (process.env.SCREENSHOT_DIR) {
        await page.screenshot({ path: join(process.env.SCREENSHOT_DIR, `race ${name}.png`) });
      }
      page.checkClean();
      await page.close();
    });
  }
});

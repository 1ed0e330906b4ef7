// Numbers files, typed or picked, end as bubble-sort ends them.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { writeFileSync } from "node:fs";
import { join } from "node:path";

import { open, panelOf, panelsOf, programListing, runToEnd, scratch } from "./race_page.mjs";

describe("numbers files", () => {
  const files = [
    ["three numbers", "7, 1, 4"],
    ["two commas in a row", "5, 3,, 9, 2"],
    ["a word", "12 -4 +8 nine 10"],
    ["out of range", "99999999999, -99999999999, 3"],
    ["empty", ""],
    ["text first", "numbers: 1, 2"],
  ];
  for (const [name, text] of files) {
    test(`typed, ${name}: bubbleSort ends as bubble-sort's listing`, async () => {
      const page = await open("#input=your-file&speed=9");
      await page.click("#numbers-text", { clickCount: 3 });
      await page.keyboard.press("Backspace");
      if (text !== "") {
        await page.type("#numbers-text", text);
      }
      await page.click("#use-numbers");
      await runToEnd(page);
      const shown = await panelsOf(page);
      const expected = programListing(process.env.BUBBLE_SORT, text);
      shown.forEach((panel) => assert.deepEqual(panel.array, expected));
      page.checkClean();
      await page.close();
    });
  }

  test("picked with the file picker, the file is read as bubble-sort reads it", async () => {
    const file = join(scratch, "picked.txt");
    const text = "3\r\n-1\r\n2\r\n\r\n,8\r\n";
    writeFileSync(file, text);
    const page = await open("#input=your-file&speed=9");
    const picker = await page.$("#numbers-file");
    await picker.uploadFile(file);
    await page.waitForFunction(() =>
      document.querySelector("#message").textContent.startsWith("Read as"),
    );
    await runToEnd(page);
    assert.deepEqual(
      (await panelOf(page, "bubble")).array,
      programListing(process.env.BUBBLE_SORT, text),
    );
    page.checkClean();
    await page.close();
  });
});

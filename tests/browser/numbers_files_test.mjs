// Numbers files, typed or picked, end as bubble-sort ends them.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { writeFileSync } from "node:fs";
import { join } from "node:path";

import {
  casesAtOnce,
  open,
  panelOf,
  panelsOf,
  programListing,
  runToEnd,
  scratch,
  skipToEnd,
  typeAndUse,
} from "./race_page.mjs";

describe("numbers files", { concurrency: casesAtOnce }, () => {
  const files = [
    ["three numbers", "7, 1, 4"],
    ["two commas in a row", "5, 3,, 9, 2"],
    ["a word", "12 -4 +8 nine 10"],
    ["out of range", "99999999999, -99999999999, 3"],
    ["empty", ""],
    ["text first", "numbers: 1, 2"],
  ];
  // The race's sorting is held to the programs' elsewhere: here the slots read, sorted, are what
  // bubble-sort lists.
  for (const [name, text] of files) {
    test(`typed, ${name}: the slots read are the ones bubble-sort sorts`, async () => {
      const page = await open("#input=your-file&speed=9");
      await typeAndUse(page, "#numbers-text", "#use-numbers", text);
      const shown = await panelsOf(page);
      const expected = programListing(process.env.BUBBLE_SORT, text);
      shown.forEach((panel) =>
        assert.deepEqual(
          [...panel.array].sort((a, b) => a - b),
          expected,
        ),
      );
      page.checkClean();
      await page.close();
    });
  }

  test("values raced exactly: 1, 2 and 7 of them, each sorted by every sort", async () => {
    const page = await open("#input=your-values&speed=9");
    for (const values of [[5], [2, 1], [7, -1, 4, 9, 2, 8, 2]]) {
      await typeAndUse(page, "#values-text", "#use-values", values.join(", "));
      const start = await panelsOf(page);
      start.forEach((panel) => assert.deepEqual(panel.array, values));
      if (values.length > 1) {
        await runToEnd(page);
      }
      const sorted = [...values].sort((a, b) => a - b);
      (await panelsOf(page)).forEach((panel) => assert.deepEqual(panel.array, sorted));
      assert.equal(await page.$eval("#message", (message) => message.textContent), "");
    }
    await typeAndUse(page, "#values-text", "#use-values", "no numbers");
    assert.equal(
      await page.$eval("#message", (message) => message.textContent),
      "No value could be read: type whole numbers, such as 7, 1, 4. Left out, as not whole numbers from -2147483648 to 2147483647: no, numbers.",
    );
    (await panelsOf(page)).forEach((panel) => assert.equal(panel.array.length, 7));
    // Only what was typed races: no number split at its point, none saturated, each left out
    // by name.
    await typeAndUse(page, "#values-text", "#use-values", "1.5 2.5 3 99999999999 -8");
    (await panelsOf(page)).forEach((panel) => assert.deepEqual(panel.array, [3, -8]));
    assert.equal(
      await page.$eval("#message", (message) => message.textContent),
      "Left out, as not whole numbers from -2147483648 to 2147483647: 1.5, 2.5, 99999999999.",
    );
    page.checkClean();
    await page.close();
  });

  test("a link whose values or size cannot be used says what the page takes instead", async () => {
    const page = await open("#input=random&size=9&seed=3&values=1.5");
    assert.equal(
      await page.$eval("#message", (message) => message.textContent),
      "This link's size “9” (the page takes 150), values (whole numbers joined by commas, at most 200: the page takes its own) could not be used.",
    );
    page.checkClean();
    await page.close();
  });

  test("picked with the file picker, the file is read as bubble-sort reads it", async () => {
    const file = join(scratch, "picked.txt");
    const text = "3\r\n-1\r\n2\r\n\r\n,8\r\n";
    writeFileSync(file, text);
    const page = await open("#input=your-file&speed=9");
    const picker = await page.$("#numbers-file");
    await picker.uploadFile(file);
    await page.waitForFunction(() =>
      document.querySelector("#message").textContent.startsWith("The file holds 3 numbers"),
    );
    assert.equal(
      await page.$eval("#message", (message) => message.textContent),
      "The file holds 3 numbers that bubble-sort reads: as it does, the other 9,997 slots repeat the last one read, 2. To race only these, choose “your values, exactly”.",
    );
    await skipToEnd(page);
    assert.deepEqual(
      (await panelOf(page, "bubble")).array,
      programListing(process.env.BUBBLE_SORT, text),
    );
    page.checkClean();
    await page.close();
  });
});

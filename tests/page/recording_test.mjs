// The caption under each panel of a recording, apart from the canvas it is drawn on.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { captionOf, titleOf, videoNameOf, wrapLines } from "../../visualize/page/recording.js";

const merge = { step: "merge", steps: "merges" };

describe("a recording's caption", () => {
  test("the counts, in the sort's words and with thousands marked, then what it said and its finish", () => {
    assert.deepEqual(
      captionOf(merge, { steps: 1, comparisons: 12345, writes: 2 }, "merged 0 to 1", "1st"),
      ["1 merge, 12,345 comparisons, 2 writes", "merged 0 to 1", "1st"],
    );
    assert.equal(
      captionOf(merge, { steps: 9999, comparisons: 0, writes: 0 }, "", "")[0],
      "9,999 merges, 0 comparisons, 0 writes",
    );
  });

  test("each line of words is wrapped to what fits a panel, never cut", () => {
    // A measure of one unit a character.
    const measure = (text) => text.length;
    assert.deepEqual(wrapLines("the left scan stops at 9", 10, measure), [
      "the left",
      "scan stops",
      "at 9",
    ]);
    assert.deepEqual(wrapLines("averyveryverylongword x", 10, measure), [
      "averyveryverylongword",
      "x",
    ]);
    assert.deepEqual(wrapLines("", 10, measure), []);
    const long = `${"word ".repeat(30)}end`;
    assert.equal(wrapLines(long, 60, measure).join(" "), long.replace(/\s+/g, " "));
  });

  test("the line over the panels and the video's name say which race it is", () => {
    const race = { input: "random", kind: "random", size: 1500, seed: 3, mode: "writes", tick: 12 };
    assert.equal(titleOf(race), "random, 1,500 values, seed 3; race by writes; tick 12");
    assert.equal(videoNameOf(race), "race-random-seed-3-by-writes-tick-12.webm");
  });
});

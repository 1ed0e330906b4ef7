// The caption under each panel of a recording, apart from the canvas it is drawn on.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { captionOf } from "../../visualize/page/recording.js";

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

  test("each line of words is cut to what fits a panel", () => {
    const long = "x".repeat(80);
    const [, said, finish] = captionOf(merge, { steps: 0, comparisons: 0, writes: 0 }, long, long);
    assert.equal(said.length, 60);
    assert.equal(finish.length, 60);
  });
});

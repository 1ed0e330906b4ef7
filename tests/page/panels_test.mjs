// The marks under a panel's bars, apart from the canvas: the spans of elements in their final
// places, from the first position to the last.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { placedSpans } from "../../visualize/page/panels.js";

describe("a panel's marks", () => {
  test("the elements in their final places, as spans of neighbours", () => {
    const cases = [
      [[0, 0, 0, 0], []],
      [[1, 0, 0, 0], [{ low: 0, high: 0 }]],
      [[0, 0, 0, 1], [{ low: 3, high: 3 }]],
      [
        [1, 1, 0, 1],
        [
          { low: 0, high: 1 },
          { low: 3, high: 3 },
        ],
      ],
      [[1, 1, 1, 1], [{ low: 0, high: 3 }]],
    ];
    for (const [placed, spans] of cases) {
      assert.deepEqual(placedSpans(Uint8Array.from(placed), placed.length), spans, `${placed}`);
    }
    assert.deepEqual(placedSpans(Uint8Array.from([1, 1, 1, 1]), 2), [{ low: 0, high: 1 }]);
  });
});

// Typed values as a race of them takes them: only the whole numbers that fit a 32-bit int, each
// as typed, and a message that names the words left out.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { leftOutMessage, typedValues } from "../../visualize/page/input.js";

describe("typed values", () => {
  test("the whole numbers that fit are kept, in order, and the rest left out by name", () => {
    const cases = [
      ["7, 1, 4", "7, 1, 4", []],
      ["1.5 2.5 3", "3", ["1.5", "2.5"]],
      ["99999999999, -5", "-5", ["99999999999"]],
      ["2147483647 -2147483648 2147483648", "2147483647, -2147483648", ["2147483648"]],
      // Any mix of commas, semicolons and white space separates; a sign or zeros in front stay
      // the same number.
      ["+5;007\n\t-0,,", "5, 7, 0", []],
      ["seven 7 1e3 0x10", "7", ["seven", "1e3", "0x10"]],
      ["", "", []],
    ];
    for (const [text, kept, leftOut] of cases) {
      assert.deepEqual(typedValues(text), { text: kept, leftOut }, text);
    }
  });

  test("the message names the first five words left out, and counts the others", () => {
    assert.equal(leftOutMessage([]), "");
    assert.equal(
      leftOutMessage(["1.5", "2.5"]),
      "Left out, as not whole numbers from -2147483648 to 2147483647: 1.5, 2.5.",
    );
    assert.match(
      leftOutMessage(["a", "b", "c", "d", "e", "f", "g"]),
      /: a, b, c, d, e and 2 more\.$/,
    );
  });
});

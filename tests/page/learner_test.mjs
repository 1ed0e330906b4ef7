// The grading of the learner's answers, apart from the module: each kind of question's answer
// right and wrong, the words and positions of an answer, and the why of a comparison from its own
// line of the step's source.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  answerPositions,
  answerText,
  inPointersWords,
  isRight,
  newScore,
  scoreAnswer,
  scoreSummary,
  whyOf,
} from "../../visualize/page/learner.js";

// The view the answers are read on: value 10 * (i + 1) at position i.
const view = [10, 20, 30, 40, 50];

describe("the learner's answers", () => {
  test("the score counts each answer in all and for its sort, and the race's end says both", () => {
    const score = newScore(3);
    assert.equal(scoreSummary(score, ["a", "b", "c"]), "The race is over. You had 0 of 0 right.");
    for (const [sort, right] of [
      [0, true],
      [2, false],
      [0, false],
      [2, true],
      [2, true],
    ]) {
      scoreAnswer(score, sort, right);
    }
    assert.deepEqual([score.right, score.asked], [3, 5]);
    assert.equal(
      scoreSummary(score, ["bubbleSort", "mergeSort", "quickSort"]),
      "The race is over. You had 3 of 5 right: bubbleSort 1 of 2, quickSort 2 of 3.",
    );
  });

  test("a question says tap where touch comes first, and click elsewhere", () => {
    const cases = [
      [
        "Which two do the scans swap next? Click both.",
        true,
        "Which two do the scans swap next? Tap both.",
      ],
      ["Your turn: click the two bars.", true, "Your turn: tap the two bars."],
      [
        "Where will the pivot land? Click its place.",
        false,
        "Where will the pivot land? Click its place.",
      ],
      // Only the word itself.
      ["Clicks and clicking stay.", true, "Clicks and clicking stay."],
    ];
    for (const [text, touch, said] of cases) {
      assert.equal(inPointersWords(text, touch), said);
    }
  });

  test("each kind of question: which answers are right", () => {
    const cases = [
      // A swap question answered yes or no, where the code swaps, and where it does not.
      { question: { kind: "swap", answer: true }, given: true, right: true },
      { question: { kind: "swap", answer: true }, given: false, right: false },
      { question: { kind: "swap", answer: false }, given: false, right: true },
      { question: { kind: "swap", answer: false }, given: true, right: false },
      // A pair, picked in either order; a pair that shares one position is wrong.
      { question: { kind: "pair", answer: [1, 3] }, given: [1, 3], right: true },
      { question: { kind: "pair", answer: [1, 3] }, given: [3, 1], right: true },
      { question: { kind: "pair", answer: [1, 3] }, given: [1, 2], right: false },
      { question: { kind: "pair", answer: [1, 3] }, given: [3, 3], right: false },
      // A position, of the value taken next or of where an element lands.
      { question: { kind: "takes", answer: 2 }, given: 2, right: true },
      { question: { kind: "takes", answer: 2 }, given: 3, right: false },
      { question: { kind: "placed", answer: 0 }, given: 0, right: true },
      { question: { kind: "placed", answer: 0 }, given: 4, right: false },
    ];
    for (const { question, given, right } of cases) {
      assert.equal(isRight(question, given), right, `${JSON.stringify(question)}, ${given}`);
    }
  });

  test("the words of an answer, and the positions its rings mark", () => {
    const swap = { kind: "swap", asked: [3, 4], answer: false };
    assert.equal(answerText(swap, true, view), "yes");
    assert.equal(answerText(swap, false, view), "no");
    assert.deepEqual(answerPositions(swap, false), [3, 4], "the two asked about");
    const pair = { kind: "pair", asked: [], answer: [1, 3] };
    assert.equal(answerText(pair, [3, 1], view), "40 at 3 and 20 at 1");
    assert.deepEqual(answerPositions(pair, [3, 1]), [3, 1]);
    const takes = { kind: "takes", asked: [0, 2], answer: 2 };
    assert.equal(answerText(takes, 2, view), "30");
    assert.deepEqual(answerPositions(takes, 0), [0]);
    const placed = { kind: "placed", asked: [], answer: 4 };
    assert.equal(answerText(placed, 0, view), "position 0");
    assert.deepEqual(answerPositions(placed, 0), [0]);
  });

  test("why a comparison went as it did: its own line's words, by whether its condition held", () => {
    const sort = {
      whys: [
        ["{second} left, not held", "{second} left, held"],
        ["{second} right, not held", "{second} right, held"],
      ],
    };
    const comparison = (line, holds) => ({ line, holds, firstValue: 7, secondValue: 9 });
    assert.equal(whyOf(sort, comparison(0, false)), "9 left, not held");
    assert.equal(whyOf(sort, comparison(0, true)), "9 left, held");
    assert.equal(whyOf(sort, comparison(1, false)), "9 right, not held");
    assert.equal(whyOf(sort, comparison(1, true)), "9 right, held");
    const both = { whys: [["{first} before {second}, {first} again", ""]] };
    assert.equal(whyOf(both, comparison(0, false)), "7 before 9, 7 again");
    // Two equal values are told apart by their positions.
    const merge = {
      whys: [["{first} is not less than {second}: the right run's {second} goes first", ""]],
    };
    const equal = { line: 0, holds: false, first: 3, second: 5, firstValue: 4, secondValue: 4 };
    assert.equal(
      whyOf(merge, equal),
      "4 (at 3) is not less than 4 (at 5): the right run's 4 (at 5) goes first",
    );
  });
});

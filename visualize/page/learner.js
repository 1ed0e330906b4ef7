// Taking part in the race. Predict: the race stops before a step and asks a question that the step
// answers (will these two swap, which value goes next, which two swap, where an element lands),
// and the step then shows the answer as the code gives it. Your turn: the learner takes one sort's
// steps by hand on a few values, a swap or a take at a time. Every answer and every action is
// checked against what the module's own steps do next, taken on a copy of the sort's stepper.

export const largestPredict = 100;
export const largestTurn = 20;

// Numbers from 0 to 1, the same for the same seed: mulberry32.
export function randomOf(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
    mixed = (mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed)) ^ mixed;
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 4294967296;
  };
}

// A fine step as the module records it.
function comparisonOf(state) {
  return {
    first: state.comparedFirst,
    second: state.comparedSecond,
    firstValue: state.firstValue,
    secondValue: state.secondValue,
    outcome: state.outcome,
    holds: state.holds === 1,
    line: state.compareLine,
    swap: state.swappedFirst >= 0 ? [state.swappedFirst, state.swappedSecond] : null,
    placed: state.placed,
  };
}

// Why a comparison went as it did, in the sort's words.
// Where the two values are equal, each is named with its position too, so that the sentence
// tells them apart: "4 (at 3) is not less than 4 (at 5)".
export function whyOf(sort, comparison) {
  const { first, second, firstValue, secondValue } = comparison;
  const same = firstValue === secondValue;
  return sort.whys[comparison.line][comparison.holds ? 1 : 0]
    .replaceAll("{first}", same ? `${firstValue} (at ${first})` : firstValue)
    .replaceAll("{second}", same ? `${secondValue} (at ${second})` : secondValue);
}

// What a sort's stepper does next, taken on the module's look-ahead copy of it.
// The position of the value a merge's comparison takes into the scratch buffer: the second where
// it goes first, else the first.
const takenAt = (comparison) => (comparison.outcome === 1 ? comparison.second : comparison.first);

export const ahead = {
  // The next comparison, or null where the sort is finished.
  comparison(sorts, stepper) {
    const copy = sorts.lookAhead(stepper);
    return sorts.fineStep(copy) ? comparisonOf(sorts.state(copy)) : null;
  },
  // The comparisons up to the next swap and with it, and the swap (null where none is left).
  toNextSwap(sorts, stepper) {
    const copy = sorts.lookAhead(stepper);
    const trace = [];
    while (sorts.fineStep(copy)) {
      trace.push(comparisonOf(sorts.state(copy)));
      if (trace.at(-1).swap !== null) {
        return { trace, swap: trace.at(-1).swap };
      }
    }
    return { trace, swap: null };
  },
  // Where the step under way, or else the next, puts an element in its final place, with the
  // element; null where it puts none.
  placed(sorts, stepper, count) {
    const copy = sorts.lookAhead(stepper);
    if (!sorts.step(copy)) {
      return null;
    }
    const at = sorts.state(copy).placed;
    return at < 0 ? null : { at, value: sorts.view(copy, count)[at] };
  },
};

const samePair = (a, b) => (a[0] === b[0] && a[1] === b[1]) || (a[0] === b[1] && a[1] === b[0]);

const positionText = (view, at) => `${view[at]} at ${at}`;
const sameAnswer = (answer, given) => given === answer;

// The ask of a question of the next comparison, whose answer is answerOf(that comparison).
const ofNextComparison = (answerOf) => (sorts, sort, stepper) => {
  const next = ahead.comparison(sorts, stepper);
  return next === null
    ? null
    : { asked: [next.first, next.second], answer: answerOf(next), why: whyOf(sort, next) };
};

// How the page asks each kind of question that the catalogue names (its questionKinds), by the
// name it gives it: ask makes the question of the sort's next step now (null where the step
// cannot be asked it), with the positions it asks about, its answer and why; a learner answers
// by picks positions (0 for yes or no); positions gives the positions an answer names, text its
// words; the step that answers it has moved the count shownBy; and a sort asked it takes its
// learner's turn by taking values, not by swaps, where turnByTakes.
export const questionKinds = {
  swap: {
    picks: 0,
    shownBy: "comparisons",
    ask: ofNextComparison((next) => next.outcome === 1),
    isRight: sameAnswer,
    positions: (question) => question.asked,
    text: (given) => (given ? "yes" : "no"),
  },
  takes: {
    picks: 1,
    shownBy: "comparisons",
    turnByTakes: true,
    ask: ofNextComparison(takenAt),
    isRight: sameAnswer,
    positions: (_, given) => [given],
    text: (given, view) => `${view[given]}`,
  },
  pair: {
    picks: 2,
    shownBy: "swaps",
    ask(sorts, sort, stepper) {
      const { trace, swap } = ahead.toNextSwap(sorts, stepper);
      // The swap that ends a step puts its element in place: that one "placed" asks of.
      return swap === null || trace.at(-1).placed >= 0
        ? null
        : { asked: [], answer: swap, why: `${whyOf(sort, trace.at(-1))}: they swap` };
    },
    isRight: (answer, given) => samePair(given, answer),
    positions: (_, given) => given,
    text: (given, view) => `${positionText(view, given[0])} and ${positionText(view, given[1])}`,
  },
  placed: {
    picks: 1,
    shownBy: "steps",
    ask(sorts, sort, stepper, count) {
      const placed = ahead.placed(sorts, stepper, count);
      return placed === null
        ? null
        : {
            asked: [],
            answer: placed.at,
            why: `the step leaves ${placed.value} there, in its final place`,
          };
    },
    isRight: sameAnswer,
    positions: (_, given) => [given],
    text: (given) => `position ${given}`,
  },
};

// The kinds of question the catalogue names that the page cannot ask.
export const kindsThePageLacks = (catalogue) =>
  catalogue.questionKinds.filter((kind) => !Object.hasOwn(questionKinds, kind));

export const kindOf = (question) => questionKinds[question.kind];

// The questions that can be asked of the sort's next step now, each with the positions it asks
// about, its answer and why.
export function questionsOf(sorts, sort, stepper, count) {
  return sort.questions.flatMap(({ kind, text }) => {
    const question = questionKinds[kind].ask(sorts, sort, stepper, count);
    return question === null ? [] : [{ kind, text, ...question }];
  });
}

// Whether a learner's answer is the question's: yes or no, a position, or two positions.
// A text that tells the learner to click, in a touch screen's words where touch comes first.
export const inPointersWords = (text, touch) =>
  touch ? text.replace(/\bClick\b/g, "Tap").replace(/\bclick\b/g, "tap") : text;

// A score with none asked yet, of the whole race and of each of sortCount sorts.
export const newScore = (sortCount) => ({
  right: 0,
  asked: 0,
  bySort: Array.from({ length: sortCount }, () => ({ right: 0, asked: 0 })),
});

// Counts an answer to a question about sort, right or wrong, in score.
export function scoreAnswer(score, sort, right) {
  for (const counted of [score, score.bySort[sort]]) {
    counted.asked += 1;
    counted.right += right ? 1 : 0;
  }
}

// What the race's end says of the score: in all, then for each sort asked about, by its name.
export function scoreSummary(score, sortNames) {
  const bySort = score.bySort
    .map((counted, sort) => ({ ...counted, name: sortNames[sort] }))
    .filter(({ asked }) => asked > 0)
    .map(({ right, asked, name }) => `${name} ${right} of ${asked}`);
  const each = bySort.length > 0 ? `: ${bySort.join(", ")}` : "";
  return `The race is over. You had ${score.right} of ${score.asked} right${each}.`;
}

export const isRight = (question, given) => kindOf(question).isRight(question.answer, given);

// The words of an answer, for the learner's and the code's side by side.
export const answerText = (question, given, view) => kindOf(question).text(given, view);

// The positions an answer names, for the rings that mark it.
export const answerPositions = (question, given) => kindOf(question).positions(question, given);

// A learner's turn at one sort: the actions it takes, each checked against what the module's step
// does next, and the right one taken whatever the learner did, so that the sort goes on as the
// code takes it.
export class Turn {
  // sort: the catalogue's, index its place there; stepper: the race's stepper of the sort; count:
  // its values. A wrong action changes nothing: the learner tries again, asks for a hint, has the
  // code show its step, or takes back the last step taken.
  constructor(sorts, sort, index, stepper, count) {
    Object.assign(this, { sorts, sort, index, stepper, count });
    this.takes = sort.questions.some((question) => kindOf(question).turnByTakes);
    this.actions = 0;
    this.right = 0;
    this.shown = 0;
    // The stepper's counts before each step taken, to take it back.
    this.taken = [];
  }

  view() {
    return this.sorts.view(this.stepper, this.count);
  }

  finished() {
    return this.sorts.state(this.stepper).finished === 1;
  }

  // Takes count fine steps of the sort: what the code does next.
  take(count) {
    this.taken.push(this.sorts.counts(this.stepper));
    for (let step = 0; step < count; ++step) {
      this.sorts.fineStep(this.stepper);
    }
  }

  // Takes back the last step taken, by the learner or shown by the code: the sort starts again
  // and replays up to its counts before it. Returns { said, rings }.
  undo() {
    const before = this.taken.pop();
    if (before === undefined) {
      return { said: "There is nothing to take back yet.", rings: {} };
    }
    this.sorts.restartSort(this.index);
    // A turn's sort has at most largestTurn values: one part of this budget replays it whole.
    this.sorts.replayPart(this.stepper, before, true, 2 ** 30);
    return { said: "Taken back: the array is as it was before that step.", rings: {} };
  }

  // The learner takes the value at position at into the scratch buffer: right where the merge's
  // next comparison takes that one. Returns { right, said, rings }.
  takeAt(at) {
    const next = ahead.comparison(this.sorts, this.stepper);
    const view = [...this.view()];
    const rightAt = takenAt(next);
    const right = at === rightAt;
    this.note(right);
    if (!right) {
      return {
        right,
        said: `Not ${view[at]} at ${at}: the merge takes another value next. ${tryAgain}`,
        rings: { chosen: [at] },
      };
    }
    this.take(1);
    return { right, said: `Right: ${whyOf(this.sort, next)}.`, rings: { chosen: [at] } };
  }

  // The learner swaps the two at pair: right where that is the code's next swap.
  swap(pair) {
    const { trace, swap } = ahead.toNextSwap(this.sorts, this.stepper);
    const view = [...this.view()];
    const right = swap !== null && samePair(pair, swap);
    this.note(right);
    if (right) {
      this.take(trace.length);
      return { right, said: `Right: ${whyOf(this.sort, trace.at(-1))}.`, rings: { chosen: pair } };
    }
    if (swap === null) {
      return { right, said: `No swap is left. ${tryAgain}`, rings: { chosen: pair } };
    }
    // Where the learner's pair is compared on the way and stays, that comparison says why.
    const passed = trace.find(
      (comparison) =>
        comparison.swap === null && samePair([comparison.first, comparison.second], pair),
    );
    const why =
      passed === undefined ? "the code does not swap those next" : whyOf(this.sort, passed);
    return {
      right,
      said: `Not ${pairText(view, pair)}: ${why}. ${tryAgain}`,
      rings: { chosen: pair },
    };
  }

  // The learner says the array is sorted: right where no swap is left.
  sorted() {
    const { trace, swap } = ahead.toNextSwap(this.sorts, this.stepper);
    const right = swap === null;
    this.note(right);
    if (!right) {
      return { right, said: `Not yet: a swap is still to come. ${tryAgain}`, rings: {} };
    }
    this.take(trace.length);
    return { right, said: "Right: no swap is left.", rings: {} };
  }

  // The code's next step, taken for the learner: the value the merge takes, or the sort's next
  // swap, or, where none is left, the comparisons that find every pair in order.
  showMe() {
    ++this.shown;
    const view = [...this.view()];
    if (this.takes) {
      const next = ahead.comparison(this.sorts, this.stepper);
      const at = takenAt(next);
      this.take(1);
      return {
        said: `The code takes ${view[at]} at ${at}: ${whyOf(this.sort, next)}.`,
        rings: { right: [at] },
      };
    }
    const { trace, swap } = ahead.toNextSwap(this.sorts, this.stepper);
    this.take(trace.length);
    return swap === null
      ? {
          said: `No swap is left: the code compares ${trace.length} more and finds every pair in order.`,
          rings: {},
        }
      : {
          said: `The code swaps ${pairText(view, swap)}: ${whyOf(this.sort, trace.at(-1))}.`,
          rings: { right: swap },
        };
  }

  // The next comparison the code makes, for a hint.
  hint() {
    const next = ahead.comparison(this.sorts, this.stepper);
    return next === null
      ? { said: "The sort is finished.", rings: {} }
      : {
          said: `Next the code compares ${next.firstValue} and ${next.secondValue}.`,
          rings: { asked: [next.first, next.second] },
        };
  }

  note(right) {
    ++this.actions;
    this.right += right ? 1 : 0;
  }
}

const tryAgain = "Try again, or ask for a hint, or let the code show you.";

// Two positions of view and their values, or one swapped with itself.
const pairText = (view, [first, second]) =>
  first === second
    ? `${view[first]} at ${first} with itself`
    : `${view[first]} at ${first} and ${view[second]} at ${second}`;

// What each panel says of the step just taken, in words: the sentence of what it did, the values
// of the code's variables beside the line it marks, and the sorted runs a sort has finished; all
// from the module's own record of the step.
import { countText, format } from "./format.js";

// The sentence of the last step or fine step of a sort, from its state and counts, on the view
// after it; "" before the first.
export function sentenceOf(sort, { state, counts, lastStep, view, range }) {
  if (state.comparedFirst >= 0) {
    const compared = `compared ${state.firstValue} and ${state.secondValue}`;
    const { swappedFirst: p, swappedSecond: q } = state;
    const did =
      p < 0
        ? sort.outcomes[state.outcome]
        : p === q
          ? `swapped ${view[p]} at ${p} with itself`
          : `swapped ${view[q]} at ${p} and ${view[p]} at ${q}`;
    const placed =
      state.placed >= 0 ? `; ${view[state.placed]} is in its final place at ${state.placed}` : "";
    return `${compared}: ${did}${placed}`;
  }
  if (state.touchedLow < 0 || range === null) {
    return "";
  }
  const taken = ["comparisons", "swaps", "writes"]
    .map((name) => countText(sort, name, lastStep[name]))
    .join(", ");
  const placed =
    state.placed >= 0 ? `; ${view[state.placed]} is in its final place at ${state.placed}` : "";
  return `${sort.step} ${format(counts.steps)}, of ${range.low} to ${range.high}: ${taken}${placed}`;
}

// The code's variables and their values, as "j = 4, low = 0": after a fine step the textbook
// step's own; after a whole step the range the sort's source called its step on, and where the
// step put an element in its final place.
export function variablesOf(sort, { variables, range, state }) {
  if (variables !== null) {
    return Object.entries(variables)
      .map(([name, value]) => `${name} = ${value}`)
      .join(", ");
  }
  if (range === null) {
    return "";
  }
  const named = sort.rangeNames
    .map((name, index) => [name, [range.low, range.mid, range.high][index]])
    .filter(([name]) => name !== "");
  if (sort.placedName !== "" && state.placed >= 0 && !sort.rangeNames.includes(sort.placedName)) {
    named.push([sort.placedName, state.placed]);
  }
  return named.map(([name, value]) => `${name} = ${value}`).join(", ");
}

// The runs that the finished steps of order[0..steps-1] left sorted, those inside a later one left
// out, as { low, high }, from the front.
export function sortedRuns(order, steps) {
  const runs = [];
  for (let step = steps - 1; step >= 0; --step) {
    const { low, high } = order[step];
    if (!runs.some((run) => run.low <= low && high <= run.high)) {
      runs.push({ low, high });
    }
  }
  return runs.sort((a, b) => a.low - b.low);
}

// The first position from the front where the view is out of order, or -1 where it is sorted.
export function firstOutOfOrder(view) {
  for (let i = 1; i < view.length; ++i) {
    if (view[i - 1] > view[i]) {
      return i;
    }
  }
  return -1;
}

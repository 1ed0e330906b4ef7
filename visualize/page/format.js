// How the page writes numbers and counts.

// One formatter for all: toLocaleString builds a formatter of its own at every call.
const numbers = new Intl.NumberFormat("en-US");
export const format = (number) => numbers.format(number);

// The unit of a count, as many as it says: the sort's steps by their name, or comparisons, swaps
// or writes.
export function unitOf(sort, name, count) {
  if (name === "steps") {
    return count === 1 ? sort.step : sort.steps;
  }
  return count === 1 ? name.slice(0, -1) : name;
}

export const countText = (sort, name, count) => `${format(count)} ${unitOf(sort, name, count)}`;

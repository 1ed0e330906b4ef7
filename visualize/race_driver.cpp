// The race's driver: the steps of a sort, whole or a comparison at a time, and their counts.
#include "race_driver.h"

#include <algorithm>
#include <cassert>

namespace {

// Moves on past the step just taken, which put placedIndex in its final place (or -1).
void finishStep(SortStepper& stepper, int placedIndex) {
  // Bound before steps advances, so range still names the step just finished, not the next one.
  const StepRange& range = stepper.order[stepper.steps];
  ++stepper.steps;
  stepper.touchedLow = range.low;
  stepper.touchedHigh = range.high;
  stepper.placedIndex = placedIndex;
  if (placedIndex >= 0) {
    stepper.placed[placedIndex] = 1;
  }
  stepper.fineUnderWay = false;
  // Both ends of a range are inclusive, hence the + 1: low 2 and high 5 copy four elements. This
  // also replaces whatever a fine step last showed there with the array's real contents.
  std::copy(stepper.array + range.low, stepper.array + range.high + 1, stepper.view + range.low);
}

// A whole step marks no comparison, also where it finishes one begun by fine steps.
void forgetComparison(SortStepper& stepper) {
  stepper.compared.first = stepper.compared.second = -1;
  stepper.compared.swappedFirst = stepper.compared.swappedSecond = -1;
  stepper.compared.outcome = 0;
}

}  // namespace

void startSort(SortStepper& stepper, const RaceSort& sort, const int* values, int count) {
  // Only the address is kept, so sort must outlive the stepper.
  stepper.sort = &sort;
  stepper.count = count;
  std::copy(values, values + count, stepper.array);
  std::copy(values, values + count, stepper.view);
  std::fill(stepper.placed, stepper.placed + count, 0);
  // findOrder is handed this copy, so array keeps the starting values whatever the search does to
  // its input.
  std::copy(values, values + count, stepper.scratch);
  stepper.stepCount = sort.steps.findOrder(stepper.scratch, count, stepper.order);
  stepper.steps = 0;
  stepper.counts = {};
  stepper.lastCounts = {};
  stepper.touchedLow = stepper.touchedHigh = stepper.placedIndex = -1;
  stepper.compared = {};
  stepper.fineUnderWay = false;
}

bool isFinished(const SortStepper& stepper) {
  return !stepper.fineUnderWay && stepper.steps >= stepper.stepCount;
}

bool takeStep(SortStepper& stepper) {
  // The difference from this snapshot covers this call alone. If fine steps already made 4 of a
  // step's 10 comparisons, lastCounts ends up with the other 6, not the single one that the last
  // takeFineStep left there.
  const StepCounts before = stepper.counts;
  if (stepper.fineUnderWay) {
    while (stepper.fineUnderWay) {
      takeFineStep(stepper);
    }
    forgetComparison(stepper);
    stepper.lastCounts = stepper.counts - before;
    return true;
  }
  if (isFinished(stepper)) {
    return false;
  }
  const StepRange& range = stepper.order[stepper.steps];
  int* const copy = stepper.scratch;
  // Must come before take changes the array. Only the range is copied, at its own indices, so the
  // rest of scratch may be stale.
  std::copy(stepper.array + range.low, stepper.array + range.high + 1, copy + range.low);
  stepper.sort->steps.takeTextbook(copy, range, stepper.counts);
  const int placedIndex = stepper.sort->steps.take(stepper.array, range);
  // The library's step leaves the array its textbook step leaves.
  assert(std::equal(copy + range.low, copy + range.high + 1, stepper.array + range.low));
  forgetComparison(stepper);
  stepper.lastCounts = stepper.counts - before;
  finishStep(stepper, placedIndex);
  return true;
}

bool takeFineStep(SortStepper& stepper) {
  const SortSteps& steps = stepper.sort->steps;
  if (!stepper.fineUnderWay) {
    if (isFinished(stepper)) {
      return false;
    }
    // Runs once per step, as fine and scratch carry its progress between calls. takeStep can't
    // overwrite scratch midway, because it finishes a begun step through this function first.
    steps.begin(stepper.fine, stepper.array, stepper.scratch, stepper.order[stepper.steps]);
    stepper.fineUnderWay = true;
  }
  const StepRange& range = stepper.order[stepper.steps];
  stepper.compared = steps.compareNext(stepper.fine, stepper.array);
  stepper.counts.add(stepper.compared);
  steps.show(stepper.fine, stepper.array, stepper.scratch, range, stepper.view, stepper.compared);
  stepper.touchedLow = range.low;
  stepper.touchedHigh = range.high;
  stepper.placedIndex = -1;
  stepper.lastCounts = {};
  stepper.lastCounts.add(stepper.compared);
  // finishStep comes after show, so on a step's last comparison the view ends as the array and
  // placedIndex can replace the -1 above.
  if (steps.finished(stepper.fine)) {
    finishStep(stepper, steps.placed(stepper.fine));
  }
  return true;
}

int variablesOf(const SortStepper& stepper, int* values) {
  // A whole step leaves first at -1, so values stays untouched. After a step's last comparison the
  // variables can still be read, since fine is kept until the next begin.
  if (stepper.compared.first < 0) {
    return 0;
  }
  stepper.sort->steps.variables(stepper.fine, values);
  return stepper.sort->steps.variableCount;
}

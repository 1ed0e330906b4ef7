#include "race_driver.h"

#include <algorithm>
#include <utility>

#include "bubble_sort.h"
#include "merge_sort.h"
#include "quick_sort.h"
#include "step_counts.h"

namespace {

void countSwap(SortStepper& stepper) {
  ++stepper.swaps;
  stepper.writes += swapWrites(1);
}

void push(SortStepper& stepper, int low, int high) {
  stepper.stack[stepper.depth++] = {low, high, 0};
}

// Walks the recursion to the next step and leaves its range in fine's bounds; returns false when
// no step is left. The step's frame stays on the stack until finishStep pops it.
bool findNextStep(SortStepper& stepper) {
  FineStep& next = stepper.fine;
  if (stepper.sort == RaceSort::bubble) {
    next.low = stepper.pass;
    next.high = stepper.count - 1;
    return stepper.pass < stepper.count - 1;
  }
  while (stepper.depth > 0) {
    RangeFrame& top = stepper.stack[stepper.depth - 1];
    if (top.low >= top.high) {
      --stepper.depth;
      continue;
    }
    const int mid = (top.low + top.high) / 2;
    if (stepper.sort == RaceSort::merge && top.stage < 2) {
      const bool leftHalf = top.stage++ == 0;
      push(stepper, leftHalf ? top.low : mid + 1, leftHalf ? mid : top.high);
      continue;
    }
    next.low = top.low;
    next.mid = mid;
    next.high = top.high;
    return true;
  }
  return false;
}

// Moves the recursion on past the step just taken on fine's range; pivotIndex is split's result.
void finishStep(SortStepper& stepper, int pivotIndex) {
  const FineStep& taken = stepper.fine;
  ++stepper.steps;
  stepper.touchedLow = taken.low;
  stepper.touchedHigh = taken.high;
  stepper.pivotIndex = pivotIndex;
  stepper.fine.active = false;
  switch (stepper.sort) {
    case RaceSort::bubble:
      ++stepper.pass;
      break;
    case RaceSort::merge:
      --stepper.depth;
      break;
    case RaceSort::quick:
      --stepper.depth;
      stepper.placed[pivotIndex] = 1;
      push(stepper, pivotIndex + 1, taken.high);
      push(stepper, taken.low, pivotIndex - 1);
      break;
  }
  std::copy(stepper.array + taken.low, stepper.array + taken.high + 1, stepper.view + taken.low);
}

// One comparison of the textbook pass: the pair at j - 1 and j swaps when the later is less.
bool comparePair(SortStepper& stepper) {
  FineStep& pass = stepper.fine;
  int* array = stepper.array;
  stepper.comparedFirst = pass.j - 1;
  stepper.comparedSecond = pass.j;
  if (array[pass.j] < array[pass.j - 1]) {
    countSwap(stepper);
    std::swap(array[pass.j], array[pass.j - 1]);
  }
  --pass.j;
  return pass.j == pass.low;
}

// One comparison of the textbook merge: the left element goes out only when strictly less. Once
// a run is used up, the rest of the other follows and the scratch buffer is copied back.
bool compareFronts(SortStepper& stepper) {
  FineStep& merge = stepper.fine;
  const int* array = stepper.array;
  const int leftCount = merge.mid - merge.left + 1;
  stepper.comparedFirst = merge.out;
  stepper.comparedSecond = merge.out + leftCount;
  const bool takesLeft = array[merge.left] < array[merge.right];
  stepper.scratch[merge.out++] = takesLeft ? array[merge.left++] : array[merge.right++];
  ++stepper.writes;
  int* view = stepper.view;
  std::copy(stepper.scratch + merge.low, stepper.scratch + merge.out, view + merge.low);
  std::copy(array + merge.left, array + merge.mid + 1, view + merge.out);
  std::copy(array + merge.right, array + merge.high + 1,
            view + merge.out + merge.mid + 1 - merge.left);
  if (merge.left <= merge.mid && merge.right <= merge.high) {
    return false;
  }
  // The rest of the other run goes into the scratch buffer, and the whole merge back.
  stepper.writes += (merge.high - merge.out + 1) + (merge.high - merge.low + 1);
  std::copy(view + merge.low, view + merge.high + 1, stepper.array + merge.low);
  return true;
}

// One comparison of the textbook scans, with the swap it leads to: the left scan passes elements
// at most the pivot up to high, the right scan elements greater than it, and where both have
// stopped, the two elements swap, or, once they have met, the pivot goes where the right scan
// stopped. Returns whether the split is done.
bool compareWithPivot(SortStepper& stepper) {
  FineStep& split = stepper.fine;
  int* array = stepper.array;
  const int pivot = array[split.low];
  stepper.comparedFirst = split.low;
  split.rightScanCompared = false;
  if (!split.rightScanNext) {
    ++split.left;
    if (split.left <= split.high) {
      stepper.comparedSecond = split.left;
      split.rightScanNext = array[split.left] > pivot;
      return false;
    }
    split.rightScanNext = true;
  }
  --split.right;
  stepper.comparedSecond = split.right;
  split.rightScanCompared = true;
  if (array[split.right] > pivot) {
    return false;
  }
  split.rightScanNext = false;
  countSwap(stepper);
  if (split.left < split.right) {
    std::swap(array[split.left], array[split.right]);
    return false;
  }
  std::swap(array[split.low], array[split.right]);
  return true;
}

}  // namespace

void startSort(SortStepper& stepper, RaceSort sort, const int* values, int count) {
  stepper.sort = sort;
  stepper.count = count;
  std::copy(values, values + count, stepper.array);
  std::copy(values, values + count, stepper.view);
  std::fill(stepper.placed, stepper.placed + count, 0);
  stepper.depth = 0;
  push(stepper, 0, count - 1);
  stepper.pass = 0;
  stepper.steps = 0;
  stepper.comparisons = 0;
  stepper.swaps = 0;
  stepper.writes = 0;
  stepper.touchedLow = stepper.touchedHigh = stepper.pivotIndex = -1;
  stepper.comparedFirst = stepper.comparedSecond = -1;
  stepper.fine = FineStep{};
}

bool takeStep(SortStepper& stepper) {
  if (stepper.fine.active) {
    while (stepper.fine.active) {
      takeComparison(stepper);
    }
    // A whole step marks no comparison, also where it finishes one begun by comparisons.
    stepper.comparedFirst = stepper.comparedSecond = -1;
    return true;
  }
  if (!findNextStep(stepper)) {
    return false;
  }
  const FineStep& next = stepper.fine;
  int* array = stepper.array;
  int pivotIndex = -1;
  long long swaps = 0;
  switch (stepper.sort) {
    case RaceSort::bubble:
      stepper.comparisons += passComparisons(next.low, next.high);
      swaps = passSwaps(array, next.low, next.high);
      bubbleUp(array, next.low, next.high);
      break;
    case RaceSort::merge:
      stepper.comparisons += mergeComparisons(array, next.low, next.mid, next.high);
      stepper.writes += mergeWrites(next.low, next.high);
      merge(array, next.low, next.mid, next.mid + 1, next.high);
      break;
    case RaceSort::quick:
      swaps = splitSwaps(array, next.low, next.high);
      pivotIndex = split(array, next.low, next.high);
      stepper.comparisons += splitComparisons(next.low, next.high, pivotIndex);
      break;
  }
  stepper.swaps += swaps;
  stepper.writes += swapWrites(swaps);
  stepper.comparedFirst = stepper.comparedSecond = -1;
  finishStep(stepper, pivotIndex);
  return true;
}

bool takeComparison(SortStepper& stepper) {
  FineStep& fine = stepper.fine;
  if (!fine.active) {
    if (!findNextStep(stepper)) {
      return false;
    }
    fine.active = true;
    fine.j = fine.high;
    fine.left = fine.low;
    fine.right = stepper.sort == RaceSort::merge ? fine.mid + 1 : fine.high + 1;
    fine.out = fine.low;
    fine.rightScanNext = false;
  }
  ++stepper.comparisons;
  stepper.touchedLow = fine.low;
  stepper.touchedHigh = fine.high;
  stepper.pivotIndex = -1;
  bool done = false;
  switch (stepper.sort) {
    case RaceSort::bubble:
      done = comparePair(stepper);
      break;
    case RaceSort::merge:
      done = compareFronts(stepper);
      break;
    case RaceSort::quick:
      done = compareWithPivot(stepper);
      break;
  }
  // A pass and a split work in the array itself; a merge puts its view together as it goes.
  if (stepper.sort != RaceSort::merge) {
    std::copy(stepper.array + fine.low, stepper.array + fine.high + 1, stepper.view + fine.low);
  }
  if (done) {
    const int pivotIndex = stepper.sort == RaceSort::quick ? fine.right : -1;
    finishStep(stepper, pivotIndex);
  }
  return true;
}

bool isFinished(SortStepper& stepper) {
  return !stepper.fine.active && !findNextStep(stepper);
}

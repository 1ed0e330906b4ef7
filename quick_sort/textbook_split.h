#pragma once

// The textbook split of quick sort, as the algorithm describes it, a comparison at a time: around
// the pivot array[low], the left scan passes elements at most the pivot, up to high, and the right
// scan elements greater than it, stopped by the pivot at the latest; the two elements where they
// stop swap while the left lies before the right, and then the pivot swaps into the right scan's
// place, where it ends. Every form of split leaves exactly the array this leaves and returns the
// same index.
#include <utility>

#include "textbook_steps.h"

struct TextbookSplit {
  int low;
  int high;
  int pivot;
  int left = low;
  int right = high + 1;
  bool leftScanStopped = false;
  bool done = false;

  [[nodiscard]] bool finished() const {
    return done;
  }

  // Where the pivot ends, once the split is finished.
  [[nodiscard]] int pivotIndex() const {
    return right;
  }

  // One comparison of the scan whose turn it is; where both scans have stopped, the swap.
  Comparison compareNext(int* array) {
    if (!leftScanStopped) {
      ++left;
      // The left scan tests its bound before it reads: beyond high, it has stopped.
      if (left <= high) {
        leftScanStopped = array[left] > pivot;
        return {.first = low,
                .second = left,
                .line = 0,
                .firstValue = pivot,
                .secondValue = array[left],
                .holds = leftScanStopped};
      }
      leftScanStopped = true;
    }
    --right;
    if (array[right] > pivot) {
      return {.first = low,
              .second = right,
              .line = 1,
              .firstValue = pivot,
              .secondValue = array[right],
              .holds = true};
    }
    leftScanStopped = false;
    Comparison swapped{.first = low,
                       .second = right,
                       .swaps = 1,
                       .writes = 2,
                       .line = 1,
                       .firstValue = pivot,
                       .secondValue = array[right]};
    if (left < right) {
      std::swap(array[left], array[right]);
      swapped.swappedFirst = left;
    } else {
      std::swap(array[low], array[right]);
      swapped.swappedFirst = low;
      done = true;
    }
    swapped.swappedSecond = right;
    swapped.outcome = 1;
    return swapped;
  }
};

// The whole split of array[low..high], low < high; adds its counts to those given and returns
// where the pivot ends.
inline int textbookSplit(int* array, int low, int high, StepCounts* counts = nullptr) {
  TextbookSplit split{low, high, array[low]};
  const StepCounts taken = takeWhole(split, array);
  if (counts != nullptr) {
    *counts += taken;
  }
  return split.pivotIndex();
}

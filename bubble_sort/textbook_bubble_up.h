#pragma once

// The textbook pass of bubble sort, as the algorithm describes it, a comparison at a time: from the
// end of the range towards its front, each pair whose later element is strictly less swaps, so the
// smallest element of array[low..high] ends at low and equal elements keep their order. Every form
// of bubbleUp leaves exactly the array this leaves.
#include <utility>

#include "textbook_steps.h"

struct TextbookBubbleUp {
  int low;
  int j;  // the later element of the pair compared next, from high down to low + 1

  [[nodiscard]] bool finished() const {
    return j <= low;
  }

  Comparison compareNext(int* array) {
    const bool swaps = array[j] < array[j - 1];
    if (swaps) {
      std::swap(array[j], array[j - 1]);
    }
    --j;
    if (!swaps) {
      return {.first = j, .second = j + 1};
    }
    return {.first = j,
            .second = j + 1,
            .swaps = 1,
            .writes = 2,
            .swappedFirst = j,
            .swappedSecond = j + 1,
            .outcome = 1};
  }
};

// The whole pass over array[low..high]; adds its counts to those given.
inline void textbookBubbleUp(int* array, int low, int high, StepCounts* counts = nullptr) {
  TextbookBubbleUp pass{low, high};
  const StepCounts taken = takeWhole(pass, array);
  if (counts != nullptr) {
    *counts += taken;
  }
}

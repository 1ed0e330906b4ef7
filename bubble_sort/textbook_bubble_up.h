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
    Comparison compared{
        .first = j - 1, .second = j, .firstValue = array[j - 1], .secondValue = array[j]};
    if (array[j] < array[j - 1]) {
      std::swap(array[j], array[j - 1]);
      compared.swaps = 1;
      compared.writes = 2;
      compared.swappedFirst = j - 1;
      compared.swappedSecond = j;
      compared.outcome = 1;
      compared.holds = true;
    }
    --j;
    return compared;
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

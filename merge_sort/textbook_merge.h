#pragma once

// The textbook merge of merge sort, as the algorithm describes it, a comparison at a time: the
// sorted runs array[leftLow..leftHigh] and array[leftHigh + 1..rightHigh], neither empty, go one
// element at a time into a scratch buffer indexed like the array, the left element only when it is
// strictly less; once a run is used up, what is left of the other follows, and the whole merge goes
// back into the array. Every form of merge leaves exactly the array this leaves.
#include "merge_sort.h"
#include "textbook_steps.h"

struct TextbookMerge {
  int* scratch;  // indexed like the array, with room for leftLow..rightHigh
  int leftLow;
  int leftHigh;
  int rightHigh;
  int left = leftLow;        // the left run's next element
  int right = leftHigh + 1;  // the right run's next element
  int out = leftLow;         // where the scratch buffer takes the next one

  [[nodiscard]] bool finished() const {
    return out > rightHigh;
  }

  Comparison compareNext(int* array) {
    Comparison compared{.first = left,
                        .second = right,
                        .writes = 1,
                        .firstValue = array[left],
                        .secondValue = array[right]};
    if (array[left] < array[right]) {
      compared.holds = true;
      scratch[out++] = array[left++];
    } else {
      scratch[out++] = array[right++];
      compared.outcome = 1;
    }
    if (left > leftHigh || right > rightHigh) {
      compared.writes += finish(array);
    }
    return compared;
  }

  // What is left of either run goes into the scratch buffer, and the whole merge back into the
  // array; returns the writes.
  int finish(int* array) {
    const int rest = rightHigh - out + 1;
    while (left <= leftHigh) {
      scratch[out++] = array[left++];
    }
    while (right <= rightHigh) {
      scratch[out++] = array[right++];
    }
    for (int i = leftLow; i <= rightHigh; ++i) {
      array[i] = scratch[i];
    }
    return rest + (rightHigh - leftLow + 1);
  }
};

// The whole merge of array[leftLow..leftHigh] and array[rightLow..rightHigh], rightLow ==
// leftHigh + 1, where a merge with an empty run leaves the array as it is; adds its counts to
// those given.
inline void textbookMerge(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh,
                          StepCounts* counts = nullptr) {
  if (leftHigh < leftLow || rightHigh < rightLow) {
    return;
  }
  int scratch[mergeCapacity];
  TextbookMerge merge{scratch, leftLow, leftHigh, rightHigh};
  const StepCounts taken = takeWhole(merge, array);
  if (counts != nullptr) {
    *counts += taken;
  }
}

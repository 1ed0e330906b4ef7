#pragma once

// The textbook merge of merge sort, as the algorithm describes it: the sorted runs
// array[leftLow..leftHigh] and array[rightLow..rightHigh], rightLow == leftHigh + 1, go one element
// at a time into a scratch buffer indexed like the array, the left element only when it is
// strictly less, then what is left of either run, and back into the array. Every form of merge
// leaves exactly the array this leaves. Given a counter, it adds the comparisons it makes.
#include "merge_sort.h"

inline void textbookMerge(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh,
                          long long* comparisons = nullptr) {
  int scratch[mergeCapacity];
  int left = leftLow;
  int right = rightLow;
  int out = leftLow;
  while (left <= leftHigh && right <= rightHigh) {
    if (comparisons != nullptr) {
      ++*comparisons;
    }
    if (array[left] < array[right]) {
      scratch[out++] = array[left++];
    } else {
      scratch[out++] = array[right++];
    }
  }
  while (left <= leftHigh) {
    scratch[out++] = array[left++];
  }
  while (right <= rightHigh) {
    scratch[out++] = array[right++];
  }
  for (int i = leftLow; i <= rightHigh; ++i) {
    array[i] = scratch[i];
  }
}

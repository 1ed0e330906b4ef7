#pragma once

// mergeSort and its step, merge; and mergeSort's order of merges, mergeSortWith.
#include "number_count.h"

// The most elements mergeSort can sort: merge's scratch buffer has this many slots and is
// indexed like the array, so every index given to mergeSort or merge lies in 0 .. mergeCapacity-1.
inline constexpr int mergeCapacity = numberCount;

// Sorts array[low..high] (inclusive) ascending, in place; a range with low >= high is left alone.
void mergeSort(int* array, int low, int high);

// Merges the sorted runs array[leftLow..leftHigh] and array[rightLow..rightHigh], where
// rightLow == leftHigh + 1, into one sorted run array[leftLow..rightHigh]. On equal elements the
// right run's element is taken first. Either run may be empty; the array is then left as it is.
void merge(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh);

// mergeSort's recursion, with the merge as a parameter: mergeSort is this with merge, and
// whatever follows the sort's steps (the tests, the benchmarks, sort-steps and the race page's
// driver) takes its order from here with a merge of its own. A template, so that each caller's
// merge is called directly.
template <typename Merge>
void mergeSortWith(Merge&& merge, int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  const int mid = (low + high) / 2;
  mergeSortWith(merge, array, low, mid);
  mergeSortWith(merge, array, mid + 1, high);
  merge(array, low, mid, mid + 1, high);
}

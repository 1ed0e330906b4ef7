#pragma once

// The textbook pass of bubble sort, as the algorithm describes it: from the end of the range
// towards its front, each pair whose later element is strictly less swaps, so the smallest element
// of array[low..high] ends at low and equal elements keep their order. Every form of bubbleUp
// leaves exactly the array this leaves. Given counters, it adds the comparisons and the swaps it
// makes.
#include <utility>

inline void textbookBubbleUp(int* array, int low, int high, long long* comparisons = nullptr,
                             long long* swaps = nullptr) {
  for (int j = high; j > low; --j) {
    if (comparisons != nullptr) {
      ++*comparisons;
    }
    if (array[j] < array[j - 1]) {
      if (swaps != nullptr) {
        ++*swaps;
      }
      std::swap(array[j], array[j - 1]);
    }
  }
}

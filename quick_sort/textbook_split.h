#pragma once

// The textbook split of quick sort, as the algorithm describes it: around the pivot array[low],
// the left scan passes elements at most the pivot, up to high, the right scan elements greater
// than it, stopped by the pivot at the latest; the two elements where they stop swap while the
// left lies before the right, and then the pivot swaps into the right scan's place, which is
// returned. Every form of split leaves exactly the array this leaves and returns the same index.
// Given counters, it adds the comparisons and the swaps it makes.
#include <utility>

inline int textbookSplit(int* array, int low, int high, long long* comparisons = nullptr,
                         long long* swaps = nullptr) {
  const int pivot = array[low];
  const auto atMostPivot = [&](int position) {
    if (comparisons != nullptr) {
      ++*comparisons;
    }
    return array[position] <= pivot;
  };
  int left = low;
  int right = high + 1;
  while (true) {
    do {
      ++left;
    } while (left <= high && atMostPivot(left));
    do {
      --right;
    } while (!atMostPivot(right));
    if (left >= right) {
      break;
    }
    if (swaps != nullptr) {
      ++*swaps;
    }
    std::swap(array[left], array[right]);
  }
  if (swaps != nullptr) {
    ++*swaps;
  }
  std::swap(array[low], array[right]);
  return right;
}

#pragma once

// The plain, one-element-at-a-time forms of the sorts' steps, written as the algorithms describe
// them. The library's fast forms must leave exactly the array these leave, after every call.
// Given a counter, each adds to it the comparisons of elements it makes.
#include <utility>
#include <vector>

// One sinking pass over array[low..high]: each pair whose later element is strictly less swaps.
inline void textbookBubbleUp(int* array, int low, int high, long long* comparisons = nullptr) {
  const auto compare = [comparisons] {
    if (comparisons != nullptr) {
      ++*comparisons;
    }
  };
  for (int j = high; j > low; --j) {
    compare();
    if (array[j] < array[j - 1]) {
      std::swap(array[j], array[j - 1]);
    }
  }
}

// Merges the sorted runs array[leftLow..leftHigh] and array[leftHigh+1..rightHigh], taking the
// left element only when it is strictly less.
inline void textbookMerge(int* array, int leftLow, int leftHigh, int rightHigh,
                          long long* comparisons = nullptr) {
  const auto compare = [comparisons] {
    if (comparisons != nullptr) {
      ++*comparisons;
    }
  };
  std::vector<int> merged;
  int left = leftLow;
  int right = leftHigh + 1;
  while (left <= leftHigh && right <= rightHigh) {
    compare();
    if (array[left] < array[right]) {
      merged.push_back(array[left++]);
    } else {
      merged.push_back(array[right++]);
    }
  }
  while (left <= leftHigh) {
    merged.push_back(array[left++]);
  }
  while (right <= rightHigh) {
    merged.push_back(array[right++]);
  }
  for (const int value : merged) {
    array[leftLow++] = value;
  }
}

// Partitions array[low..high], low < high, around array[low] with the two scans, one element at
// a time, and returns the pivot's final index.
inline int textbookSplit(int* array, int low, int high, long long* comparisons = nullptr) {
  const auto compare = [comparisons] {
    if (comparisons != nullptr) {
      ++*comparisons;
    }
  };
  const int pivot = array[low];
  const auto atMostPivot = [&](int position) { return compare(), array[position] <= pivot; };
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
    std::swap(array[left], array[right]);
  }
  std::swap(array[low], array[right]);
  return right;
}

#pragma once

// The comparisons, swaps and writes of elements that the textbook form of each step makes, worked
// out from the step's range and the array, for the recorded steps and the race alike. A swap is
// one exchange of two elements, also of an element with itself; a write is one store of an element
// into the array or into merge's scratch buffer: two for each swap.
#include <algorithm>

// One pass over array[low..high], low < high: one comparison for each pair.
inline long long passComparisons(int low, int high) {
  return high - low;
}

// A merge of the sorted runs array[low..mid] and array[mid+1..high], counted before it is taken:
// one a step until a run is used up. The left run is used up first when its last element is less
// than the right run's; the right run's elements greater than it are then left over. Otherwise the
// right run's last goes out before every left element not less than it.
inline long long mergeComparisons(const int* array, int low, int mid, int high) {
  const int leftLast = array[mid];
  const int rightLast = array[high];
  const auto leftOver = leftLast < rightLast
                            ? std::count_if(array + mid + 1, array + high + 1,
                                            [leftLast](int v) { return v > leftLast; })
                            : std::count_if(array + low, array + mid + 1,
                                            [rightLast](int v) { return v >= rightLast; });
  return high - low + 1 - leftOver;
}

// The two scans of a split of array[low..high] whose pivot ended at last. Each scan compares each
// position it passes once: the right scan every position from high down to last, where it stops;
// the left scan every position from low + 1 up to the first greater element after last, at
// last + 1, or, where last is high, up to high, the bound ending it.
inline long long splitComparisons(int low, int high, int last) {
  return (std::min(last + 1, high) - low) + (high - last + 1);
}

// The swaps of one pass over array[low..high], low < high, counted before it is taken: the pass
// carries the least of array[j..high] down to j and swaps it with array[j - 1] where it is less.
inline long long passSwaps(const int* array, int low, int high) {
  long long swaps = 0;
  int least = array[high];
  for (int j = high; j > low; --j) {
    swaps += least < array[j - 1] ? 1 : 0;
    least = std::min(least, array[j - 1]);
  }
  return swaps;
}

// The swaps of a split of array[low..high], counted before it is taken. The pivot ends at last,
// after every element at most it; the scans swap each element greater than the pivot in
// low + 1..last with one at most it from beyond last, and the pivot then swaps with the element at
// last, itself where last is low.
inline long long splitSwaps(const int* array, int low, int high) {
  const int pivot = array[low];
  const auto atMostPivot = [pivot](int value) { return value <= pivot; };
  const auto last = low + std::count_if(array + low + 1, array + high + 1, atMostPivot);
  return std::count_if(array + low + 1, array + last + 1,
                       [pivot](int value) { return value > pivot; }) +
         1;
}

inline long long swapWrites(long long swaps) {
  return 2 * swaps;
}

// A merge of array[low..high] makes no swap: it writes each element into the scratch buffer and
// then back.
inline long long mergeWrites(int low, int high) {
  return 2LL * (high - low + 1);
}

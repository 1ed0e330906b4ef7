#pragma once

// The comparisons of elements that the textbook form of each step makes, worked out from the
// step's range and the array, for the recorded steps and the race alike.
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

// The portable form of split: the textbook's two scans, one element at a time.
#include <cstddef>
#include <utility>

#include "split_forms.h"

int splitScalar(int* array, int low, int high) {
  // Invariant: array[low+1..left] <= pivot and array[right..high] > pivot. The cursors are wider
  // than int, so that high + 1 does not overflow where high is INT_MAX.
  const int pivot = array[low];
  std::ptrdiff_t left = low;
  std::ptrdiff_t right = static_cast<std::ptrdiff_t>(high) + 1;
  while (true) {
    do {
      ++left;
    } while (left <= high && array[left] <= pivot);
    do {
      --right;
    } while (array[right] > pivot);
    if (left >= right) {
      break;
    }
    std::swap(array[left], array[right]);
  }
  std::swap(array[low], array[right]);
  return static_cast<int>(right);
}

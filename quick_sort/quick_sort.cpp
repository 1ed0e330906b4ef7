#include "quick_sort.h"

#include <cstddef>
#include <utility>

void quickSort(int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  const int pivotIndex = split(array, low, high);
  quickSort(array, low, pivotIndex - 1);
  quickSort(array, pivotIndex + 1, high);
}

int split(int* array, int low, int high) {
  // Invariant: array[low+1..left] <= pivot and array[right..high] > pivot. The left scan checks
  // its bound before reading; the right scan needs none, since the pivot at low stops it. The
  // indices are pointer-sized so that the scans need no sign extension.
  const int pivot = array[low];
  std::ptrdiff_t left = low;
  std::ptrdiff_t right = std::ptrdiff_t{high} + 1;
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

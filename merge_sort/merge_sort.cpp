#include "merge_sort.h"

#include <cstddef>

void mergeSort(int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  const int mid = (low + high) / 2;
  mergeSort(array, low, mid);
  mergeSort(array, mid + 1, high);
  merge(array, low, mid, mid + 1, high);
}

void merge(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  // Invariant: scratch[leftLow..out-1] is the sorted merge of array[leftLow..left-1] and
  // array[rightLow..right-1], and no element still to be taken is smaller than any in it.
  // The cursors are pointer-sized so that indexing in the loops needs no sign extension.
  int scratch[mergeCapacity];
  std::ptrdiff_t left = leftLow;
  std::ptrdiff_t right = rightLow;
  std::ptrdiff_t out = leftLow;
  while (left <= leftHigh && right <= rightHigh) {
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
  for (std::ptrdiff_t i = leftLow; i <= rightHigh; ++i) {
    array[i] = scratch[i];
  }
}

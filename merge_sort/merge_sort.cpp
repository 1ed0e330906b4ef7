#include "merge_sort.h"

#include <algorithm>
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
  // Two runs of one element, the most common merge, take their one step in registers: the left
  // element first only when it is strictly less, then the other, as the loop below would leave.
  if (leftLow == leftHigh && rightLow == rightHigh) {
    const int leftElement = array[leftLow];
    const int rightElement = array[rightLow];
    const bool takesLeft = leftElement < rightElement;
    array[leftLow] = takesLeft ? leftElement : rightElement;
    array[rightLow] = takesLeft ? rightElement : leftElement;
    return;
  }
  // Invariant: scratch[leftLow..out-1] is the sorted merge of array[leftLow..left-1] and
  // array[rightLow..right-1], and no element still to be taken is smaller than any in it.
  int scratch[mergeCapacity];
  const int* left = array + leftLow;
  const int* right = array + rightLow;
  const int* const leftEnd = array + leftHigh + 1;
  const int* const rightEnd = array + rightHigh + 1;
  int* out = scratch + leftLow;
  while (left < leftEnd && right < rightEnd) {
    // Each step takes the left element only when it is strictly less, as the branching form does,
    // but chooses by conditional moves. Each run's front element and the one after it are held in
    // registers, and the element after those is read before the choice, so a step waits on the
    // comparison alone, not on a load from the cursor it has just moved. Within `steps` neither
    // run runs out and the elements read lie in the range (the left run's last is followed by at
    // least the right run's first two), so they test no bound.
    const std::ptrdiff_t steps = std::min(leftEnd - left, rightEnd - right - 2);
    if (steps > 0) {
      int leftElement = left[0];
      int leftNext = left[1];
      int rightElement = right[0];
      int rightNext = right[1];
      for (std::ptrdiff_t step = 0; step < steps; ++step) {
        const int leftAfterNext = left[2];
        const int rightAfterNext = right[2];
        const bool takesLeft = leftElement < rightElement;
        *out++ = takesLeft ? leftElement : rightElement;
        left = takesLeft ? left + 1 : left;
        right = takesLeft ? right : right + 1;
        leftElement = takesLeft ? leftNext : leftElement;
        leftNext = takesLeft ? leftAfterNext : leftNext;
        rightElement = takesLeft ? rightElement : rightNext;
        rightNext = takesLeft ? rightNext : rightAfterNext;
      }
    }
    if (left < leftEnd && right < rightEnd) {
      const bool takesLeft = *left < *right;
      *out++ = takesLeft ? *left : *right;
      left += static_cast<std::ptrdiff_t>(takesLeft);
      right += static_cast<std::ptrdiff_t>(!takesLeft);
    }
  }
  while (left < leftEnd) {
    *out++ = *left++;
  }
  while (right < rightEnd) {
    *out++ = *right++;
  }
  for (std::ptrdiff_t i = leftLow; i <= rightHigh; ++i) {
    array[i] = scratch[i];
  }
}

// The portable form of merge, and the textbook steps and the count of them that every form
// shares.
#include <algorithm>
#include <cassert>
#include <cstddef>

#include "merge_forms.h"

void mergeScalar(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  assert(eitherRunEmpty(leftLow, leftHigh, rightLow, rightHigh) || fitsScratch(leftLow, rightHigh));
  int scratch[mergeCapacity];
  mergeRestInto(scratch + leftLow, array + leftLow, array + leftHigh + 1, array + rightLow,
                array + rightHigh + 1);
  for (std::ptrdiff_t i = leftLow; i <= rightHigh; ++i) {
    array[i] = scratch[i];
  }
}

void mergeRestInto(int* out, const int* left, const int* leftEnd, const int* right,
                   const int* rightEnd) {
  // Invariant: what has been put out is the sorted merge of the runs' elements before left and
  // right, and no element still to be taken is smaller than any of it.
  while (left < leftEnd && right < rightEnd) {
    // Each step takes the left element only when it is strictly less, as the branching form does,
    // but chooses by conditional moves. Each run's front element and the one after it are held in
    // registers, and the element after those is read before the choice, so a step waits on the
    // comparison alone, not on a load from the cursor it has just moved. Within `steps` neither
    // run runs out and the elements read lie before the right run's end (the left run lies before
    // the right run, which holds three elements or more here), so they test no bound.
    const std::ptrdiff_t steps = std::min(leftEnd - left, rightEnd - right - 2);
    if (steps > 0) {
      int leftElement = left[0];
      int leftAfter = left[1];
      int rightElement = right[0];
      int rightAfter = right[1];
      for (std::ptrdiff_t step = 0; step < steps; ++step) {
        const int leftAfterThat = left[2];
        const int rightAfterThat = right[2];
        const bool takesLeft = leftElement < rightElement;
        *out++ = takesLeft ? leftElement : rightElement;
        left = takesLeft ? left + 1 : left;
        right = takesLeft ? right : right + 1;
        leftElement = takesLeft ? leftAfter : leftElement;
        leftAfter = takesLeft ? leftAfterThat : leftAfter;
        rightElement = takesLeft ? rightElement : rightAfter;
        rightAfter = takesLeft ? rightAfter : rightAfterThat;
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
}

std::ptrdiff_t leftTaken(const int* left, std::ptrdiff_t leftCount, const int* right,
                         std::ptrdiff_t rightCount, std::ptrdiff_t taken) {
  // Invariant: the count lies in least..most.
  std::ptrdiff_t least = taken > rightCount ? taken - rightCount : 0;
  std::ptrdiff_t most = taken < leftCount ? taken : leftCount;
  while (least < most) {
    const std::ptrdiff_t middle = least + (most - least) / 2;
    if (right[taken - middle - 1] <= left[middle]) {
      most = middle;
    } else {
      least = middle + 1;
    }
  }
  return least;
}

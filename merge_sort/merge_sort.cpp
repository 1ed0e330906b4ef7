#include "merge_sort.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstddef>
#include <iterator>

#include "merge_forms.h"

namespace {

// Merges runs that hold three elements or fewer between them, the most common merges, in registers,
// by conditional moves: the sorted order of the elements is the merge the steps leave.
void mergeThreeOrFewer(int* array, int leftLow, int leftHigh, int rightHigh) {
  if (rightHigh == leftLow + 1) {
    const int first = array[leftLow];
    const int second = array[rightHigh];
    array[leftLow] = std::min(first, second);
    array[rightHigh] = std::max(first, second);
    return;
  }
  // A run of two, lower <= upper, and a run of one, single, in either order.
  const bool pairOnLeft = leftHigh == leftLow + 1;
  const int lower = array[pairOnLeft ? leftLow : leftLow + 1];
  const int upper = array[pairOnLeft ? leftLow + 1 : rightHigh];
  const int single = array[pairOnLeft ? rightHigh : leftLow];
  array[leftLow] = std::min(lower, single);
  array[leftLow + 1] = std::max(lower, std::min(upper, single));
  array[rightHigh] = std::max(upper, single);
}

// Null until the first merge chooses. A plain atomic, not a local static, needs no
// lock.
std::atomic<MergeRoutine> chosenForm{nullptr};

// Makes the choice, on the first call: out of line, so that the calls after it stay small enough
// for the sort's recursion or loop around them to be inlined.
[[gnu::noinline]] MergeRoutine chooseMerge() {
  const MergeRoutine form = preferredMerge(mergeFeaturesHere()).merge;
  chosenForm.store(form, std::memory_order_relaxed);
  return form;
}

}  // namespace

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
  mergeWith(chosenMerge(), array, leftLow, leftHigh, rightLow, rightHigh);
}

void mergeWith(MergeRoutine form, int* array, int leftLow, int leftHigh, int rightLow,
               int rightHigh) {
  assert(rightLow == leftHigh + 1);
  if (eitherRunEmpty(leftLow, leftHigh, rightLow, rightHigh)) {
    return;
  }
  assert(fitsScratch(leftLow, rightHigh));
  if (rightHigh - leftLow < 3) {
    mergeThreeOrFewer(array, leftLow, leftHigh, rightHigh);
    return;
  }
  form(array, leftLow, leftHigh, rightLow, rightHigh);
}

const MergeForm& preferredMerge(unsigned has) {
  static_assert(mergeForms[std::size(mergeForms) - 1].needs == 0);
  for (const MergeForm& form : mergeForms) {
    if (runsWith(form, has)) {
      return form;
    }
  }
  return mergeForms[std::size(mergeForms) - 1];
}

unsigned mergeFeaturesHere() {
  unsigned has = 0;
#if defined(__x86_64__)
  __builtin_cpu_init();
  has |= __builtin_cpu_supports("avx2") ? MergeFeature::avx2 : 0;
#endif
  return has;
}

MergeRoutine chosenMerge() {
  const MergeRoutine form = chosenForm.load(std::memory_order_relaxed);
  return form != nullptr ? form : chooseMerge();
}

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

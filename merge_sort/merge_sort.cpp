// mergeSort, and merge, which merges the shortest runs itself and calls the form chosen for this
// processor for the rest.
#include "merge_sort.h"

#include <algorithm>
#include <cassert>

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

}  // namespace

void mergeSort(int* array, int low, int high) {
  mergeSortWith([](int* runs, int leftLow, int leftHigh, int rightLow,
                   int rightHigh) { merge(runs, leftLow, leftHigh, rightLow, rightHigh); },
                array, low, high);
}

void merge(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  mergeWith(ChosenForm<mergeForms>::routine(), array, leftLow, leftHigh, rightLow, rightHigh);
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

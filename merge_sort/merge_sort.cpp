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

// Orders two elements, lower first.
void exchange(int& lower, int& upper) {
  const int least = std::min(lower, upper);
  upper = std::max(lower, upper);
  lower = least;
}

// Merges a run of two elements with a run of two, or of three, in either order, in registers by
// conditional moves: the first two of each run by three exchanges, then the third element of the
// run of three, which is at least the second least of those four, among the upper two. Its
// elements are read one at a time, as the merges before it wrote them: a vector read across such
// writes would wait for them to reach the cache.
void mergeFourOrFive(int* array, int leftLow, int leftHigh, int rightHigh) {
  const int rightLow = leftHigh + 1;
  int first = array[leftLow];
  int second = array[leftLow + 1];
  int third = array[rightLow];
  int fourth = array[rightLow + 1];
  exchange(first, third);
  exchange(second, fourth);
  exchange(second, third);
  const bool five = rightHigh - leftLow == 4;
  if (five) {
    int fifth = array[rightLow == leftLow + 3 ? leftLow + 2 : rightHigh];
    exchange(third, fifth);
    exchange(fourth, fifth);
    array[leftLow + 4] = fifth;
  }
  array[leftLow] = first;
  array[leftLow + 1] = second;
  array[leftLow + 2] = third;
  array[leftLow + 3] = fourth;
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
  const int leftCount = leftHigh - leftLow + 1;
  const int rightCount = rightHigh - leftHigh;
  if (leftCount >= 2 && rightCount >= 2 && leftCount + rightCount <= 5) {
    mergeFourOrFive(array, leftLow, leftHigh, rightHigh);
    return;
  }
  form(array, leftLow, leftHigh, rightLow, rightHigh);
}

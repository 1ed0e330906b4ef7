#pragma once

// selectionSort, a sort that the race's catalogue holds only in a build for the page's own tests
// (RACE_TEST_SORT), so that they can show that the page builds a sort's panel, grid row and chart
// line from the catalogue alone. Its step, selectLeast, swaps the least element of array[low..high]
// into low, the first one where several are least.
#include <utility>

#include "textbook_steps.h"

inline int selectLeast(int* array, int low, int high) {
  int least = low;
  for (int j = low + 1; j <= high; ++j) {
    least = array[j] < array[least] ? j : least;
  }
  std::swap(array[low], array[least]);
  return low;
}

// selectionSort's steps in their order, with the step as a parameter.
template <typename SelectLeast>
void selectionSortWith(SelectLeast selectLeast, int* array, int high) {
  for (int low = 0; low < high; ++low) {
    selectLeast(array, low, high);
  }
}

// The textbook step, a comparison at a time: the least so far against the next element, then the
// swap of the least into low, also with itself.
struct TextbookSelect {
  int low;
  int high;
  int least = low;
  int j = low + 1;

  [[nodiscard]] bool finished() const {
    return j > high + 1;
  }

  Comparison compareNext(int* array) {
    Comparison compared{
        .first = least, .second = j, .firstValue = array[least], .secondValue = array[j]};
    if (array[j] < array[least]) {
      least = j;
      compared.holds = true;
    }
    ++j;
    if (j <= high) {
      return compared;
    }
    std::swap(array[low], array[least]);
    ++j;
    Comparison swapped = compared;
    swapped.swaps = 1;
    swapped.writes = 2;
    swapped.swappedFirst = low;
    swapped.swappedSecond = least;
    swapped.outcome = 1;
    return swapped;
  }
};

// The race's driver's part of selectionSort: see stepsOf.
struct SelectionSortSteps {
  using Textbook = TextbookSelect;
  static constexpr const char* variableNames[] = {"low", "least", "j"};
  static void variables(const Textbook& step, int* values) {
    values[0] = step.low;
    values[1] = step.least;
    values[2] = step.j;
  }

  static int findOrder(int* copy, int count, StepRange* order) {
    int steps = 0;
    selectionSortWith(
        [&](int*, int low, int high) {
          order[steps++] = {low, low, high};
        },
        copy, count - 1);
    return steps;
  }
  static int take(int* array, const StepRange& range) {
    return selectLeast(array, range.low, range.high);
  }
  static void takeTextbook(int* array, const StepRange& range, StepCounts& counts) {
    TextbookSelect step{range.low, range.high};
    counts += takeWhole(step, array);
  }
  static Textbook textbook(const int* /*array*/, int* /*scratch*/, const StepRange& range) {
    return {range.low, range.high};
  }
  static int placed(const Textbook& step) {
    return step.low;
  }
  static void sortWhole(int* array, int count) {
    selectionSortWith(selectLeast, array, count - 1);
  }
};

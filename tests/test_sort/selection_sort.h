#pragma once

// selectionSort, a sort that the race's catalogue holds only in a build for the tests (with
// RACE_TEST_SORT), so that they show that the page, sort-steps and the tests take every sort from
// the catalogue alone. Its step, selectLeast, swaps the least element of array[low..high] into
// low, the first one where several are least.
#include <utility>

#include "race_sort.h"
#include "textbook_steps.h"

inline void selectLeast(int* array, int low, int high) {
  int least = low;
  for (int j = low + 1; j <= high; ++j) {
    least = array[j] < array[least] ? j : least;
  }
  std::swap(array[low], array[least]);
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
struct SelectionSortSteps : PassSteps<SelectionSortSteps, TextbookSelect, selectLeast> {
  template <typename Pass>
  static void passesWith(Pass pass, int* array, int high) {
    selectionSortWith(pass, array, high);
  }
  static constexpr const char* variableNames[] = {"low", "least", "j"};
  static void variables(const Textbook& step, int* values) {
    values[0] = step.low;
    values[1] = step.least;
    values[2] = step.j;
  }

  static void takeTextbook(int* array, const StepRange& range, StepCounts& counts) {
    TextbookSelect step{range.low, range.high};
    counts += takeWhole(step, array);
  }
  static void sortWhole(int* array, int count) {
    selectionSortWith(selectLeast, array, count - 1);
  }
};

inline constexpr RaceSort selectionSort = {
    .name = "selectionSort",
    .key = "selection",
    .colour = "#cc79a7",
    .stepName = "selection",
    .stepsName = "selections",
    .sortSource = {"tests/test_sort/selection_sort.h", "template <typename SelectLeast>"},
    .callLine = "selectLeast(array, low, high)",
    .stepSource = {"tests/test_sort/selection_sort.h", "struct TextbookSelect {"},
    .compareLines = {"array[j] < array[least]"},
    .rangeNames = {"low", "", "high"},
    .placedName = "low",
    .textbookCount = quadraticEveryTime,
    .outcomes = {"no swap", "swapped"},
    .whys = {{"{second} is not less than {first}",
              "{second} is less than {first}: the least so far"}},
    .questions = {{QuestionKind::placed, "Where will the least value go? Click its place."}},
    .invariant = "after each selection, the front holds the smallest values in order",
    .invariantHolds = frontHoldsTheSmallest,
    .steps = stepsOf<SelectionSortSteps>(),
};

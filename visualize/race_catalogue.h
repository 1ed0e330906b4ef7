#pragma once

// The one description of the sorts that the race shows: for each, its name, its step, the source
// the page shows for it and the lines the page marks there, the colour of its panel, its textbook
// count of comparisons, and how the driver takes its steps, from the sort's own recursion, step
// and textbook step. With the kinds of input of race_inputs.h, the module exports it to the page,
// which builds its panels, grid, chart, timing and sound from it; sort-steps and the tests take
// every sort from it too.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>

#include "bubble_sort.h"
#include "bubble_up_forms.h"
#include "merge_forms.h"
#include "merge_sort.h"
#include "quick_sort.h"
#include "race_inputs.h"
#include "race_sort.h"
#include "split_forms.h"
#include "textbook_bubble_up.h"
#include "textbook_merge.h"
#include "textbook_split.h"
#include "textbook_steps.h"
#if defined(RACE_TEST_SORT)
#include "selection_sort.h"
#endif

// bubbleSort's passes.
struct BubbleSortSteps : PassSteps<BubbleSortSteps, TextbookBubbleUp, bubbleUp> {
  static constexpr const auto& forms = bubbleUpForms;
  template <typename Pass>
  static void passesWith(Pass pass, int* array, int high) {
    bubbleSortWith(pass, array, high);
  }
  static constexpr const char* variableNames[] = {"low", "j"};
  static void variables(const Textbook& pass, int* values) {
    values[0] = pass.low;
    values[1] = pass.j;
  }

  static void takeTextbook(int* array, const StepRange& range, StepCounts& counts) {
    textbookBubbleUp(array, range.low, range.high, &counts);
  }
  static void sortWhole(int* array, int count) {
    bubbleSort(array, count - 1);
  }
};

// mergeSort's merges: the same, whatever the values, so found without taking them. Under way, a
// merge shows what it has put into the scratch buffer so far, then what is left of each run; the
// two it compared last stood where the scratch buffer's next place and the right run's front were
// before it moved one.
struct MergeSortSteps {
  using Textbook = TextbookMerge;
  static constexpr const auto& forms = mergeForms;
  static constexpr const char* variableNames[] = {"leftLow", "leftHigh", "rightHigh",
                                                  "left",    "right",    "out"};
  static void variables(const Textbook& merge, int* values) {
    const int fields[] = {merge.leftLow, merge.leftHigh, merge.rightHigh,
                          merge.left,    merge.right,    merge.out};
    std::copy(std::begin(fields), std::end(fields), values);
  }

  static int findOrder(int* copy, int count, StepRange* order) {
    int steps = 0;
    mergeSortWith(
        [&](int*, int low, int mid, int, int high) {
          order[steps++] = {low, mid, high};
        },
        copy, 0, count - 1);
    return steps;
  }
  static int take(int* array, const StepRange& range) {
    merge(array, range.low, range.mid, range.mid + 1, range.high);
    return -1;
  }
  static void takeTextbook(int* array, const StepRange& range, StepCounts& counts) {
    textbookMerge(array, range.low, range.mid, range.mid + 1, range.high, &counts);
  }
  static Textbook textbook(const int* /*array*/, int* scratch, const StepRange& range) {
    return {scratch, range.low, range.mid, range.high};
  }
  static void show(const Textbook& merge, const int* array, const int* scratch,
                   const StepRange& range, int* view, Comparison& compared) {
    const int outBefore = compared.first + compared.second - (range.mid + 1);
    compared.second = outBefore + range.mid - compared.first + 1;
    compared.first = outBefore;
    if (merge.finished()) {
      std::copy(array + range.low, array + range.high + 1, view + range.low);
      return;
    }
    int* shown = std::copy(scratch + range.low, scratch + merge.out, view + range.low);
    shown = std::copy(array + merge.left, array + range.mid + 1, shown);
    std::copy(array + merge.right, array + range.high + 1, shown);
  }
  static void sortWhole(int* array, int count) {
    mergeSort(array, 0, count - 1);
  }
};

// quickSort's splits: which ranges they take follows from where each pivot ends, so they are
// taken on the copy to find them. quickSortWith recurses as deep as the range is long where every
// split removes only its pivot, 10000 levels for all-equal values, which a browser's stack holds
// only for frames as small as quickSort's own: so its step here captures nothing, and the ranges
// found go where `found` points.
struct QuickSortSteps {
  using Textbook = TextbookSplit;
  static constexpr const auto& forms = splitForms;
  static constexpr const char* variableNames[] = {"low", "high", "pivot", "left", "right"};
  static void variables(const Textbook& split, int* values) {
    const int fields[] = {split.low, split.high, split.pivot, split.left, split.right};
    std::copy(std::begin(fields), std::end(fields), values);
  }

  static inline thread_local StepRange* found = nullptr;

  [[gnu::noinline]] static int recordAndSplit(int* array, int low, int high) {
    *found++ = {.low = low, .high = high};
    return split(array, low, high);
  }
  static int findOrder(int* copy, int count, StepRange* order) {
    found = order;
    quickSortWith([](int* array, int low, int high) { return recordAndSplit(array, low, high); },
                  copy, 0, count - 1);
    return static_cast<int>(found - order);
  }
  static int take(int* array, const StepRange& range) {
    return split(array, range.low, range.high);
  }
  static void takeTextbook(int* array, const StepRange& range, StepCounts& counts) {
    textbookSplit(array, range.low, range.high, &counts);
  }
  static Textbook textbook(const int* array, int* /*scratch*/, const StepRange& range) {
    return {range.low, range.high, array[range.low]};
  }
  static int placed(const Textbook& split) {
    return split.pivotIndex();
  }
  static void sortWhole(int* array, int count) {
    quickSort(array, 0, count - 1);
  }
};

// The invariants and textbook counts of the other sorts (those of sorts of passes are in
// race_sort.h).

// Every range that a finished merge wrote is sorted.
inline bool mergedRunsAreSorted(const int* array, int /*count*/, const StepRange* order,
                                long long steps, const unsigned char* /*placed*/) {
  return std::all_of(order, order + steps, [array](const StepRange& range) {
    return std::is_sorted(array + range.low, array + range.high + 1);
  });
}

// Every pivot in its final place has only values at most it before it and at least it after it
// (within its own split, greater ones; a split of equal values leaves them on its left).
inline bool pivotsSplitTheArray(const int* array, int count, const StepRange* /*order*/,
                                long long /*steps*/, const unsigned char* placed) {
  // The greatest value before each position and the least after it, beyond every int at the ends.
  long long greatestBefore = std::numeric_limits<long long>::min();
  for (int i = 0; i < count; ++i) {
    if (placed[i] != 0 && greatestBefore > array[i]) {
      return false;
    }
    greatestBefore = std::max<long long>(greatestBefore, array[i]);
  }
  long long leastAfter = std::numeric_limits<long long>::max();
  for (int i = count - 1; i >= 0; --i) {
    if (placed[i] != 0 && leastAfter < array[i]) {
      return false;
    }
    leastAfter = std::min<long long>(leastAfter, array[i]);
  }
  return true;
}

// mergeSort's best case is where each left run ends below its right run, or the right run goes
// first throughout: in order, reversed or all equal.
inline TextbookCount mergeSortCount(const InputKind& kind) {
  if (kind.presorted) {
    return {"best case", "(n/2) lg n", [](double n) { return n / 2 * std::log2(n); }};
  }
  return {"average case", "n lg n - 1.25n", [](double n) { return n * std::log2(n) - 1.25 * n; }};
}

// quickSort's worst case is where every split removes only its pivot, as on input in order,
// reversed or all equal.
inline TextbookCount quickSortCount(const InputKind& kind) {
  if (kind.presorted) {
    return {"worst case", "n²/2", [](double n) { return n * n / 2; }};
  }
  return {"average case", "2n ln n", [](double n) { return 2 * n * std::log(n); }};
}

// Every sort of the race, in the order of its panels, each in a colour of Okabe and Ito's, which
// most eyes tell apart.
inline constexpr RaceSort raceSorts[] = {
    {
        .name = "bubbleSort",
        .key = "bubble",
        .colour = "#e69f00",
        .stepName = "pass",
        .stepsName = "passes",
        .sortSource = {"bubble_sort/bubble_sort.h", "template <typename BubbleUp>"},
        .callLine = "bubbleUp(array, pass, high)",
        .stepSource = {"bubble_sort/textbook_bubble_up.h", "struct TextbookBubbleUp {"},
        .compareLines = {"array[j] < array[j - 1]"},
        .rangeNames = {"pass", "", "high"},
        .placedName = "pass",
        .textbookCount = quadraticEveryTime,
        .outcomes = {"no swap", "swapped"},
        .whys = {{"{second} is not less than {first}: no swap",
                  "{second} is less than {first}: they swap"}},
        .questions = {{QuestionKind::swap, "Will these two swap?"},
                      {QuestionKind::placed,
                       "Where will this pass's smallest value stop? Click its place."}},
        .invariant = "after each pass, the front holds the smallest values in order",
        .invariantHolds = frontHoldsTheSmallest,
        .steps = stepsOf<BubbleSortSteps>(),
    },
    {
        .name = "mergeSort",
        .key = "merge",
        .colour = "#0072b2",
        .stepName = "merge",
        .stepsName = "merges",
        .sortSource = {"merge_sort/merge_sort.h", "template <typename Merge>"},
        .callLine = "merge(array, low, mid, mid + 1, high)",
        .stepSource = {"merge_sort/textbook_merge.h", "struct TextbookMerge {"},
        .compareLines = {"array[left] < array[right]"},
        .rangeNames = {"low", "mid", "high"},
        .textbookCount = mergeSortCount,
        .outcomes = {"took the left run's", "took the right run's"},
        .whys = {{"{first} is not less than {second}: the right run's {second} goes first",
                  "{first} is less than {second}: the left run's {first} goes first"}},
        .questions = {{QuestionKind::takes,
                       "Which value goes next into the scratch buffer? Click it."}},
        .invariant = "every run merged so far is in order",
        .invariantHolds = mergedRunsAreSorted,
        .marksSortedRuns = true,
        .steps = stepsOf<MergeSortSteps>(),
    },
    {
        .name = "quickSort",
        .key = "quick",
        .colour = "#009e73",
        .stepName = "split",
        .stepsName = "splits",
        .sortSource = {"quick_sort/quick_sort.h", "template <typename Split>"},
        .callLine = "= split(array, low, high)",
        .stepSource = {"quick_sort/textbook_split.h", "struct TextbookSplit {"},
        .compareLines = {"array[left] > pivot", "array[right] > pivot"},
        .rangeNames = {"low", "", "high"},
        .placedName = "pivotIndex",
        .textbookCount = quickSortCount,
        .outcomes = {"no swap", "swapped"},
        .whys = {{"{second} is at most the pivot {first}: the left scan goes on",
                  "{second} is greater than the pivot {first}: the left scan stops there"},
                 {"{second} is at most the pivot {first}: the right scan stops there",
                  "{second} is greater than the pivot {first}: the right scan goes on"}},
        .questions = {{QuestionKind::pair, "Which two do the scans swap next? Click both."},
                      {QuestionKind::placed, "Where will the pivot land? Click its place."}},
        .invariant =
            "each pivot placed has only values at most it before it, and at least it after it",
        .invariantHolds = pivotsSplitTheArray,
        .steps = stepsOf<QuickSortSteps>(),
    },
#if defined(RACE_TEST_SORT)
    selectionSort,
#endif
};

// The index of the sort of that name in raceSorts, or -1.
inline int raceSortNamed(const char* name) {
  for (std::size_t sort = 0; sort < std::size(raceSorts); ++sort) {
    if (std::strcmp(raceSorts[sort].name, name) == 0) {
      return static_cast<int>(sort);
    }
  }
  return -1;
}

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
#include <new>

#include "bubble_sort.h"
#include "bubble_up_forms.h"
#include "form_table.h"
#include "merge_forms.h"
#include "merge_sort.h"
#include "processor_features.h"
#include "quick_sort.h"
#include "race_inputs.h"
#include "split_forms.h"
#include "textbook_bubble_up.h"
#include "textbook_merge.h"
#include "textbook_split.h"
#include "textbook_steps.h"

// The range of one step: a pass or a split of low..high, or a merge of low..mid with mid+1..high.
struct StepRange {
  int low;
  int mid;
  int high;
};

// A piece of the project's source that the page shows: its file, from the project's folder, and
// the line it starts with; it ends at the first line that holds only "}" or "};".
struct SourcePlace {
  const char* file;
  const char* opening;
};

// The room the driver keeps for a textbook step taken a comparison at a time, and for its
// variables.
inline constexpr std::size_t fineStepRoom = 64;
inline constexpr int mostVariables = 8;

// A sort's textbook count of comparisons on an input: its case (best, average or worst, as the
// README's table gives them), the count's formula as the chart's legend writes it, and its value
// on n elements.
struct TextbookCount {
  const char* caseName;
  const char* formula;
  double (*comparisons)(double n);
};

// How the driver takes one sort's steps, the same for every sort: stepsOf below makes it from the
// sort's own recursion, step and textbook step.
struct SortSteps {
  // Writes the ranges of the sort's steps on copy[0..count-1] into order, in the order of the
  // sort's recursion, taking them on copy where the order depends on what they do; returns how
  // many there are.
  int (*findOrder)(int* copy, int count, StepRange* order);
  // Takes the step with the sort library's own routine; returns the position it put in its final
  // place, or -1.
  int (*take)(int* array, const StepRange& range);
  // Takes the step's textbook form whole, adding its counts to counts.
  void (*takeTextbook)(int* array, const StepRange& range, StepCounts& counts);
  // Begins the step's textbook form in fine (fineStepRoom bytes), to be taken a comparison at a
  // time on array, with scratch, indexed like the array, where it needs a scratch buffer.
  void (*begin)(void* fine, const int* array, int* scratch, const StepRange& range);
  bool (*finished)(const void* fine);
  Comparison (*compareNext)(void* fine, int* array);
  // Writes into view what the page shows of the range while the step is under way, and turns the
  // positions of the last comparison into positions of the view.
  void (*show)(const void* fine, const int* array, const int* scratch, const StepRange& range,
               int* view, Comparison& compared);
  // The position that the finished step put in its final place, or -1.
  int (*placed)(const void* fine);
  // The textbook step's variables, as its source names them, and their values now.
  const char* const* variableNames;
  int variableCount;
  void (*variables)(const void* fine, int* values);
  // The whole sort of array[0..count-1], as the program calls it.
  void (*sortWhole)(int* array, int count);
  // The name of the form of the step that this processor takes.
  const char* (*formName)();
};

// A question the page asks of a sort's next step: its kind and its words.
struct Question {
  const char* kind;
  const char* text;
};

struct RaceSort {
  const char* name;       // as the program names it: "bubbleSort"
  const char* key;        // for the page's styles and sort-steps' files: "bubble"
  const char* colour;     // of its panel, its grid row and its lines on the chart
  const char* stepName;   // "pass"
  const char* stepsName;  // "passes"
  SourcePlace sortSource;
  const char* callLine;  // the line of the sort's source that takes a step
  SourcePlace stepSource;
  const char* compareLines[2];  // of the step's source, by Comparison::line; the second may be ""
  // The names that the sort's source gives a step's low, mid and high ("" where it has none), and
  // the position the step puts in its final place ("" where it puts none).
  const char* rangeNames[3];
  const char* placedName;
  // The textbook count of comparisons on the kind of input.
  TextbookCount (*textbookCount)(const InputKind& kind);
  // What a fine step did, by its outcome (see Comparison), in the words the page says it in; and
  // why, by its compare line and whether the line's condition held, with {first} and {second}
  // for the values it compared.
  const char* outcomes[2];
  const char* whys[2][2];
  // The questions the page asks of the sort's next step, by kind: "swap", will the two compared
  // next swap; "takes", which of the two goes first; "pair", which two swap next within the step;
  // "placed", where the step puts an element in its final place. Each with its words; "" for none.
  Question questions[2];
  // The sort's invariant, in the words the page writes it in, and its check on array[0..count-1]
  // after steps steps of order, with placed marking the elements in their final places; and
  // whether the ranges that its steps finish are each sorted, which the page marks.
  const char* invariant;
  bool (*invariantHolds)(const int* array, int count, const StepRange* order, long long steps,
                         const unsigned char* placed);
  bool marksSortedRuns;
  SortSteps steps;
};

// The driver's part of a sort: what stepsOf asks of Steps, besides its textbook step's type,
// Textbook, the names of the textbook step's variables, variableNames, and the table of forms of
// its step, forms; show and placed may be left out, for a step that works in the array itself and
// puts no element in its final place, and forms for a step that has only its textbook form.
template <typename Steps>
constexpr SortSteps stepsOf() {
  using Textbook = typename Steps::Textbook;
  static_assert(sizeof(Textbook) <= fineStepRoom && alignof(Textbook) <= alignof(std::max_align_t));
  static_assert(std::size(Steps::variableNames) <= mostVariables);
  return {
      Steps::findOrder,
      Steps::take,
      Steps::takeTextbook,
      [](void* fine, const int* array, int* scratch, const StepRange& range) {
        ::new (fine) Textbook(Steps::textbook(array, scratch, range));
      },
      [](const void* fine) { return static_cast<const Textbook*>(fine)->finished(); },
      [](void* fine, int* array) { return static_cast<Textbook*>(fine)->compareNext(array); },
      [](const void* fine, const int* array, const int* scratch, const StepRange& range, int* view,
         Comparison& compared) {
        const Textbook& step = *static_cast<const Textbook*>(fine);
        if constexpr (requires { Steps::show(step, array, scratch, range, view, compared); }) {
          Steps::show(step, array, scratch, range, view, compared);
        } else {
          std::copy(array + range.low, array + range.high + 1, view + range.low);
        }
      },
      [](const void* fine) {
        const Textbook& step = *static_cast<const Textbook*>(fine);
        if constexpr (requires { Steps::placed(step); }) {
          return Steps::placed(step);
        } else {
          return -1;
        }
      },
      Steps::variableNames,
      static_cast<int>(std::size(Steps::variableNames)),
      [](const void* fine, int* values) {
        Steps::variables(*static_cast<const Textbook*>(fine), values);
      },
      Steps::sortWhole,
      [] {
        if constexpr (requires { Steps::forms; }) {
          return preferredForm(Steps::forms, featuresHere()).name;
        } else {
          return "Textbook";
        }
      },
  };
}

// bubbleSort's passes: the same, whatever the values, so found without taking them.
struct BubbleSortSteps {
  using Textbook = TextbookBubbleUp;
  static constexpr const auto& forms = bubbleUpForms;
  static constexpr const char* variableNames[] = {"low", "j"};
  static void variables(const Textbook& pass, int* values) {
    values[0] = pass.low;
    values[1] = pass.j;
  }

  static int findOrder(int* copy, int count, StepRange* order) {
    int steps = 0;
    bubbleSortWith(
        [&](int*, int low, int high) {
          order[steps++] = {low, low, high};
        },
        copy, count - 1);
    return steps;
  }
  // A pass puts the smallest of its range in its final place, at its front.
  static int take(int* array, const StepRange& range) {
    bubbleUp(array, range.low, range.high);
    return range.low;
  }
  static void takeTextbook(int* array, const StepRange& range, StepCounts& counts) {
    textbookBubbleUp(array, range.low, range.high, &counts);
  }
  static Textbook textbook(const int* /*array*/, int* /*scratch*/, const StepRange& range) {
    return {range.low, range.high};
  }
  static int placed(const Textbook& pass) {
    return pass.low;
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
    *found++ = {low, low, high};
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

#if defined(RACE_TEST_SORT)
#include "selection_sort.h"
#endif

// The invariants of the sorts, each checked on the array as it stands.

// After k steps of bubbleSort's passes (or of selections), array[0..k-1] holds the k smallest
// values in ascending order.
inline bool frontHoldsTheSmallest(const int* array, int count, const StepRange* /*order*/,
                                  long long steps, const unsigned char* /*placed*/) {
  const auto front = static_cast<int>(std::min<long long>(steps, count));
  return std::is_sorted(array, array + front) &&
         (front == 0 || front == count ||
          array[front - 1] <= *std::min_element(array + front, array + count));
}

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

// The textbook counts of the README's table.
inline TextbookCount quadraticEveryTime(const InputKind& /*kind*/) {
  return {"every case", "n(n-1)/2", [](double n) { return n * (n - 1) / 2; }};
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
    {"bubbleSort",
     "bubble",
     "#e69f00",
     "pass",
     "passes",
     {"bubble_sort/bubble_sort.h", "template <typename BubbleUp>"},
     "bubbleUp(array, pass, high)",
     {"bubble_sort/textbook_bubble_up.h", "struct TextbookBubbleUp {"},
     {"array[j] < array[j - 1]", ""},
     {"pass", "", "high"},
     "pass",
     quadraticEveryTime,
     {"no swap", "swapped"},
     {{"{second} is not less than {first}: no swap", "{second} is less than {first}: they swap"},
      {"", ""}},
     {{"swap", "Will these two swap?"},
      {"placed", "Where will this pass's smallest value stop? Click its place."}},
     "after each pass, the front holds the smallest values in order",
     frontHoldsTheSmallest,
     false,
     stepsOf<BubbleSortSteps>()},
    {"mergeSort",
     "merge",
     "#0072b2",
     "merge",
     "merges",
     {"merge_sort/merge_sort.h", "template <typename Merge>"},
     "merge(array, low, mid, mid + 1, high)",
     {"merge_sort/textbook_merge.h", "struct TextbookMerge {"},
     {"array[left] < array[right]", ""},
     {"low", "mid", "high"},
     "",
     mergeSortCount,
     {"took the left run's", "took the right run's"},
     {{"{first} is not less than {second}: the right run's {second} goes first",
       "{first} is less than {second}: the left run's {first} goes first"},
      {"", ""}},
     {{"takes", "Which value goes next into the scratch buffer? Click it."}, {"", ""}},
     "every run merged so far is in order",
     mergedRunsAreSorted,
     true,
     stepsOf<MergeSortSteps>()},
    {"quickSort",
     "quick",
     "#009e73",
     "split",
     "splits",
     {"quick_sort/quick_sort.h", "template <typename Split>"},
     "= split(array, low, high)",
     {"quick_sort/textbook_split.h", "struct TextbookSplit {"},
     {"array[left] > pivot", "array[right] > pivot"},
     {"low", "", "high"},
     "pivotIndex",
     quickSortCount,
     {"no swap", "swapped"},
     {{"{second} is at most the pivot {first}: the left scan goes on",
       "{second} is greater than the pivot {first}: the left scan stops there"},
      {"{second} is at most the pivot {first}: the right scan stops there",
       "{second} is greater than the pivot {first}: the right scan goes on"}},
     {{"pair", "Which two do the scans swap next? Click both."},
      {"placed", "Where will the pivot land? Click its place."}},
     "each pivot placed has only values at most it before it, and at least it after it",
     pivotsSplitTheArray,
     false,
     stepsOf<QuickSortSteps>()},
#if defined(RACE_TEST_SORT)
    {"selectionSort",
     "selection",
     "#cc79a7",
     "selection",
     "selections",
     {"tests/test_sort/selection_sort.h", "template <typename SelectLeast>"},
     "selectLeast(array, low, high)",
     {"tests/test_sort/selection_sort.h", "struct TextbookSelect {"},
     {"array[j] < array[least]", ""},
     {"low", "", "high"},
     "low",
     quadraticEveryTime,
     {"no swap", "swapped"},
     {{"{second} is not less than {first}", "{second} is less than {first}: the least so far"},
      {"", ""}},
     {{"placed", "Where will the least value go? Click its place."}, {"", ""}},
     "after each selection, the front holds the smallest values in order",
     frontHoldsTheSmallest,
     false,
     stepsOf<SelectionSortSteps>()},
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

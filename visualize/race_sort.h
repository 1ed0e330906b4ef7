#pragma once

// What the race knows of a sort, the same for every sort of its catalogue (race_catalogue.h): the
// ranges of its steps, the places of its source that the page shows, its questions, the driver's
// way of taking its steps, and what sorts of passes share.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>

#include "form_table.h"
#include "processor_features.h"
#include "race_inputs.h"
#include "textbook_steps.h"

// The range of one step: a pass or a split of low..high, which has no mid, or a merge of low..mid
// with mid+1..high.
struct StepRange {
  int low = 0;
  int mid = -1;
  int high = 0;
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

// The kinds of question the page asks of a sort's next step: will the two compared next swap;
// which of the two goes first; which two swap next within the step; where the step puts an
// element in its final place. The page knows each by its name, in the catalogue's order.
enum class QuestionKind { swap, takes, pair, placed };
inline constexpr const char* questionKindNames[] = {"swap", "takes", "pair", "placed"};

// A question the page asks of a sort's next step: its kind and its words; none without words.
struct Question {
  QuestionKind kind = QuestionKind::swap;
  const char* text = nullptr;
};

// A sort as the race shows it. A list of words (compareLines, outcomes, whys, questions) ends at
// its first entry left out.
struct RaceSort {
  const char* name = "";       // as the program names it: "bubbleSort"
  const char* key = "";        // for the page's styles and sort-steps' files: "bubble"
  const char* colour = "";     // of its panel, its grid row and its lines on the chart
  const char* stepName = "";   // "pass"
  const char* stepsName = "";  // "passes"
  SourcePlace sortSource;
  const char* callLine = "";  // the line of the sort's source that takes a step
  SourcePlace stepSource;
  const char* compareLines[2] = {};  // of the step's source, by Comparison::line
  // The names that the sort's source gives a step's low, mid and high ("" where it has none), and
  // the position the step puts in its final place ("" where it puts none).
  const char* rangeNames[3] = {"", "", ""};
  const char* placedName = "";
  // The textbook count of comparisons on the kind of input.
  TextbookCount (*textbookCount)(const InputKind& kind) = nullptr;
  // What a fine step did, by its outcome (see Comparison), in the words the page says it in; and
  // why, by its compare line and whether the line's condition held, with {first} and {second}
  // for the values it compared.
  const char* outcomes[2] = {};
  const char* whys[2][2] = {};
  // The questions the page asks of the sort's next step.
  Question questions[2] = {};
  // The sort's invariant, in the words the page writes it in, and its check on array[0..count-1]
  // after steps steps of order, with placed marking the elements in their final places; and
  // whether the ranges that its steps finish are each sorted, which the page marks.
  const char* invariant = "";
  bool (*invariantHolds)(const int* array, int count, const StepRange* order, long long steps,
                         const unsigned char* placed) = nullptr;
  bool marksSortedRuns = false;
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

// The driver's part of a sort of passes, Sort: for low from 0 up, a step over low..high that puts
// the least of its range at low, where it stays, taken in the order of Sort::passesWith(pass,
// array, high). That order is the same whatever the values, so it is found without taking the
// steps.
template <typename Sort, typename TextbookStep, void (*step)(int* array, int low, int high)>
struct PassSteps {
  using Textbook = TextbookStep;

  static int findOrder(int* copy, int count, StepRange* order) {
    int steps = 0;
    Sort::passesWith([&](int*, int low, int high) { order[steps++] = {.low = low, .high = high}; },
                     copy, count - 1);
    return steps;
  }
  static int take(int* array, const StepRange& range) {
    step(array, range.low, range.high);
    return range.low;
  }
  static Textbook textbook(const int* /*array*/, int* /*scratch*/, const StepRange& range) {
    return {range.low, range.high};
  }
  static int placed(const Textbook& pass) {
    return pass.low;
  }
};

// The invariant and the textbook count that sorts of passes share.

// After k steps of bubbleSort's passes (or of selections), array[0..k-1] holds the k smallest
// values in ascending order.
inline bool frontHoldsTheSmallest(const int* array, int count, const StepRange* /*order*/,
                                  long long steps, const unsigned char* /*placed*/) {
  const auto front = static_cast<int>(std::min<long long>(steps, count));
  return std::is_sorted(array, array + front) &&
         (front == 0 || front == count ||
          array[front - 1] <= *std::min_element(array + front, array + count));
}

// The textbook counts of the README's table.
inline TextbookCount quadraticEveryTime(const InputKind& /*kind*/) {
  return {"every case", "n(n-1)/2", [](double n) { return n * (n - 1) / 2; }};
}

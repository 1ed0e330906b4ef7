// The race page's driver against the textbook sorts: each sort of the catalogue, stepped whole,
// takes the steps of the sort's own recursion in the arrays that its textbook steps leave, with
// the comparisons, swaps and writes that closed forms give for each step; taken by fine steps,
// each step ends in the same array after as many comparisons, swaps and writes as the whole step
// counted; the catalogue marks lines that its sources hold; and the race's inputs are the same on
// every platform.
#include "race_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "oracle_for.h"
#include "race_catalogue.h"
#include "race_inputs.h"
#include "textbook_bubble_up.h"
#include "textbook_merge.h"
#include "textbook_split.h"

namespace {

struct RaceCase {
  std::string name;
  const char* kind;
  int count;
  unsigned seed;
};

void PrintTo(const RaceCase& raceCase, std::ostream* out) {
  *out << raceCase.name;
}

std::vector<int> inputOf(const char* kind, int count, unsigned seed) {
  std::vector<int> values(raceCapacity);
  values.resize(
      static_cast<std::size_t>(makeInput(inputKindNamed(kind), count, seed, values.data())));
  return values;
}

std::vector<int> inputOf(const RaceCase& raceCase) {
  return inputOf(raceCase.kind, raceCase.count, raceCase.seed);
}

// A stepper is large, so each test keeps its own on the heap.
std::unique_ptr<SortStepper> started(const RaceSort& sort, const std::vector<int>& values) {
  auto stepper = std::make_unique<SortStepper>();
  startSort(*stepper, sort, values.data(), static_cast<int>(values.size()));
  return stepper;
}

std::vector<int> arrayOf(const SortStepper& stepper) {
  return {stepper.array, stepper.array + stepper.count};
}

std::vector<int> viewOf(const SortStepper& stepper) {
  return {stepper.view, stepper.view + stepper.count};
}

// The whole sort of values by the sort's recursion with its textbook step: the array after each
// step, where each step put an element in its final place (else -1), and the counts of each step
// in closed form, worked out from the step's range and the array before it, apart from the
// textbook steps' own counting.
struct TextbookSort {
  std::vector<std::vector<int>> rows;
  std::vector<int> placed;
  std::vector<StepCounts> counts;
};

// One pass over array[low..high], low < high: one comparison for each pair, and a swap wherever
// the least of array[j..high] is less than array[j - 1].
StepCounts passCounts(const int* array, int low, int high) {
  long long swaps = 0;
  int least = array[high];
  for (int j = high; j > low; --j) {
    swaps += least < array[j - 1] ? 1 : 0;
    least = std::min(least, array[j - 1]);
  }
  return {high - low, swaps, 2 * swaps};
}

// A merge of the sorted runs array[low..mid] and array[mid+1..high]: one comparison a step until a
// run is used up. The left run is used up first when its last element is less than the right run's;
// the right run's elements greater than it are then left over. Otherwise the right run's last goes
// out before every left element not less than it. Every element is written into the scratch buffer
// and back.
StepCounts mergeCounts(const int* array, int low, int mid, int high) {
  const int leftLast = array[mid];
  const int rightLast = array[high];
  const auto leftOver = leftLast < rightLast
                            ? std::count_if(array + mid + 1, array + high + 1,
                                            [leftLast](int v) { return v > leftLast; })
                            : std::count_if(array + low, array + mid + 1,
                                            [rightLast](int v) { return v >= rightLast; });
  return {high - low + 1 - leftOver, 0, 2LL * (high - low + 1)};
}

// A split of array[low..high]: the pivot ends at last, after every element at most it. The right
// scan compares every position from high down to last; the left scan every position from low + 1
// up to the first greater element after last, at last + 1, or up to high where last is high. Each
// element greater than the pivot in low+1..last swaps with one at most it from beyond last, and the
// pivot then swaps with the element at last.
StepCounts splitCounts(const int* array, int low, int high) {
  const int pivot = array[low];
  const auto last = low + std::count_if(array + low + 1, array + high + 1,
                                        [pivot](int value) { return value <= pivot; });
  const long long swaps = std::count_if(array + low + 1, array + last + 1,
                                        [pivot](int value) { return value > pivot; }) +
                          1;
  return {(std::min<long long>(last + 1, high) - low) + (high - last + 1), swaps, 2 * swaps};
}

// Records a textbook step: the position it put in its final place (else -1) and its counts.
using Recorder = std::function<void(int placed, const StepCounts& counts)>;

// The whole sort of each sort of the catalogue by its recursion with its textbook step, by the
// sort's name.
struct TextbookSortOf {
  const char* sort;
  void (*take)(std::vector<int>& values, const Recorder& recorded);
};

const TextbookSortOf textbookSorts[] = {
    {"bubbleSort",
     [](std::vector<int>& values, const Recorder& recorded) {
       bubbleSortWith(
           [&](int* array, int low, int last) {
             const StepCounts counts = passCounts(array, low, last);
             textbookBubbleUp(array, low, last);
             recorded(low, counts);
           },
           values.data(), static_cast<int>(values.size()) - 1);
     }},
    {"mergeSort",
     [](std::vector<int>& values, const Recorder& recorded) {
       mergeSortWith(
           [&](int* array, int low, int mid, int, int last) {
             const StepCounts counts = mergeCounts(array, low, mid, last);
             textbookMerge(array, low, mid, mid + 1, last);
             recorded(-1, counts);
           },
           values.data(), 0, static_cast<int>(values.size()) - 1);
     }},
    {"quickSort",
     [](std::vector<int>& values, const Recorder& recorded) {
       quickSortWith(
           [&](int* array, int low, int last) {
             const StepCounts counts = splitCounts(array, low, last);
             const int pivotIndex = textbookSplit(array, low, last);
             recorded(pivotIndex, counts);
             return pivotIndex;
           },
           values.data(), 0, static_cast<int>(values.size()) - 1);
     }},
#if defined(RACE_TEST_SORT)
    // A selection compares every element after low with the least so far, and swaps the least
    // into low, also where it is there already.
    {"selectionSort",
     [](std::vector<int>& values, const Recorder& recorded) {
       selectionSortWith(
           [&](int* array, int low, int last) {
             selectLeast(array, low, last);
             recorded(low, {last - low, 1, 2});
           },
           values.data(), static_cast<int>(values.size()) - 1);
     }},
#endif
};

TextbookSort textbookSortOf(const std::string& name, std::vector<int> values) {
  TextbookSort sort;
  const Recorder recorded = [&](int placed, const StepCounts& counts) {
    sort.rows.push_back(values);
    sort.placed.push_back(placed);
    sort.counts.push_back(counts);
  };
  const TextbookSortOf* const textbook = oracleFor(
      textbookSorts, name, "textbookSorts", "its textbook steps and their counts in closed form");
  if (textbook == nullptr) {
    return sort;
  }
  textbook->take(values, recorded);
  return sort;
}

class RaceDriverTest : public ::testing::TestWithParam<RaceCase> {};

TEST_P(RaceDriverTest, StepsThroughTheTextbookSortsArraysWithTheirCounts) {
  const std::vector<int> values = inputOf(GetParam());
  for (const RaceSort& sort : raceSorts) {
    const TextbookSort textbook = textbookSortOf(sort.name, values);
    auto stepper = started(sort, values);
    StepCounts before;
    std::size_t step = 0;
    while (takeStep(*stepper)) {
      ASSERT_LT(step, textbook.rows.size()) << sort.name;
      ASSERT_EQ(arrayOf(*stepper), textbook.rows[step]) << sort.name << ", step " << step + 1;
      ASSERT_EQ(viewOf(*stepper), textbook.rows[step]) << sort.name << ", step " << step + 1;
      ASSERT_EQ(stepper->placedIndex, textbook.placed[step]) << sort.name << ", step " << step + 1;
      StepCounts taken = stepper->counts;
      taken.comparisons -= before.comparisons;
      taken.swaps -= before.swaps;
      taken.writes -= before.writes;
      ASSERT_EQ(taken, textbook.counts[step]) << sort.name << ", step " << step + 1;
      before = stepper->counts;
      ++step;
    }
    EXPECT_EQ(step, textbook.rows.size()) << sort.name;
    EXPECT_TRUE(isFinished(*stepper)) << sort.name;
    EXPECT_FALSE(takeFineStep(*stepper)) << sort.name;
    for (std::size_t at = 0; at < values.size(); ++at) {
      EXPECT_EQ(stepper->placed[at] == 1, std::count(textbook.placed.begin(), textbook.placed.end(),
                                                     static_cast<int>(at)) == 1)
          << sort.name << ", position " << at;
    }
  }
}

// Each whole step's comparisons, taken one at a time, end in the array of the whole step, and
// there are as many, with as many swaps and writes, as the whole step counted.
TEST_P(RaceDriverTest, FineStepsEndEachStepInItsArray) {
  const std::vector<int> values = inputOf(GetParam());
  for (const RaceSort& sort : raceSorts) {
    auto whole = started(sort, values);
    auto fine = started(sort, values);
    while (takeStep(*whole)) {
      do {
        ASSERT_TRUE(takeFineStep(*fine));
        ASSERT_GE(fine->compared.first, fine->touchedLow);
        ASSERT_LE(fine->compared.second, fine->touchedHigh);
        std::vector<int> shown = viewOf(*fine);
        std::vector<int> held = arrayOf(*fine);
        std::sort(shown.begin(), shown.end());
        std::sort(held.begin(), held.end());
        ASSERT_EQ(shown, held) << sort.name << ": the view holds the array's values";
      } while (fine->steps < whole->steps);
      ASSERT_EQ(arrayOf(*fine), arrayOf(*whole)) << sort.name << ", step " << whole->steps;
      ASSERT_EQ(viewOf(*fine), arrayOf(*whole)) << sort.name << ", step " << whole->steps;
      ASSERT_EQ(fine->counts, whole->counts) << sort.name << ", step " << whole->steps;
      ASSERT_EQ(fine->placedIndex, whole->placedIndex) << sort.name << ", step " << whole->steps;
    }
    EXPECT_FALSE(takeFineStep(*fine)) << sort.name;
  }
}

// Each fine step says what it did: the two positions it swapped, exactly those that changed
// places, and its outcome, a swap or, for a merge, the right run's element taken; the step's
// variables are there after each fine step, and not after a whole step.
TEST_P(RaceDriverTest, FineStepsSayWhatTheyDid) {
  const std::vector<int> values = inputOf(GetParam());
  for (const RaceSort& sort : raceSorts) {
    auto fine = started(sort, values);
    const bool merges = std::string(sort.name) == "mergeSort";
    int variables[mostVariables];
    while (!isFinished(*fine)) {
      const std::vector<int> arrayBefore = arrayOf(*fine);
      // mergeSort's variable right: the right run's next element.
      const int rightBefore = fine->fineUnderWay && variablesOf(*fine, variables) > 0
                                  ? variables[4]
                                  : fine->order[fine->steps].mid + 1;
      ASSERT_TRUE(takeFineStep(*fine));
      ASSERT_EQ(variablesOf(*fine, variables), sort.steps.variableCount) << sort.name;
      if (merges) {
        ASSERT_EQ(fine->compared.swappedFirst, -1);
        if (fine->fineUnderWay) {
          ASSERT_EQ(fine->compared.outcome, variables[4] - rightBefore)
              << "step " << fine->steps + 1;
        }
        continue;
      }
      std::vector<int> swapped = arrayBefore;
      if (fine->compared.swappedFirst >= 0) {
        std::swap(swapped[static_cast<std::size_t>(fine->compared.swappedFirst)],
                  swapped[static_cast<std::size_t>(fine->compared.swappedSecond)]);
      }
      ASSERT_EQ(arrayOf(*fine), swapped) << sort.name << ", step " << fine->steps + 1;
      ASSERT_EQ(fine->compared.outcome, fine->compared.swappedFirst >= 0 ? 1 : 0) << sort.name;
    }
    auto whole = started(sort, values);
    if (takeStep(*whole)) {
      EXPECT_EQ(variablesOf(*whole, variables), 0) << sort.name;
      EXPECT_EQ(whole->compared.swappedFirst, -1) << sort.name;
    }
  }
}

// Each sort's invariant, as the page checks it, holds after every step and every fine step, and
// fails once the part of the array that it speaks of is put out of order.
TEST_P(RaceDriverTest, InvariantsHoldAfterEveryStep) {
  const std::vector<int> values = inputOf(GetParam());
  for (const RaceSort& sort : raceSorts) {
    auto fine = started(sort, values);
    const auto holds = [&](const SortStepper& stepper) {
      return sort.invariantHolds(stepper.array, stepper.count, stepper.order, stepper.steps,
                                 stepper.placed);
    };
    while (takeFineStep(*fine)) {
      ASSERT_TRUE(holds(*fine)) << sort.name << ", step " << fine->steps;
    }
    // The finished array put out of order at its two ends.
    if (fine->count > 1 && fine->array[0] != fine->array[fine->count - 1]) {
      std::swap(fine->array[0], fine->array[fine->count - 1]);
      EXPECT_FALSE(holds(*fine)) << sort.name;
    }
  }
}

// A whole step taken part way through a step begun by fine steps finishes that step, and, as
// every whole step does, leaves no two elements marked as compared.
TEST_P(RaceDriverTest, AWholeStepFinishesOneBegunByFineSteps) {
  const std::vector<int> values = inputOf(GetParam());
  for (const RaceSort& sort : raceSorts) {
    auto whole = started(sort, values);
    auto mixed = started(sort, values);
    while (takeStep(*whole)) {
      ASSERT_EQ(whole->compared.first, -1);
      ASSERT_EQ(whole->compared.second, -1);
      takeFineStep(*mixed);
      if (mixed->steps < whole->steps) {
        ASSERT_TRUE(takeStep(*mixed));
        ASSERT_EQ(mixed->compared.first, -1) << sort.name << ", step " << whole->steps;
        ASSERT_EQ(mixed->compared.second, -1) << sort.name << ", step " << whole->steps;
      }
      ASSERT_EQ(arrayOf(*mixed), arrayOf(*whole)) << sort.name << ", step " << whole->steps;
      ASSERT_EQ(mixed->counts, whole->counts) << sort.name << ", step " << whole->steps;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, RaceDriverTest,
                         ::testing::Values(RaceCase{"OneValue", "random", 1, 1},
                                           RaceCase{"TwoValues", "reversed", 2, 1},
                                           RaceCase{"Random60", "random", 60, 7},
                                           RaceCase{"Random97", "random", 97, 2026},
                                           RaceCase{"NearlySorted100", "nearly-sorted", 100, 3},
                                           RaceCase{"Reversed33", "reversed", 33, 0},
                                           RaceCase{"FewDistinct100", "few-distinct", 100, 5},
                                           RaceCase{"AllEqual17", "all-equal", 17, 0}),
                         NameOfCase());

// On the programs' whole data sets, to the end, with the array each program's sort leaves; but for
// a sort of n(n-1)/2 comparisons on every input, 50 million, each taken again by the textbook step.
TEST(RaceDriver, SortsEachDataSetToTheEnd) {
  for (const char* kind : {"data-set-a", "data-set-b"}) {
    const std::vector<int> values = inputOf(kind, 0, 0);
    ASSERT_EQ(values.size(), std::size_t{raceCapacity});
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const InputKind& input = inputKinds[inputKindNamed(kind)];
    for (const RaceSort& sort : raceSorts) {
      if (sort.textbookCount(input).comparisons(raceCapacity) > 1e7) {
        continue;
      }
      auto stepper = started(sort, values);
      while (takeStep(*stepper)) {
      }
      EXPECT_EQ(arrayOf(*stepper), sorted) << sort.name << " on " << kind;
    }
  }
}

// The text of the project's file from the line that starts with opening to the first line that
// holds only "}" or "};", as the page's build takes it; empty where there is no such line.
std::string sourceAt(const SourcePlace& place) {
  std::ifstream file(std::string(PROJECT_SOURCE_DIR) + "/" + place.file);
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  const std::size_t start = all.find(std::string("\n") + place.opening);
  if (start == std::string::npos) {
    return "";
  }
  std::size_t end = start + 1;
  while (end != std::string::npos && all.compare(end, 2, "}\n") != 0 &&
         all.compare(end, 3, "};\n") != 0) {
    end = all.find('\n', end);
    end = end == std::string::npos ? end : end + 1;
  }
  return end == std::string::npos ? "" : all.substr(start + 1, end - start);
}

TEST(RaceCatalogue, MarksLinesThatItsSourcesHold) {
  for (const RaceSort& sort : raceSorts) {
    const std::string sortSource = sourceAt(sort.sortSource);
    ASSERT_FALSE(sortSource.empty()) << sort.name << ": " << sort.sortSource.opening;
    EXPECT_NE(sortSource.find(sort.callLine), std::string::npos) << sort.name;
    const std::string stepSource = sourceAt(sort.stepSource);
    ASSERT_FALSE(stepSource.empty()) << sort.name << ": " << sort.stepSource.opening;
    for (const char* line : sort.compareLines) {
      if (line == nullptr) {
        break;
      }
      EXPECT_NE(stepSource.find(line), std::string::npos) << sort.name << ": " << line;
    }
    // The page writes the values of the step's variables and range by the names the source
    // gives them.
    for (int variable = 0; variable < sort.steps.variableCount; ++variable) {
      const std::string name = sort.steps.variableNames[variable];
      EXPECT_NE(stepSource.find(" " + name), std::string::npos) << sort.name << ": " << name;
    }
    for (const char* name : sort.rangeNames) {
      EXPECT_NE(sortSource.find(name), std::string::npos) << sort.name << ": " << name;
    }
    EXPECT_NE(sortSource.find(sort.placedName), std::string::npos) << sort.name;
  }
}

TEST(RaceInputs, AreTheSameOnEveryPlatform) {
  // Links to the page name an input by its kind, count and seed, so these never change.
  struct Pinned {
    const char* kind;
    int count;
    unsigned seed;
    std::vector<int> values;
  };
  const Pinned pinned[] = {
      {"random", 10, 1, {5, 3, 9, 2, 10, 4, 1, 7, 8, 6}},
      {"nearly-sorted", 20, 3, {1,  2,  3,  4,  5,  6,  7,  8,  9,  13,
                                11, 12, 10, 15, 14, 16, 17, 18, 19, 20}},
      {"reversed", 5, 9, {5, 4, 3, 2, 1}},
      {"few-distinct", 8, 42, {65, 83, 91, 46, 80, 43, 74, 69}},
      {"all-equal", 4, 9, {50, 50, 50, 50}},
  };
  for (const Pinned& input : pinned) {
    EXPECT_EQ(inputOf(input.kind, input.count, input.seed), input.values) << input.kind;
  }
}

TEST(RaceInputs, HoldWhatTheirKindsSay) {
  std::vector<int> ascending(1000);
  std::iota(ascending.begin(), ascending.end(), 1);
  std::vector<int> random = inputOf("random", 1000, 9);
  EXPECT_NE(random, ascending);
  std::sort(random.begin(), random.end());
  EXPECT_EQ(random, ascending);
  std::vector<int> nearly = inputOf("nearly-sorted", 1000, 9);
  const auto displaced = std::inner_product(nearly.begin(), nearly.end(), ascending.begin(), 0,
                                            std::plus<>(), std::not_equal_to<>());
  EXPECT_GT(displaced, 0);
  EXPECT_LT(displaced, 250);
  std::sort(nearly.begin(), nearly.end());
  EXPECT_EQ(nearly, ascending);
  const std::vector<int> reversed = inputOf("reversed", 1000, 9);
  EXPECT_TRUE(std::equal(reversed.begin(), reversed.end(), ascending.rbegin()));
  const std::vector<int> few = inputOf("few-distinct", 1000, 9);
  EXPECT_EQ(*std::min_element(few.begin(), few.end()), 1);
  EXPECT_EQ(*std::max_element(few.begin(), few.end()), 99);
  const std::vector<int> equal = inputOf("all-equal", 1000, 9);
  EXPECT_EQ(std::count(equal.begin(), equal.end(), 50), 1000);
  // The kinds read as numbers files make nothing.
  EXPECT_EQ(makeInput(inputKindNamed("your-file"), 10, 1, random.data()), 0);
  EXPECT_EQ(inputKindNamed("no-such-kind"), -1);
}

// The textbook count that the chart draws beside each sort is the one of the input's case: within
// a little of what the sort makes on 1000 values of every kind that takes a size.
TEST(RaceCatalogue, TextbookCountsFollowTheInputsCase) {
  for (const int kind : gridKinds) {
    const InputKind& input = inputKinds[kind];
    const std::vector<int> values = inputOf(input.name, 1000, 1);
    for (const RaceSort& sort : raceSorts) {
      auto stepper = started(sort, values);
      while (takeStep(*stepper)) {
      }
      const double ratio = static_cast<double>(stepper->counts.comparisons) /
                           sort.textbookCount(input).comparisons(1000);
      EXPECT_GT(ratio, 0.7) << sort.name << " on " << input.name;
      EXPECT_LT(ratio, 1.4) << sort.name << " on " << input.name;
    }
  }
}

// The grid has a column for every kind that takes a size, and for no other.
TEST(RaceInputs, TheGridHoldsEveryKindThatTakesASize) {
  std::vector<int> sized;
  for (std::size_t kind = 0; kind < std::size(inputKinds); ++kind) {
    if (inputKinds[kind].sized) {
      sized.push_back(static_cast<int>(kind));
    }
  }
  EXPECT_EQ(std::vector<int>(gridKinds.begin(), gridKinds.end()), sized);
}

}  // namespace

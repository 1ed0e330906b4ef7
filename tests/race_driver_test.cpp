// The race page's driver steps each sort to the arrays sort-steps records, with the same pivots,
// comparisons, swaps and writes; taken one comparison at a time, each step ends in the same array,
// after as many comparisons, swaps and writes as the step's counts say; and its inputs are the
// same on every platform.
#include "race_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "sort_steps.h"

namespace {

struct RaceCase {
  std::string name;
  InputKind kind;
  int count;
  unsigned seed;
};

void PrintTo(const RaceCase& raceCase, std::ostream* out) {
  *out << raceCase.name;
}

std::vector<int> inputOf(const RaceCase& raceCase) {
  std::vector<int> values(raceCapacity);
  values.resize(static_cast<std::size_t>(
      makeInput(raceCase.kind, raceCase.count, raceCase.seed, values.data())));
  return values;
}

// A stepper is large, so each test keeps its own on the heap.
std::unique_ptr<SortStepper> started(RaceSort sort, const std::vector<int>& values) {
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

StepRecord recordOf(RaceSort sort, const std::vector<int>& values) {
  switch (sort) {
    case RaceSort::bubble:
      return recordBubbleSort(values);
    case RaceSort::merge:
      return recordMergeSort(values);
    case RaceSort::quick:
      return recordQuickSort(values);
  }
  return {};
}

constexpr RaceSort allSorts[] = {RaceSort::bubble, RaceSort::merge, RaceSort::quick};

class RaceDriverTest : public ::testing::TestWithParam<RaceCase> {};

TEST_P(RaceDriverTest, StepsToTheRecordedArraysPivotsAndComparisons) {
  const std::vector<int> values = inputOf(GetParam());
  for (const RaceSort sort : allSorts) {
    const StepRecord record = recordOf(sort, values);
    auto stepper = started(sort, values);
    std::size_t step = 0;
    while (takeStep(*stepper)) {
      ++step;
      ASSERT_LT(step, record.rows.size());
      ASSERT_EQ(arrayOf(*stepper), record.rows[step]) << "step " << step;
      ASSERT_EQ(viewOf(*stepper), record.rows[step]) << "step " << step;
      if (sort == RaceSort::quick) {
        ASSERT_EQ(stepper->pivotIndex, record.pivotIndices[step - 1]) << "step " << step;
        ASSERT_EQ(stepper->placed[stepper->pivotIndex], 1);
      }
    }
    EXPECT_TRUE(isFinished(*stepper));
    EXPECT_EQ(static_cast<std::size_t>(stepper->steps), record.rows.size() - 1);
    EXPECT_EQ(stepper->comparisons, record.comparisons);
    EXPECT_EQ(stepper->swaps, record.swaps);
    EXPECT_EQ(stepper->writes, record.writes);
    EXPECT_FALSE(takeComparison(*stepper));
  }
}

// Each whole step's comparisons, taken one at a time, end in the array of the whole step, and
// there are as many, with as many swaps and writes, as the whole step counted.
TEST_P(RaceDriverTest, ComparisonByComparisonEndsEachStepInItsArray) {
  const std::vector<int> values = inputOf(GetParam());
  for (const RaceSort sort : allSorts) {
    auto whole = started(sort, values);
    auto fine = started(sort, values);
    while (takeStep(*whole)) {
      do {
        ASSERT_TRUE(takeComparison(*fine));
        ASSERT_GE(fine->comparedFirst, fine->touchedLow);
        ASSERT_LE(fine->comparedSecond, fine->touchedHigh);
        std::vector<int> shown = viewOf(*fine);
        std::vector<int> held = arrayOf(*fine);
        std::sort(shown.begin(), shown.end());
        std::sort(held.begin(), held.end());
        ASSERT_EQ(shown, held) << "the view holds the array's values";
      } while (fine->steps < whole->steps);
      ASSERT_EQ(arrayOf(*fine), arrayOf(*whole)) << "step " << whole->steps;
      ASSERT_EQ(viewOf(*fine), arrayOf(*whole)) << "step " << whole->steps;
      ASSERT_EQ(fine->comparisons, whole->comparisons) << "step " << whole->steps;
      ASSERT_EQ(fine->swaps, whole->swaps) << "step " << whole->steps;
      ASSERT_EQ(fine->writes, whole->writes) << "step " << whole->steps;
      ASSERT_EQ(fine->pivotIndex, whole->pivotIndex) << "step " << whole->steps;
    }
    EXPECT_FALSE(takeComparison(*fine));
  }
}

// A whole step taken part way through a step begun comparison by comparison finishes that step,
// and, as every whole step does, leaves no two elements marked as compared.
TEST_P(RaceDriverTest, AWholeStepFinishesOneBegunByComparisons) {
  const std::vector<int> values = inputOf(GetParam());
  for (const RaceSort sort : allSorts) {
    auto whole = started(sort, values);
    auto mixed = started(sort, values);
    while (takeStep(*whole)) {
      ASSERT_EQ(whole->comparedFirst, -1);
      ASSERT_EQ(whole->comparedSecond, -1);
      takeComparison(*mixed);
      if (mixed->steps < whole->steps) {
        ASSERT_TRUE(takeStep(*mixed));
        ASSERT_EQ(mixed->comparedFirst, -1) << "step " << whole->steps;
        ASSERT_EQ(mixed->comparedSecond, -1) << "step " << whole->steps;
      }
      ASSERT_EQ(arrayOf(*mixed), arrayOf(*whole)) << "step " << whole->steps;
      ASSERT_EQ(mixed->comparisons, whole->comparisons) << "step " << whole->steps;
      ASSERT_EQ(mixed->writes, whole->writes) << "step " << whole->steps;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RaceDriverTest,
    ::testing::Values(RaceCase{"OneValue", InputKind::random, 1, 1},
                      RaceCase{"TwoValues", InputKind::reversed, 2, 1},
                      RaceCase{"Random60", InputKind::random, 60, 7},
                      RaceCase{"Random97", InputKind::random, 97, 2026},
                      RaceCase{"NearlySorted100", InputKind::nearlySorted, 100, 3},
                      RaceCase{"Reversed33", InputKind::reversed, 33, 0},
                      RaceCase{"FewDistinct100", InputKind::fewDistinct, 100, 5},
                      RaceCase{"AllEqual17", InputKind::allEqual, 17, 0}),
    NameOfCase());

// On the programs' whole data sets, to the end, with the array each program's sort leaves.
TEST(RaceDriver, SortsEachDataSetToTheEnd) {
  for (const InputKind kind : {InputKind::dataSetA, InputKind::dataSetB}) {
    const std::vector<int> values = inputOf({"", kind, 0, 0});
    ASSERT_EQ(values.size(), std::size_t{raceCapacity});
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    for (const RaceSort sort : {RaceSort::merge, RaceSort::quick}) {
      auto stepper = started(sort, values);
      while (takeStep(*stepper)) {
      }
      EXPECT_EQ(arrayOf(*stepper), sorted);
    }
  }
}

TEST(RaceInputs, AreTheSameOnEveryPlatform) {
  // Links to the page name an input by its kind, count and seed, so these never change.
  struct Pinned {
    InputKind kind;
    int count;
    unsigned seed;
    std::vector<int> values;
  };
  const Pinned pinned[] = {
      {InputKind::random, 10, 1, {5, 3, 9, 2, 10, 4, 1, 7, 8, 6}},
      {InputKind::nearlySorted, 20, 3, {1,  2,  3,  4,  5,  6,  7,  8,  9,  13,
                                        11, 12, 10, 15, 14, 16, 17, 18, 19, 20}},
      {InputKind::reversed, 5, 9, {5, 4, 3, 2, 1}},
      {InputKind::fewDistinct, 8, 42, {65, 83, 91, 46, 80, 43, 74, 69}},
      {InputKind::allEqual, 4, 9, {50, 50, 50, 50}},
  };
  for (const Pinned& input : pinned) {
    EXPECT_EQ(inputOf({"", input.kind, input.count, input.seed}), input.values)
        << inputKindName(input.kind);
  }
}

TEST(RaceInputs, HoldWhatTheirKindsSay) {
  std::vector<int> ascending(1000);
  std::iota(ascending.begin(), ascending.end(), 1);
  std::vector<int> random = inputOf({"", InputKind::random, 1000, 9});
  EXPECT_NE(random, ascending);
  std::sort(random.begin(), random.end());
  EXPECT_EQ(random, ascending);
  std::vector<int> nearly = inputOf({"", InputKind::nearlySorted, 1000, 9});
  const auto displaced = std::inner_product(nearly.begin(), nearly.end(), ascending.begin(), 0,
                                            std::plus<>(), std::not_equal_to<>());
  EXPECT_GT(displaced, 0);
  EXPECT_LT(displaced, 250);
  std::sort(nearly.begin(), nearly.end());
  EXPECT_EQ(nearly, ascending);
  const std::vector<int> reversed = inputOf({"", InputKind::reversed, 1000, 9});
  EXPECT_TRUE(std::equal(reversed.begin(), reversed.end(), ascending.rbegin()));
  const std::vector<int> few = inputOf({"", InputKind::fewDistinct, 1000, 9});
  EXPECT_EQ(*std::min_element(few.begin(), few.end()), 1);
  EXPECT_EQ(*std::max_element(few.begin(), few.end()), 99);
  const std::vector<int> equal = inputOf({"", InputKind::allEqual, 1000, 9});
  EXPECT_EQ(std::count(equal.begin(), equal.end(), 50), 1000);
}

}  // namespace

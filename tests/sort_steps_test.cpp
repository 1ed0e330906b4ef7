// The record of each sort's steps that sort-steps writes: it starts at the input and ends in the
// array the library's own sort leaves, with a row for every step the sort takes (high passes of
// bubbleSort, a merge for every range of two or more elements, a split for every range of two or
// more that quick sort reaches), and every position a step put in its final place holds there
// the value the sorted array holds.
#include "sort_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "oracle_for.h"
#include "race_catalogue.h"
#include "race_inputs.h"

namespace {

struct StepsCase {
  std::string name;
  std::vector<int> values;
};

void PrintTo(const StepsCase& stepsCase, std::ostream* out) {
  *out << stepsCase.name;
}

std::vector<int> shuffled(int count) {
  std::vector<int> values(static_cast<std::size_t>(count));
  InputGenerator generator(7);
  randomInput(count, generator, values.data());
  return values;
}

std::vector<int> randomSorted() {
  std::vector<int> values = randomValues(100, -50, 50, 11);
  std::sort(values.begin(), values.end());
  return values;
}

// The steps that each sort's recursion takes on values, counted with the library's own steps, by
// the sort's name.
struct StepCountOf {
  const char* sort;
  std::size_t (*count)(std::vector<int> values);
};

const StepCountOf stepCounts[] = {
    {"bubbleSort",
     [](std::vector<int> values) {
       std::size_t steps = 0;
       bubbleSortWith([&](int*, int, int) { ++steps; }, values.data(),
                      static_cast<int>(values.size()) - 1);
       return steps;
     }},
    {"mergeSort",
     [](std::vector<int> values) {
       std::size_t steps = 0;
       mergeSortWith([&](int*, int, int, int, int) { ++steps; }, values.data(), 0,
                     static_cast<int>(values.size()) - 1);
       return steps;
     }},
    {"quickSort",
     [](std::vector<int> values) {
       std::size_t steps = 0;
       quickSortWith(
           [&](int* array, int low, int last) {
             ++steps;
             return split(array, low, last);
           },
           values.data(), 0, static_cast<int>(values.size()) - 1);
       return steps;
     }},
#if defined(RACE_TEST_SORT)
    {"selectionSort",
     [](std::vector<int> values) {
       std::size_t steps = 0;
       selectionSortWith([&](int*, int, int) { ++steps; }, values.data(),
                         static_cast<int>(values.size()) - 1);
       return steps;
     }},
#endif
};

std::size_t stepsOf(const std::string& sort, const std::vector<int>& values) {
  const StepCountOf* const counted =
      oracleFor(stepCounts, sort, "stepCounts", "its steps counted by its own recursion");
  return counted == nullptr ? 0 : counted->count(values);
}

class SortStepsTest : public ::testing::TestWithParam<StepsCase> {};

TEST_P(SortStepsTest, RecordsEveryStepFromTheInputToTheSortedArray) {
  const std::vector<int>& values = GetParam().values;
  std::vector<int> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  for (const RaceSort& sort : raceSorts) {
    const StepRecord record = recordSort(sort, values);
    ASSERT_EQ(record.rows.size(), record.placed.size() + 1) << sort.name;
    EXPECT_EQ(record.rows.front(), values) << sort.name;
    EXPECT_EQ(record.rows.back(), sorted) << sort.name;
    EXPECT_EQ(record.placed.size(), stepsOf(sort.name, values)) << sort.name;
    for (std::size_t step = 0; step < record.placed.size(); ++step) {
      const int position = record.placed[step];
      if (position >= 0) {
        const auto at = static_cast<std::size_t>(position);
        EXPECT_EQ(record.rows[step + 1][at], sorted[at]) << sort.name << ", step " << step + 1;
      }
    }
  }
}

// Halving n elements down to single ones makes n - 1 ranges of two or more, so mergeSort takes
// as many steps as bubbleSort; its merges swap nothing.
TEST_P(SortStepsTest, BubbleSortAndMergeSortTakeOneStepFewerThanThereAreValues) {
  const std::vector<int>& values = GetParam().values;
  for (const char* name : {"bubbleSort", "mergeSort"}) {
    const StepRecord record = recordSort(raceSorts[raceSortNamed(name)], values);
    EXPECT_EQ(record.placed.size(), values.size() - 1) << name;
  }
  EXPECT_EQ(recordSort(raceSorts[raceSortNamed("mergeSort")], values).counts.swaps, 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SortStepsTest,
                         ::testing::Values(StepsCase{"OneValue", {5}},
                                           StepsCase{"TwoSwapped", {2, 1}},
                                           StepsCase{"Shuffled150", shuffled(150)},
                                           StepsCase{"Repeated", randomValues(200, 1, 9, 3)},
                                           StepsCase{"Sorted", randomSorted()},
                                           StepsCase{"AllEqual", std::vector<int>(64, 4)}),
                         NameOfCase());

}  // namespace

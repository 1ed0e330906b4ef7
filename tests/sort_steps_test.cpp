// The recorded steps of each sort end in the array the library's own sort leaves, and there are
// as many as the algorithms take: high passes of bubbleSort, one merge for every range of two or
// more elements, one split for every range of two or more elements that quick sort reaches. The
// comparisons and swaps recorded are those the textbook steps make, and the writes two for each
// swap, or for a merge two for each element merged.
#include "sort_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "bubble_sort.h"
#include "case_name.h"
#include "merge_sort.h"
#include "quick_sort.h"
#include "random_values.h"
#include "textbook_bubble_up.h"
#include "textbook_merge.h"
#include "textbook_split.h"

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
  std::iota(values.begin(), values.end(), 1);
  std::shuffle(values.begin(), values.end(), std::mt19937(7));
  return values;
}

// The ranges of two or more elements that quick sort reaches on values, counted with the
// textbook split, which adds its comparisons and swaps to the counters.
int splitsOf(std::vector<int>& values, int low, int high, long long& comparisons,
             long long& swaps) {
  if (low >= high) {
    return 0;
  }
  const int pivotIndex = textbookSplit(values.data(), low, high, &comparisons, &swaps);
  return 1 + splitsOf(values, low, pivotIndex - 1, comparisons, swaps) +
         splitsOf(values, pivotIndex + 1, high, comparisons, swaps);
}

// The comparisons of the textbook merge sort of values, and the elements its merges take.
void countMerges(std::vector<int>& values, int low, int high, long long& comparisons,
                 long long& merged) {
  if (low >= high) {
    return;
  }
  const int mid = (low + high) / 2;
  countMerges(values, low, mid, comparisons, merged);
  countMerges(values, mid + 1, high, comparisons, merged);
  textbookMerge(values.data(), low, mid, mid + 1, high, &comparisons);
  merged += high - low + 1;
}

std::vector<int> randomSorted() {
  std::vector<int> values = randomValues(100, -50, 50, 11);
  std::sort(values.begin(), values.end());
  return values;
}

int lastIndexOf(const std::vector<int>& values) {
  return static_cast<int>(values.size()) - 1;
}

class SortStepsTest : public ::testing::TestWithParam<StepsCase> {};

TEST_P(SortStepsTest, BubbleSortTakesHighPasses) {
  std::vector<int> sorted = GetParam().values;
  bubbleSort(sorted.data(), lastIndexOf(sorted));
  const StepRecord record = recordBubbleSort(GetParam().values);
  ASSERT_EQ(record.rows.size(), GetParam().values.size());  // the input and high passes
  EXPECT_EQ(record.rows.front(), GetParam().values);
  EXPECT_EQ(record.rows.back(), sorted);
  long long comparisons = 0;
  long long swaps = 0;
  std::vector<int> textbook = GetParam().values;
  for (int pass = 0; pass < lastIndexOf(textbook); ++pass) {
    textbookBubbleUp(textbook.data(), pass, lastIndexOf(textbook), &comparisons, &swaps);
  }
  EXPECT_EQ(record.comparisons, comparisons);
  EXPECT_EQ(record.swaps, swaps);
  EXPECT_EQ(record.writes, 2 * swaps);
}

TEST_P(SortStepsTest, MergeSortMergesEveryRangeOfTwoOrMore) {
  std::vector<int> sorted = GetParam().values;
  mergeSort(sorted.data(), 0, lastIndexOf(sorted));
  const StepRecord record = recordMergeSort(GetParam().values);
  // Halving n elements down to single ones makes n - 1 ranges of two or more.
  ASSERT_EQ(record.rows.size(), GetParam().values.size());
  EXPECT_EQ(record.rows.front(), GetParam().values);
  EXPECT_EQ(record.rows.back(), sorted);
  long long comparisons = 0;
  long long merged = 0;
  std::vector<int> textbook = GetParam().values;
  countMerges(textbook, 0, lastIndexOf(textbook), comparisons, merged);
  EXPECT_EQ(record.comparisons, comparisons);
  EXPECT_EQ(record.swaps, 0);
  EXPECT_EQ(record.writes, 2 * merged);
}

TEST_P(SortStepsTest, QuickSortSplitsEveryRangeItReaches) {
  std::vector<int> sorted = GetParam().values;
  quickSort(sorted.data(), 0, lastIndexOf(sorted));
  std::vector<int> textbook = GetParam().values;
  long long comparisons = 0;
  long long swaps = 0;
  const int splits = splitsOf(textbook, 0, lastIndexOf(textbook), comparisons, swaps);
  const StepRecord record = recordQuickSort(GetParam().values);
  ASSERT_EQ(record.rows.size(), static_cast<std::size_t>(splits) + 1);
  ASSERT_EQ(record.pivotIndices.size(), static_cast<std::size_t>(splits));
  EXPECT_EQ(record.comparisons, comparisons);
  EXPECT_EQ(record.swaps, swaps);
  EXPECT_EQ(record.writes, 2 * swaps);
  EXPECT_EQ(record.rows.front(), GetParam().values);
  EXPECT_EQ(record.rows.back(), sorted);
  // A pivot's place after its split is its place in the sorted array.
  for (std::size_t step = 0; step < record.pivotIndices.size(); ++step) {
    const auto pivot = static_cast<std::size_t>(record.pivotIndices[step]);
    EXPECT_EQ(record.rows[step + 1][pivot], sorted[pivot]) << "split " << step + 1;
  }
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

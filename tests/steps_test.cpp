// Each sort's step, as its sort calls it, on one table of cases that show its rule: bubbleUp
// carries the smallest to the front and the rest one place on, equal neighbours in their order;
// merge merges two adjacent sorted runs; split partitions around the range's first element and
// says where it ends. Nothing outside the range is touched.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "bubble_sort.h"
#include "case_name.h"
#include "merge_sort.h"
#include "quick_sort.h"

namespace {

enum class Step { bubbleUp, merge, split };

// The step on values[low..high], a merge's left run ending at mid; a split's pivot ends at index.
struct StepCase {
  const char* name;
  Step step;
  std::vector<int> values;
  int low;
  int mid;
  int high;
  std::vector<int> expected;
  int index;
};

void PrintTo(const StepCase& stepCase, std::ostream* out) {
  *out << stepCase.name;
}

class StepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTest, LeavesWhatItsRuleSays) {
  const StepCase& stepCase = GetParam();
  std::vector<int> values = stepCase.values;
  switch (stepCase.step) {
    case Step::bubbleUp:
      bubbleUp(values.data(), stepCase.low, stepCase.high);
      break;
    case Step::merge:
      merge(values.data(), stepCase.low, stepCase.mid, stepCase.mid + 1, stepCase.high);
      break;
    case Step::split:
      EXPECT_EQ(split(values.data(), stepCase.low, stepCase.high), stepCase.index);
      break;
  }
  EXPECT_EQ(values, stepCase.expected);
}

using enum Step;

// The smallest, at the end, comes all the way down; the largest, at the front, moves back one
// position and the others keep their order.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepTest,
    ::testing::Values(
        StepCase{"BubbleUpReversed", bubbleUp, {5, 4, 3, 2, 1}, 0, 0, 4, {1, 5, 4, 3, 2}, 0},
        StepCase{"BubbleUpSorted", bubbleUp, {1, 2, 3, 4}, 0, 0, 3, {1, 2, 3, 4}, 0},
        StepCase{
            "BubbleUpSmallestInTheMiddle", bubbleUp, {4, 6, 0, 7, 5}, 0, 0, 4, {0, 4, 6, 5, 7}, 0},
        StepCase{"BubbleUpEqualNeighboursStay", bubbleUp, {2, 1, 1}, 0, 0, 2, {1, 2, 1}, 0},
        StepCase{"BubbleUpSubrange", bubbleUp, {0, 9, 5, 4, 3, 1}, 2, 0, 4, {0, 9, 3, 5, 4, 1}, 0},
        StepCase{"BubbleUpLastPassOfTwo", bubbleUp, {8, 9, 7, 6}, 2, 0, 3, {8, 9, 6, 7}, 0},
        StepCase{"BubbleUpOneElement", bubbleUp, {3, 2, 1}, 1, 0, 1, {3, 2, 1}, 0},
        StepCase{"BubbleUpLowAboveHigh", bubbleUp, {3, 2, 1}, 2, 0, 1, {3, 2, 1}, 0},
        StepCase{"MergeTwoSingleRunsSwapped", merge, {2, 1}, 0, 0, 1, {1, 2}, 0},
        StepCase{"MergeTwoSingleRunsInOrder", merge, {1, 2}, 0, 0, 1, {1, 2}, 0},
        StepCase{"MergeInterleaved", merge, {1, 3, 5, 2, 4, 6}, 0, 2, 5, {1, 2, 3, 4, 5, 6}, 0},
        StepCase{"MergeLeftAllSmaller", merge, {1, 2, 3, 4}, 0, 1, 3, {1, 2, 3, 4}, 0},
        StepCase{"MergeRightAllSmaller", merge, {3, 4, 1, 2}, 0, 1, 3, {1, 2, 3, 4}, 0},
        StepCase{"MergeLongerLeftRun", merge, {1, 4, 6, 8, 2}, 0, 3, 4, {1, 2, 4, 6, 8}, 0},
        StepCase{"MergeLongerRightRun", merge, {5, 1, 2, 3, 9}, 0, 0, 4, {1, 2, 3, 5, 9}, 0},
        StepCase{"MergeEqualValuesInBothRuns",
                 merge,
                 {2, 2, 3, 1, 2, 2},
                 0,
                 2,
                 5,
                 {1, 2, 2, 2, 2, 3},
                 0},
        StepCase{"MergeOnlyTheRunsChange",
                 merge,
                 {9, 7, 3, 5, 4, 6, 0},
                 2,
                 3,
                 5,
                 {9, 7, 3, 4, 5, 6, 0},
                 0},
        StepCase{"SplitTwoSwapped", split, {2, 1}, 0, 0, 1, {1, 2}, 1},
        StepCase{"SplitTwoInOrder", split, {1, 2}, 0, 0, 1, {1, 2}, 0},
        StepCase{"SplitPivotLargest", split, {9, 4, 7, 1, 3}, 0, 0, 4, {3, 4, 7, 1, 9}, 4},
        StepCase{"SplitPivotLargestInsideArray",
                 split,
                 {0, 9, 4, 7, 100},
                 1,
                 0,
                 3,
                 {0, 7, 4, 9, 100},
                 3},
        StepCase{"SplitPivotSmallest", split, {1, 9, 4, 7, 3}, 0, 0, 4, {1, 9, 4, 7, 3}, 0},
        StepCase{"SplitAllEqual", split, {5, 5, 5, 5, 5}, 0, 0, 4, {5, 5, 5, 5, 5}, 4},
        StepCase{"SplitEqualsEndOnTheLeft", split, {3, 4, 3, 1, 3}, 0, 0, 4, {1, 3, 3, 3, 4}, 3},
        StepCase{"SplitPivotInTheMiddle",
                 split,
                 {5, 8, 1, 9, 3, 5, 7},
                 0,
                 0,
                 6,
                 {3, 5, 1, 5, 9, 8, 7},
                 3}),
    NameOfCase());

}  // namespace

#include "merge_sort.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "case_name.h"

namespace {

struct MergeCase {
  const char* name;
  std::vector<int> values;
  int leftLow;
  int leftHigh;
  int rightHigh;
  std::vector<int> expected;
};

void PrintTo(const MergeCase& mergeCase, std::ostream* out) {
  *out << mergeCase.name;
}

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, MergesTwoAdjacentSortedRuns) {
  const MergeCase& mergeCase = GetParam();
  std::vector<int> values = mergeCase.values;
  merge(values.data(), mergeCase.leftLow, mergeCase.leftHigh, mergeCase.leftHigh + 1,
        mergeCase.rightHigh);
  EXPECT_EQ(values, mergeCase.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeTest,
    ::testing::Values(
        MergeCase{"TwoSingleRunsSwapped", {2, 1}, 0, 0, 1, {1, 2}},
        MergeCase{"TwoSingleRunsInOrder", {1, 2}, 0, 0, 1, {1, 2}},
        MergeCase{"Interleaved", {1, 3, 5, 2, 4, 6}, 0, 2, 5, {1, 2, 3, 4, 5, 6}},
        MergeCase{"LeftAllSmaller", {1, 2, 3, 4}, 0, 1, 3, {1, 2, 3, 4}},
        MergeCase{"RightAllSmaller", {3, 4, 1, 2}, 0, 1, 3, {1, 2, 3, 4}},
        MergeCase{"LongerLeftRun", {1, 4, 6, 8, 2}, 0, 3, 4, {1, 2, 4, 6, 8}},
        MergeCase{"LongerRightRun", {5, 1, 2, 3, 9}, 0, 0, 4, {1, 2, 3, 5, 9}},
        MergeCase{"EqualValuesInBothRuns", {2, 2, 3, 1, 2, 2}, 0, 2, 5, {1, 2, 2, 2, 2, 3}},
        MergeCase{"OnlyTheRunsChange", {9, 7, 3, 5, 4, 6, 0}, 2, 3, 5, {9, 7, 3, 4, 5, 6, 0}}),
    NameOfCase());

// merge's preconditions stop a Debug build where they are broken; the optimised build does not
// check them.
#if defined(NDEBUG)
TEST(MergeDeathTest, StopsOnBrokenPreconditionsInDebugBuilds) {
  GTEST_SKIP() << "this build leaves the preconditions unchecked (NDEBUG)";
}
#else
TEST(MergeDeathTest, StopsOnRunsThatDoNotMeet) {
  std::vector<int> values(8, 0);
  EXPECT_DEATH(merge(values.data(), 0, 2, 4, 7), "rightLow == leftHigh \\+ 1");
}

TEST(MergeDeathTest, StopsOnPositionsBeyondTheScratchBuffer) {
  std::vector<int> values(mergeCapacity + 2, 0);
  EXPECT_DEATH(
      merge(values.data(), mergeCapacity - 1, mergeCapacity - 1, mergeCapacity, mergeCapacity + 1),
      "fitsScratch");
}
#endif

}  // namespace

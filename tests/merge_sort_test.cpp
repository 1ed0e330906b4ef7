// merge on cases that show its rule, at the scratch buffer's edges, and, in a Debug build, its
// preconditions.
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

// The merges that end at the scratch buffer's last slot, and start at its first, are within it, in
// every build.
TEST(Merge, MergesRangesThatReachTheScratchBuffersEdges) {
  constexpr int length = 40;
  for (const int low : {0, mergeCapacity - length}) {
    std::vector<int> values(mergeCapacity, 0);
    // Two runs: the even numbers below length, then the odd ones.
    for (int i = 0; i < length; ++i) {
      values.at(static_cast<std::size_t>(low) + static_cast<std::size_t>(i)) =
          i < length / 2 ? 2 * i : 2 * (i - length / 2) + 1;
    }
    merge(values.data(), low, low + length / 2 - 1, low + length / 2, low + length - 1);
    for (int i = 0; i < length; ++i) {
      ASSERT_EQ(values.at(static_cast<std::size_t>(low) + static_cast<std::size_t>(i)), i)
          << "from " << low;
    }
  }
}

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

// At the scratch buffer's edge: a merge that ends one position beyond its last slot, or starts
// there.
TEST(MergeDeathTest, StopsOnPositionsBeyondTheScratchBuffer) {
  std::vector<int> values(mergeCapacity + 2, 0);
  EXPECT_DEATH(
      merge(values.data(), mergeCapacity - 2, mergeCapacity - 2, mergeCapacity - 1, mergeCapacity),
      "fitsScratch");
  EXPECT_DEATH(
      merge(values.data(), mergeCapacity - 1, mergeCapacity - 1, mergeCapacity, mergeCapacity + 1),
      "fitsScratch");
  EXPECT_DEATH(merge(values.data() + 1, -1, -1, 0, 1), "fitsScratch");
}
#endif

}  // namespace

// merge at the scratch buffer's edges and, in a Debug build, its preconditions.
#include "merge_sort.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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

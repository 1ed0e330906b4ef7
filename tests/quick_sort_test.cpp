// split on random ranges against what a partition must hold and, in a Debug build, its
// precondition; and quickSort's order of splits.
#include "quick_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "race_inputs.h"

namespace {

// Checks that after holds before with before[low..high] partitioned around before[low] at
// pivotIndex, as split promises.
void expectPartitioned(const std::vector<int>& before, const std::vector<int>& after, int low,
                       int high, int pivotIndex) {
  const int pivot = before[static_cast<std::size_t>(low)];
  const auto rangeBegin = [low](const std::vector<int>& values) { return values.begin() + low; };
  const auto rangeEnd = [high](const std::vector<int>& values) {
    return values.begin() + high + 1;
  };
  const auto atMostPivot = std::count_if(rangeBegin(before), rangeEnd(before),
                                         [pivot](int value) { return value <= pivot; });
  ASSERT_EQ(pivotIndex, low + atMostPivot - 1);
  EXPECT_EQ(after[static_cast<std::size_t>(pivotIndex)], pivot);
  EXPECT_TRUE(std::all_of(rangeBegin(after), after.begin() + pivotIndex,
                          [pivot](int value) { return value <= pivot; }));
  EXPECT_TRUE(std::all_of(after.begin() + pivotIndex + 1, rangeEnd(after),
                          [pivot](int value) { return value > pivot; }));
  EXPECT_TRUE(std::is_permutation(rangeBegin(after), rangeEnd(after), rangeBegin(before)));
  EXPECT_TRUE(std::equal(before.begin(), rangeBegin(before), after.begin()));
  EXPECT_TRUE(std::equal(rangeEnd(before), before.end(), rangeEnd(after)));
}

// The order of the splits shows in every record of the steps (sort-steps, the race page), never in
// the sorted array: the part before the pivot is sorted first, then the part after it.
TEST(QuickSortTest, SplitsThePartBeforeThePivotFirst) {
  struct Range {
    int low;
    int high;
    bool operator==(const Range&) const = default;
  };
  // 3 ends at 2, after 1 and 2: the split of 0..4 leaves 0..1 and 3..4.
  std::vector<int> values = {3, 5, 1, 4, 2};
  std::vector<Range> splits;
  quickSortWith(
      [&](int* array, int low, int high) {
        splits.push_back({low, high});
        return split(array, low, high);
      },
      values.data(), 0, 4);
  EXPECT_EQ(splits, (std::vector<Range>{{0, 4}, {0, 1}, {3, 4}}));
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(SplitTest, PartitionsRandomRanges) {
  InputGenerator generator(2024);
  for (int trial = 0; trial < 200; ++trial) {
    const int size = generator.between(2, 300);
    const int greatest = trial % 2 == 0 ? 5 : 1000000;
    std::vector<int> before(static_cast<std::size_t>(size));
    for (int& value : before) {
      value = generator.between(-greatest, greatest);
    }
    const int low = generator.between(0, size - 2);
    const int high = generator.between(low + 1, size - 1);
    SCOPED_TRACE(::testing::Message() << "trial " << trial << ", range " << low << ".." << high);

    std::vector<int> after = before;
    const int pivotIndex = split(after.data(), low, high);
    expectPartitioned(before, after, low, high, pivotIndex);
  }
}

// split's precondition stops a Debug build where it is broken; the optimised build does not
// check it.
#if defined(NDEBUG)
TEST(SplitDeathTest, StopsOnABrokenPreconditionInDebugBuilds) {
  GTEST_SKIP() << "this build leaves the preconditions unchecked (NDEBUG)";
}
#else
TEST(SplitDeathTest, StopsOnARangeOfFewerThanTwoElements) {
  std::vector<int> values(4, 0);
  EXPECT_DEATH(split(values.data(), 2, 2), "low < high");
  EXPECT_DEATH(split(values.data(), 3, 1), "low < high");
}
#endif

}  // namespace

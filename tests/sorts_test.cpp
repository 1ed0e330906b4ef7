// Every sort against one table of cases: each result must equal std::sort of the same range, with
// the rest of the array kept as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "bubble_sort.h"
#include "merge_sort.h"
#include "quick_sort.h"
#include "race_inputs.h"

namespace {

struct Sort {
  const char* name;
  void (*sort)(int* array, int low, int high);
};

const Sort sorts[] = {
    {"MergeSort", mergeSort},
    {"QuickSort", quickSort},
    // bubbleSort sorts from index 0, so the range low..high is the array from low on.
    {"BubbleSort", [](int* array, int low, int high) { bubbleSort(array + low, high - low); }},
};

// One input: sort values[low..high] (inclusive) and leave the rest alone.
struct SortCase {
  std::string name;
  std::vector<int> values;
  int low;
  int high;
};

constexpr int fullSize = 10000;

std::vector<int> ascending(int count) {
  std::vector<int> values(static_cast<std::size_t>(count));
  std::iota(values.begin(), values.end(), 1);
  return values;
}

std::vector<int> descending(int count) {
  std::vector<int> values = ascending(count);
  std::reverse(values.begin(), values.end());
  return values;
}

SortCase whole(std::string name, std::vector<int> values) {
  const int high = static_cast<int>(values.size()) - 1;
  return {std::move(name), std::move(values), 0, high};
}

std::vector<SortCase> sortCases() {
  return {
      {"EmptyRangeInside", {3, 1, 2}, 2, 1},
      {"EmptyRangeAtStart", {3, 1, 2}, 0, -1},
      whole("OneElement", {5}),
      {"OneElementInside", {3, 1, 2}, 1, 1},
      whole("TwoInOrder", {1, 2}),
      whole("TwoSwapped", {2, 1}),
      whole("ThreeOddLength", {3, 1, 2}),
      whole("FourEvenLength", {4, 1, 3, 2}),
      whole("FirstIsLargest", {9, 4, 7, 1, 3}),
      whole("FirstIsSmallest", {1, 9, 4, 7, 3}),
      whole("Sorted", ascending(100)),
      whole("Reversed", descending(100)),
      whole("AllEqual", std::vector<int>(64, 7)),
      whole("ThreeValuesRepeated", randomValues(1000, 1, 3, 1)),
      whole("Negatives", {-5, 3, -1, 0, -5, 2, -7}),
      whole("Extremes", {INT_MAX, INT_MIN, 0, -1, 1, INT_MIN, INT_MAX, 0}),
      {"SubrangeInside", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 3, 6},
      {"SubrangeAtStart", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 0, 4},
      {"SubrangeAtEndOfFullArray", descending(fullSize), fullSize - 7, fullSize - 1},
      whole("Random10", randomValues(10, INT_MIN, INT_MAX, 10)),
      whole("Random257", randomValues(257, INT_MIN, INT_MAX, 257)),
      whole("Random4096", randomValues(4096, INT_MIN, INT_MAX, 4096)),
      whole("Random9999", randomValues(fullSize - 1, INT_MIN, INT_MAX, 9999)),
      whole("Random10000", randomValues(fullSize, INT_MIN, INT_MAX, fullSize)),
      whole("RandomDataSetLike10000", randomValues(fullSize, 1, 99, 99)),
      whole("Sorted10000", ascending(fullSize)),
      whole("Reversed10000", descending(fullSize)),
      whole("AllEqual10000", std::vector<int>(fullSize, 42)),
  };
}

std::vector<int> expectedAfterSort(const SortCase& sortCase) {
  std::vector<int> expected = sortCase.values;
  if (sortCase.low < sortCase.high) {
    std::sort(expected.begin() + sortCase.low, expected.begin() + sortCase.high + 1);
  }
  return expected;
}

using SortAndCase = std::tuple<Sort, SortCase>;

void PrintTo(const SortAndCase& sortAndCase, std::ostream* out) {
  const auto& [sort, sortCase] = sortAndCase;
  *out << sort.name << " of " << sortCase.name << " [" << sortCase.low << ".." << sortCase.high
       << "] in " << sortCase.values.size();
}

class SortTest : public ::testing::TestWithParam<SortAndCase> {};

TEST_P(SortTest, SortsTheRangeAndLeavesTheRestAlone) {
  const auto& [sort, sortCase] = GetParam();
  std::vector<int> values = sortCase.values;
  sort.sort(values.data(), sortCase.low, sortCase.high);
  EXPECT_EQ(values, expectedAfterSort(sortCase));
}

std::string nameOf(const ::testing::TestParamInfo<SortAndCase>& testInfo) {
  return std::string(std::get<Sort>(testInfo.param).name) + "_" +
         std::get<SortCase>(testInfo.param).name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SortTest,
                         ::testing::Combine(::testing::ValuesIn(sorts),
                                            ::testing::ValuesIn(sortCases())),
                         nameOf);

}  // namespace

// bubbleUp's pass on cases that show its rule: the smallest to the front, the rest one place on,
// equal neighbours in their order, nothing outside the range touched.
#include "bubble_sort.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "case_name.h"

namespace {

struct BubbleUpCase {
  const char* name;
  std::vector<int> values;
  int low;
  int high;
  std::vector<int> expected;
};

void PrintTo(const BubbleUpCase& bubbleUpCase, std::ostream* out) {
  *out << bubbleUpCase.name;
}

class BubbleUpTest : public ::testing::TestWithParam<BubbleUpCase> {};

TEST_P(BubbleUpTest, CarriesTheSmallestToLowInOnePass) {
  const BubbleUpCase& bubbleUpCase = GetParam();
  std::vector<int> values = bubbleUpCase.values;
  bubbleUp(values.data(), bubbleUpCase.low, bubbleUpCase.high);
  EXPECT_EQ(values, bubbleUpCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BubbleUpTest,
                         ::testing::Values(
                             // The smallest, at the end, comes all the way down; the largest, at
                             // the front, moves back one position and the others keep their order.
                             BubbleUpCase{"Reversed", {5, 4, 3, 2, 1}, 0, 4, {1, 5, 4, 3, 2}},
                             BubbleUpCase{"Sorted", {1, 2, 3, 4}, 0, 3, {1, 2, 3, 4}},
                             BubbleUpCase{
                                 "SmallestInTheMiddle", {4, 6, 0, 7, 5}, 0, 4, {0, 4, 6, 5, 7}},
                             BubbleUpCase{"EqualNeighboursStay", {2, 1, 1}, 0, 2, {1, 2, 1}},
                             BubbleUpCase{"Subrange", {0, 9, 5, 4, 3, 1}, 2, 4, {0, 9, 3, 5, 4, 1}},
                             BubbleUpCase{"LastPassOfTwo", {8, 9, 7, 6}, 2, 3, {8, 9, 6, 7}},
                             BubbleUpCase{"OneElement", {3, 2, 1}, 1, 1, {3, 2, 1}},
                             BubbleUpCase{"LowAboveHigh", {3, 2, 1}, 2, 1, {3, 2, 1}}),
                         NameOfCase());

}  // namespace

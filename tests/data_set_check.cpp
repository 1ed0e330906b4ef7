/*
 * Checks the size and both ends first, then tallies the values in a map to judge their spread.
 */
#include "data_set_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

void checkDataSet(const std::vector<int>& values, const std::vector<int>& first,
                  const std::vector<int>& last, int fewest, int most) {
  // Fatal, because the comparisons below would read outside a vector shorter than first or last.
  ASSERT_EQ(values.size(), 10000U);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), values.begin()));
  EXPECT_TRUE(std::equal(last.begin(), last.end(), values.end() - std::ssize(last)));
  std::map<int, int> occurrences;
  for (const int value : values) {
    ++occurrences[value];
  }
  // 99 distinct values, each found below to lie within 1 to 99, leave none missing.
  EXPECT_EQ(occurrences.size(), 99U);
  for (const auto& [value, count] : occurrences) {
    EXPECT_TRUE(value >= 1 && value <= 99) << value;
    EXPECT_TRUE(count >= fewest && count <= most) << value << " occurs " << count << " times";
  }
  EXPECT_FALSE(std::is_sorted(values.begin(), values.end()));
}

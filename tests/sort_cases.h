#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// One input for a sort routine: sort values[low..high] (inclusive) and leave the rest alone.
struct SortCase {
  std::string name;
  std::vector<int> values;
  int low;
  int high;
};

// The cases every sort must pass: empty and single ranges, tiny ranges, ordered, reversed,
// equal and duplicate-heavy input, negatives and the 32-bit extremes, subranges, and seeded
// random arrays up to 10000 elements.
std::vector<SortCase> sortCases();

// What values must be after a correct sort of the case: std::sort of the range, the rest kept.
std::vector<int> expectedAfterSort(const SortCase& sortCase);

// Names each instance of a parameterised test after its case's name field.
struct NameOfCase {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& testInfo) const {
    return std::string(testInfo.param.name);
  }
};

void PrintTo(const SortCase& sortCase, std::ostream* out);

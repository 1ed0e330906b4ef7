#pragma once

// The printing that a compiled-in program does, and nothing else: print-sorted-a and
// print-sorted-b hold the data sets of merge-sort and quick-sort sorted while they are compiled,
// and print them as those programs do. The programs' instruction counts are measured against
// these, so that what is left over is the cost of the sort.
#include <algorithm>
#include <array>
#include <cstdio>

#include "number_count.h"

inline constexpr int dataSetSize = numberCount;
using DataSet = std::array<int, dataSetSize>;

constexpr DataSet sortedAtCompileTime(DataSet numbers) {
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Prints heading, then the listing of numbers; returns the exit status the programs would.
inline int printSorted(const char* heading, const DataSet& numbers) {
  std::fputs(heading, stdout);
  for (const int number : numbers) {
    std::printf("%d, ", number);
  }
  return std::fflush(stdout) != 0 || std::ferror(stdout) != 0 ? 1 : 0;
}

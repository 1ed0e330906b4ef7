#pragma once

#include <vector>

// Checks a compiled-in data set: 10000 values that start with first and end with last, every
// value from 1 to 99 occurring between fewest and most times, nothing else, and not sorted.
void checkDataSet(const std::vector<int>& values, const std::vector<int>& first,
                  const std::vector<int>& last, int fewest, int most);

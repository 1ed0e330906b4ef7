#pragma once

#include <random>
#include <vector>

// count values drawn uniformly from least..greatest, the same for the same seed.
inline std::vector<int> randomValues(int count, int least, int greatest, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> distribution(least, greatest);
  std::vector<int> values(static_cast<std::size_t>(count));
  for (int& value : values) {
    value = distribution(generator);
  }
  return values;
}

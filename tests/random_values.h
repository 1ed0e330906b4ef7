#pragma once

// Values for the tests from the project's one generator, the same on every platform.
#include <cstddef>
#include <vector>

#include "race_inputs.h"

// count values drawn uniformly from least..greatest, the same for the same seed.
inline std::vector<int> randomValues(int count, int least, int greatest, unsigned seed) {
  InputGenerator generator(seed);
  std::vector<int> values(static_cast<std::size_t>(count));
  for (int& value : values) {
    value = generator.between(least, greatest);
  }
  return values;
}

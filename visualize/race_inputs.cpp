// The data sets of the programs as inputs of the race, and the lookup and making of an input.
#include "race_inputs.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr int dataSetA[raceCapacity] = {
#include "data_set_a.inc"
};

constexpr int dataSetB[raceCapacity] = {
#include "data_set_b.inc"
};

}  // namespace

// merge-sort's compiled-in data, all raceCapacity of it.
int dataSetAInput(int /*count*/, InputGenerator& /*generator*/, int* values) {
  std::copy(std::begin(dataSetA), std::end(dataSetA), values);
  return raceCapacity;
}

// quick-sort's compiled-in data, all raceCapacity of it.
int dataSetBInput(int /*count*/, InputGenerator& /*generator*/, int* values) {
  std::copy(std::begin(dataSetB), std::end(dataSetB), values);
  return raceCapacity;
}

int inputKindNamed(const char* name) {
  for (std::size_t kind = 0; kind < std::size(inputKinds); ++kind) {
    if (std::strcmp(inputKinds[kind].name, name) == 0) {
      return static_cast<int>(kind);
    }
  }
  return -1;
}

int makeInput(int kind, int count, std::uint32_t seed, int* values) {
  if (kind < 0 || kind >= static_cast<int>(std::size(inputKinds)) ||
      inputKinds[kind].make == nullptr) {
    return 0;
  }
  InputGenerator generator(seed);
  return inputKinds[kind].make(count, generator, values);
}

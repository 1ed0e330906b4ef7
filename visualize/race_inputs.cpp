#include "race_inputs.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int dataSetA[raceCapacity] = {
#include "data_set_a.inc"
};

constexpr int dataSetB[raceCapacity] = {
#include "data_set_b.inc"
};

// SplitMix64: every seed gives a full-period sequence of well-mixed 64-bit values.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : state_(seed) {}

  // A value in 0 .. bound-1; the bias of the remainder is below 2^-40 for the bounds used here.
  int below(int bound) {
    return static_cast<int>(next() % static_cast<std::uint64_t>(bound));
  }

 private:
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
  }

  std::uint64_t state_;
};

void ascending(int* values, int count) {
  for (int i = 0; i < count; ++i) {
    values[i] = i + 1;
  }
}

// Fisher and Yates: every order equally likely.
void shuffle(int* values, int count, Generator& generator) {
  for (int i = count - 1; i > 0; --i) {
    std::swap(values[i], values[generator.below(i + 1)]);
  }
}

}  // namespace

const char* inputKindName(InputKind kind) {
  switch (kind) {
    case InputKind::random:
      return "random";
    case InputKind::nearlySorted:
      return "nearly-sorted";
    case InputKind::reversed:
      return "reversed";
    case InputKind::fewDistinct:
      return "few-distinct";
    case InputKind::allEqual:
      return "all-equal";
    case InputKind::dataSetA:
      return "data-set-a";
    case InputKind::dataSetB:
      return "data-set-b";
  }
  return "";
}

int makeInput(InputKind kind, int count, std::uint32_t seed, int* values) {
  Generator generator(seed);
  switch (kind) {
    case InputKind::random:
      ascending(values, count);
      shuffle(values, count, generator);
      return count;
    case InputKind::nearlySorted:
      ascending(values, count);
      for (int swap = 0; swap < count / 10; ++swap) {
        const int first = generator.below(count);
        const int second = std::min(count - 1, first + 1 + generator.below(3));
        std::swap(values[first], values[second]);
      }
      return count;
    case InputKind::reversed:
      for (int i = 0; i < count; ++i) {
        values[i] = count - i;
      }
      return count;
    case InputKind::fewDistinct:
      for (int i = 0; i < count; ++i) {
        values[i] = 1 + generator.below(99);
      }
      return count;
    case InputKind::allEqual:
      std::fill(values, values + count, 50);
      return count;
    case InputKind::dataSetA:
      std::copy(dataSetA, dataSetA + raceCapacity, values);
      return raceCapacity;
    case InputKind::dataSetB:
      std::copy(dataSetB, dataSetB + raceCapacity, values);
      return raceCapacity;
  }
  return 0;
}

#pragma once

// The inputs a race can start from, and the project's one generator of random values, which the
// tests and the benchmarks draw from too. Each input is the same on every platform for the same
// kind, count and seed: the generator is the project's own, not the standard library's
// distributions, whose results differ between libraries.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "number_count.h"

// The most elements a race holds: as many as each program sorts.
inline constexpr int raceCapacity = numberCount;

// SplitMix64: every seed gives a full-period sequence of well-mixed 64-bit values.
class InputGenerator {
 public:
  explicit InputGenerator(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
  }

  // A value in 0 .. bound-1; the bias of the remainder is below 2^-40 for the bounds of the races.
  int below(int bound) {
    return static_cast<int>(next() % static_cast<std::uint64_t>(bound));
  }

  // A value in least .. greatest, for any two ints; the bias of the remainder is below 2^-31.
  int between(int least, int greatest) {
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(greatest) - least) + 1;
    return static_cast<int>(least + static_cast<std::int64_t>(next() % span));
  }

 private:
  std::uint64_t state_;
};

// Shuffles values[0..count-1] by Fisher and Yates: every order equally likely.
inline void shuffle(int* values, int count, InputGenerator& generator) {
  for (int i = count - 1; i > 0; --i) {
    std::swap(values[i], values[generator.below(i + 1)]);
  }
}

// count values drawn uniformly from least..greatest, the same for the same seed, as the tests and
// the benchmarks draw them.
inline std::vector<int> randomValues(int count, int least, int greatest, std::uint64_t seed) {
  InputGenerator generator(seed);
  std::vector<int> values(static_cast<std::size_t>(count));
  for (int& value : values) {
    value = generator.between(least, greatest);
  }
  return values;
}

// A kind of input: its name, as the page's address and sort-steps write it; its label on the page;
// whether it takes a size and a seed; whether it is in order, in reverse order or all equal, or
// nearly so, which is mergeSort's best case and quickSort's worst; and how it is made. A generated
// kind fills values[0..count-1] (count in 1..raceCapacity) from the generator and returns how many
// it filled: count, or for a data set all raceCapacity of it. A kind read from text has no maker,
// and names the text the page reads: "sample", bubble-sort's sample numbers.txt, or "own", a
// person's own numbers file, each read into all raceCapacity slots as bubble-sort reads
// numbers.txt; or "values", a person's own values, raced exactly as they are, from 1 to
// raceCapacity of them.
struct InputKind {
  const char* name;
  const char* label;
  bool sized;
  bool seeded;
  bool presorted;
  int (*make)(int count, InputGenerator& generator, int* values);
  const char* numbersFile;
};

// The makers of the generated kinds.
// The values 1..count, shuffled.
inline int randomInput(int count, InputGenerator& generator, int* values) {
  for (int i = 0; i < count; ++i) {
    values[i] = i + 1;
  }
  shuffle(values, count, generator);
  return count;
}

// 1..count with one in ten positions swapped with a near neighbour.
inline int nearlySortedInput(int count, InputGenerator& generator, int* values) {
  for (int i = 0; i < count; ++i) {
    values[i] = i + 1;
  }
  for (int swap = 0; swap < count / 10; ++swap) {
    const int first = generator.below(count);
    const int second = std::min(count - 1, first + 1 + generator.below(3));
    std::swap(values[first], values[second]);
  }
  return count;
}

// count down to 1.
inline int reversedInput(int count, InputGenerator& /*generator*/, int* values) {
  for (int i = 0; i < count; ++i) {
    values[i] = count - i;
  }
  return count;
}

// Values from 1 to 99, as in the data sets.
inline int fewDistinctInput(int count, InputGenerator& generator, int* values) {
  for (int i = 0; i < count; ++i) {
    values[i] = 1 + generator.below(99);
  }
  return count;
}

// Every value 50.
inline int allEqualInput(int count, InputGenerator& /*generator*/, int* values) {
  std::fill(values, values + count, 50);
  return count;
}

// merge-sort's and quick-sort's compiled-in data, all raceCapacity of each (race_inputs.cpp).
int dataSetAInput(int count, InputGenerator& generator, int* values);
int dataSetBInput(int count, InputGenerator& generator, int* values);

// Every kind, in the order the page lists them.
inline constexpr InputKind inputKinds[] = {
    {"random", "random (1 to n, shuffled)", true, true, false, randomInput, ""},
    {"nearly-sorted", "nearly sorted", true, true, true, nearlySortedInput, ""},
    {"reversed", "reversed", true, false, true, reversedInput, ""},
    {"few-distinct", "few distinct (1 to 99)", true, true, false, fewDistinctInput, ""},
    {"all-equal", "all equal", true, false, true, allEqualInput, ""},
    {"data-set-a", "data set A (merge-sort's)", false, false, false, dataSetAInput, ""},
    {"data-set-b", "data set B (quick-sort's)", false, false, false, dataSetBInput, ""},
    {"sample-file", "the sample numbers.txt", false, false, false, nullptr, "sample"},
    {"your-file", "your numbers file", false, false, false, nullptr, "own"},
    {"your-values", "your values, exactly", false, false, false, nullptr, "values"},
};

// The kinds of the grid of every input at once, in its columns: every kind that takes a size.
inline constexpr auto gridKinds = [] {
  std::array<int, std::count_if(std::begin(inputKinds), std::end(inputKinds),
                                [](const InputKind& kind) { return kind.sized; })>
      columns{};
  std::size_t next = 0;
  for (std::size_t kind = 0; kind < std::size(inputKinds); ++kind) {
    if (inputKinds[kind].sized) {
      columns[next++] = static_cast<int>(kind);
    }
  }
  return columns;
}();

// The index of the kind of that name in inputKinds, or -1.
int inputKindNamed(const char* name);

// Fills values with the input of the generated kind for count and seed; returns how many it
// filled, or 0 for a kind that is not generated.
int makeInput(int kind, int count, std::uint32_t seed, int* values);

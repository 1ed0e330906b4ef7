#pragma once

// The inputs a race can start from. Each is the same on every platform for the same kind, count
// and seed: the generator is the project's own, not the standard library's distributions, whose
// results differ between libraries.
#include <cstdint>

// The most elements a race holds: as many as each program sorts.
inline constexpr int raceCapacity = 10000;

enum class InputKind {
  random,        // the values 1..count, shuffled
  nearlySorted,  // 1..count with one in ten positions swapped with a near neighbour
  reversed,      // count down to 1
  fewDistinct,   // values from 1 to 99, as in the data sets
  allEqual,      // every value 50
  dataSetA,      // merge-sort's compiled-in data, all raceCapacity of it
  dataSetB,      // quick-sort's compiled-in data, all raceCapacity of it
};

inline constexpr int inputKindCount = 7;

// The kind's name as the page and sort-steps write it ("random", "nearly-sorted", ...).
const char* inputKindName(InputKind kind);

// Fills values[0..count-1] (count in 1..raceCapacity) with the input of the kind for seed and
// returns how many it filled: count, or raceCapacity for the data sets.
int makeInput(InputKind kind, int count, std::uint32_t seed, int* values);

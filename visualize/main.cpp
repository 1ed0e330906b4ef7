// sort-steps: records every step of the three sorts on one array and writes them for draw.sh to
// plot, or for the race page's tests to compare with. Usage:
//   sort-steps FOLDER                    150 shuffled values, the README's picture
//   sort-steps FOLDER KIND COUNT SEED    an input of the race page: KIND is random,
//                                        nearly-sorted, reversed, few-distinct or all-equal
// Writes FOLDER/bubble.dat, merge.dat and quick.dat (one line per step, the first the input, each
// the array's values separated by blanks), FOLDER/quick_pivots.dat (for each split, the pivot's
// final position and the step's row), and FOLDER/comparisons.dat, swaps.dat and writes.dat (those
// of bubbleSort, mergeSort and quickSort, on one line each). Every row is kept until the end, so
// COUNT is at most 2000.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "race_inputs.h"
#include "sort_steps.h"

namespace {

constexpr int valueCount = 150;
// Bubble sort's rows of 2000 elements take 16 MB; ten times as many would take a hundred times
// that.
constexpr int largestRecorded = 2000;

// The values 1 to valueCount in an order fixed by the seed, so every run draws the same picture.
std::vector<int> shuffledValues() {
  std::vector<int> values(valueCount);
  for (int i = 0; i < valueCount; ++i) {
    values[static_cast<std::size_t>(i)] = i + 1;
  }
  std::mt19937 generator(2026);
  for (int i = valueCount - 1; i > 0; --i) {
    const int j = std::uniform_int_distribution<int>(0, i)(generator);
    std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
  }
  return values;
}

bool writeRows(const std::string& path, const StepRecord& record) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    return false;
  }
  for (const std::vector<int>& row : record.rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      std::fprintf(file, i == 0 ? "%d" : " %d", row[i]);
    }
    std::fputc('\n', file);
  }
  return std::fclose(file) == 0;
}

bool writePivots(const std::string& path, const StepRecord& record) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    return false;
  }
  for (std::size_t step = 0; step < record.pivotIndices.size(); ++step) {
    std::fprintf(file, "%d %zu\n", record.pivotIndices[step], step + 1);
  }
  return std::fclose(file) == 0;
}

// One count of the three sorts' records, bubbleSort's, mergeSort's and quickSort's, on one line.
bool writeCounts(const std::string& path, long long StepRecord::*count, const StepRecord& bubble,
                 const StepRecord& merge, const StepRecord& quick) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    return false;
  }
  std::fprintf(file, "%lld %lld %lld\n", bubble.*count, merge.*count, quick.*count);
  return std::fclose(file) == 0;
}

// The input the arguments after FOLDER name, or nothing (with a message) when they name none.
std::vector<int> namedInput(int argc, char** argv) {
  for (int kind = 0; kind < inputKindCount; ++kind) {
    if (argc == 5 && std::strcmp(argv[2], inputKindName(static_cast<InputKind>(kind))) == 0) {
      const long long count = std::strtoll(argv[3], nullptr, 10);
      const long long seed = std::strtoll(argv[4], nullptr, 10);
      constexpr long long largestSeed = UINT32_MAX;
      if (count < 1 || count > largestRecorded || seed < 0 || seed > largestSeed) {
        std::fprintf(stderr, "sort-steps: COUNT must lie in 1..%d and SEED in 0..%lld\n",
                     largestRecorded, largestSeed);
        return {};
      }
      std::vector<int> values(raceCapacity);
      values.resize(
          static_cast<std::size_t>(makeInput(static_cast<InputKind>(kind), static_cast<int>(count),
                                             static_cast<std::uint32_t>(seed), values.data())));
      if (values.size() > largestRecorded) {
        std::fprintf(stderr, "sort-steps: %s holds more than %d values\n", argv[2],
                     largestRecorded);
        return {};
      }
      return values;
    }
  }
  std::fputs("usage: sort-steps FOLDER [KIND COUNT SEED]\n", stderr);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: sort-steps FOLDER [KIND COUNT SEED]\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  const std::vector<int> values = argc == 2 ? shuffledValues() : namedInput(argc, argv);
  if (values.empty()) {
    return 2;
  }
  const StepRecord bubble = recordBubbleSort(values);
  const StepRecord merge = recordMergeSort(values);
  const StepRecord quick = recordQuickSort(values);
  const bool written =
      writeRows(folder + "/bubble.dat", bubble) && writeRows(folder + "/merge.dat", merge) &&
      writeRows(folder + "/quick.dat", quick) && writePivots(folder + "/quick_pivots.dat", quick) &&
      writeCounts(folder + "/comparisons.dat", &StepRecord::comparisons, bubble, merge, quick) &&
      writeCounts(folder + "/swaps.dat", &StepRecord::swaps, bubble, merge, quick) &&
      writeCounts(folder + "/writes.dat", &StepRecord::writes, bubble, merge, quick);
  if (!written) {
    std::fprintf(stderr, "sort-steps: could not write the steps into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}

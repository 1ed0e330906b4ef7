// sort-steps: records every step of the three sorts on one shuffled array and writes them for
// draw.sh to plot. Usage: sort-steps FOLDER. Writes FOLDER/bubble.dat, merge.dat and quick.dat
// (one line per step, the first the input, each the array's values separated by blanks),
// FOLDER/quick_pivots.dat (for each split, the pivot's final position and the step's row) and
// FOLDER/comparisons.dat (the comparisons of bubbleSort, mergeSort and quickSort, on one line).
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "sort_steps.h"

namespace {

constexpr int valueCount = 150;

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

bool writeComparisons(const std::string& path, const StepRecord& bubble, const StepRecord& merge,
                      const StepRecord& quick) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    return false;
  }
  std::fprintf(file, "%lld %lld %lld\n", bubble.comparisons, merge.comparisons, quick.comparisons);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: sort-steps FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  const std::vector<int> values = shuffledValues();
  const StepRecord bubble = recordBubbleSort(values);
  const StepRecord merge = recordMergeSort(values);
  const StepRecord quick = recordQuickSort(values);
  const bool written =
      writeRows(folder + "/bubble.dat", bubble) && writeRows(folder + "/merge.dat", merge) &&
      writeRows(folder + "/quick.dat", quick) && writePivots(folder + "/quick_pivots.dat", quick) &&
      writeComparisons(folder + "/comparisons.dat", bubble, merge, quick);
  if (!written) {
    std::fprintf(stderr, "sort-steps: could not write the steps into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}

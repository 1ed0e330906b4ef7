// sort-steps: records every step of the race's sorts on one array, as the race's driver takes
// them, and writes them for draw.sh to plot, or for the race page's tests to compare with. Usage:
//   sort-steps FOLDER                    150 random values with seed 2026, the README's picture
//   sort-steps FOLDER KIND COUNT SEED    an input of the race page: KIND is one of the kinds that
//                                        take a size (random, nearly-sorted, reversed,
//                                        few-distinct, all-equal)
// Writes, for each sort, FOLDER/<key>.dat (bubble.dat, merge.dat, quick.dat: one line per step,
// the first the input, each the array's values separated by blanks) and, where its steps put
// elements in their final places, FOLDER/<key>_pivots.dat (for each such step, the position and
// the step's row); and FOLDER/comparisons.dat, swaps.dat and writes.dat (those of each sort, in
// the race's order, on one line). Every row is kept until the end, so COUNT is at most 2000.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "race_catalogue.h"
#include "race_inputs.h"
#include "sort_steps.h"

namespace {

// Bubble sort's rows of 2000 elements take 16 MB; ten times as many would take a hundred times
// that.
constexpr int largestRecorded = 2000;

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

// The positions the steps put in their final places, with each step's row; none where no step
// did, and then no file.
bool writePlaced(const std::string& path, const StepRecord& record) {
  bool anyPlaced = false;
  for (const int position : record.placed) {
    anyPlaced = anyPlaced || position >= 0;
  }
  if (!anyPlaced) {
    return true;
  }
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    return false;
  }
  for (std::size_t step = 0; step < record.placed.size(); ++step) {
    if (record.placed[step] >= 0) {
      std::fprintf(file, "%d %zu\n", record.placed[step], step + 1);
    }
  }
  return std::fclose(file) == 0;
}

// One count of every sort's record, in the race's order, on one line.
bool writeCounts(const std::string& path, long long StepCounts::*count,
                 const std::vector<StepRecord>& records) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    return false;
  }
  for (std::size_t sort = 0; sort < records.size(); ++sort) {
    std::fprintf(file, sort == 0 ? "%lld" : " %lld", records[sort].counts.*count);
  }
  std::fputc('\n', file);
  return std::fclose(file) == 0;
}

// The input the arguments after FOLDER name, or nothing (with a message) when they name none.
std::vector<int> namedInput(const char* name, const char* countText, const char* seedText) {
  const int kind = inputKindNamed(name);
  if (kind < 0 || !inputKinds[kind].sized) {
    std::fprintf(stderr, "sort-steps: no kind of input that takes a size is named %s\n", name);
    return {};
  }
  const long long count = std::strtoll(countText, nullptr, 10);
  const long long seed = std::strtoll(seedText, nullptr, 10);
  constexpr long long largestSeed = UINT32_MAX;
  if (count < 1 || count > largestRecorded || seed < 0 || seed > largestSeed) {
    std::fprintf(stderr, "sort-steps: COUNT must lie in 1..%d and SEED in 0..%lld\n",
                 largestRecorded, largestSeed);
    return {};
  }
  std::vector<int> values(static_cast<std::size_t>(count));
  makeInput(kind, static_cast<int>(count), static_cast<std::uint32_t>(seed), values.data());
  return values;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 5) {
    std::fputs("usage: sort-steps FOLDER [KIND COUNT SEED]\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  const std::vector<int> values =
      argc == 2 ? namedInput("random", "150", "2026") : namedInput(argv[2], argv[3], argv[4]);
  if (values.empty()) {
    return 2;
  }
  std::vector<StepRecord> records;
  bool written = true;
  for (const RaceSort& sort : raceSorts) {
    records.push_back(recordSort(sort, values));
    const std::string path = folder + "/" + sort.key;
    written = written && writeRows(path + ".dat", records.back()) &&
              writePlaced(path + "_pivots.dat", records.back());
  }
  written = written &&
            writeCounts(folder + "/comparisons.dat", &StepCounts::comparisons, records) &&
            writeCounts(folder + "/swaps.dat", &StepCounts::swaps, records) &&
            writeCounts(folder + "/writes.dat", &StepCounts::writes, records);
  if (!written) {
    std::fprintf(stderr, "sort-steps: could not write the steps into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "program_runner.h"

namespace {

constexpr const char* program = MERGE_SORT_PROGRAM;
constexpr const char* heading = "Merge Sort in C:\n";

constexpr int dataSetA[] = {
#include "data_set_a.inc"
};

std::vector<int> sortedDataSetA() {
  std::vector<int> values(std::begin(dataSetA), std::end(dataSetA));
  std::sort(values.begin(), values.end());
  return values;
}

TEST(DataSetA, HasTheFixedRowsAndStaysWithinItsBounds) {
  const std::vector<int> values(std::begin(dataSetA), std::end(dataSetA));
  ASSERT_EQ(values.size(), 10000U);
  EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 20),
            (std::vector<int>{59, 64, 2,  72, 6,  85, 61, 66, 44, 46,
                              13, 80, 11, 60, 10, 36, 47, 79, 71, 68}));
  EXPECT_EQ(std::vector<int>(values.end() - 10, values.end()),
            (std::vector<int>{51, 88, 77, 7, 43, 84, 43, 72, 86, 56}));
  std::map<int, int> occurrences;
  for (const int value : values) {
    ++occurrences[value];
  }
  EXPECT_EQ(occurrences.size(), 99U);
  for (const auto& [value, count] : occurrences) {
    EXPECT_TRUE(value >= 1 && value <= 99) << value;
    EXPECT_TRUE(count >= 82 && count <= 138) << value << " occurs " << count << " times";
  }
  EXPECT_FALSE(std::is_sorted(values.begin(), values.end()));
}

TEST(MergeSortProgram, PrintsTheHeadingThenDataSetASortedOnOneLine) {
  const ProgramRun run = runProgram(program);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output, heading + listingOf(sortedDataSetA()));
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1);
  EXPECT_TRUE(run.output.ends_with(" 99, ")) << run.output.substr(run.output.size() - 20);
}

TEST(MergeSortProgram, GivesIdenticalOutputOnASecondRun) {
  const ProgramRun first = runProgram(program);
  const ProgramRun second = runProgram(program);
  EXPECT_EQ(first.exitStatus, second.exitStatus);
  EXPECT_EQ(first.output, second.output);
}

TEST(MergeSortProgram, FailsWhenTheListingCannotBeWritten) {
  const ProgramRun run = runProgram(program, {}, "/dev/full");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.errors, "");
}

}  // namespace

/*
 * Runs the merge sort program and compares its exit status, output and error text with
 * expectations worked out here. The expected listing comes from the rows of data_set_a.inc, sorted
 * by std::sort rather than by the library's own sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "data_set_check.h"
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
  // 10000 values over 99 numbers average about 101 each, between the bounds 82 and 138.
  checkDataSet(std::vector<int>(std::begin(dataSetA), std::end(dataSetA)),
               {59, 64, 2, 72, 6, 85, 61, 66, 44, 46, 13, 80, 11, 60, 10, 36, 47, 79, 71, 68},
               {51, 88, 77, 7, 43, 84, 43, 72, 86, 56}, 82, 138);
}

TEST(MergeSortProgram, PrintsTheHeadingThenDataSetASortedOnOneLine) {
  const ProgramRun run = runProgram(program);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output, heading + listingOf(sortedDataSetA()));
  // The one newline is the heading's, so the listing ends without a line break.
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
  // Every write to /dev/full fails for lack of space, though buffered output may meet the error
  // only when flushed.
  const ProgramRun run = runProgram(program, {}, "/dev/full");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.errors, "");
}

}  // namespace

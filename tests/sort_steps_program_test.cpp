// sort-steps, as draw.sh and the browser tests run it: it records inputs up to its largest size and
// refuses a larger one, and its data files number their rows as the picture reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

namespace {

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::vector<long long> numbersOf(const std::string& line) {
  std::istringstream words(line);
  std::vector<long long> numbers;
  for (long long number = 0; words >> number;) {
    numbers.push_back(number);
  }
  return numbers;
}

TEST(SortStepsProgram, RecordsItsLargestSizeAndRefusesOneMore) {
  struct Size {
    const char* count;
    int exitStatus;
  };
  for (const Size size : {Size{"2000", 0}, Size{"2001", 2}, Size{"0", 2}}) {
    const ScratchDirectory folder;
    const ProgramRun run =
        runProgramWithArguments(SORT_STEPS_PROGRAM, {folder.path(), "random", size.count, "1"});
    EXPECT_EQ(run.exitStatus, size.exitStatus) << size.count << ": " << run.errors;
    if (size.exitStatus == 0) {
      // The input and a row for each of bubbleSort's 1999 passes, each of 2000 values.
      const std::vector<std::string> rows = linesOf(folder.path() + "/bubble.dat");
      ASSERT_EQ(rows.size(), 2000U);
      EXPECT_EQ(numbersOf(rows.back()).size(), 2000U);
    } else {
      EXPECT_NE(run.errors.find("COUNT must lie in 1..2000"), std::string::npos) << run.errors;
    }
  }
}

// Each split's line gives the pivot's final position and the row of quick.dat that it ends, rows
// counted from the input's, 0: the first split ends row 1, and so on, one for each.
TEST(SortStepsProgram, NumbersEachSplitByTheRowItEnds) {
  const ScratchDirectory folder;
  ASSERT_EQ(runProgramWithArguments(SORT_STEPS_PROGRAM, {folder.path()}).exitStatus, 0);
  const std::vector<std::string> rows = linesOf(folder.path() + "/quick.dat");
  const std::vector<std::string> pivots = linesOf(folder.path() + "/quick_pivots.dat");
  ASSERT_EQ(pivots.size() + 1, rows.size());
  for (std::size_t split = 0; split < pivots.size(); ++split) {
    const std::vector<long long> pivot = numbersOf(pivots[split]);
    ASSERT_EQ(pivot.size(), 2U);
    EXPECT_EQ(pivot[1], static_cast<long long>(split) + 1);
    // After its split the pivot stands in its sorted place: the value of the last row there.
    const auto at = static_cast<std::size_t>(pivot[0]);
    EXPECT_EQ(numbersOf(rows[split + 1])[at], numbersOf(rows.back())[at]) << "split " << split + 1;
  }
  // The counts, one line of three: bubbleSort's, mergeSort's and quickSort's.
  for (const char* counts : {"comparisons", "swaps", "writes"}) {
    const std::vector<std::string> lines = linesOf(folder.path() + "/" + counts + ".dat");
    ASSERT_EQ(lines.size(), 1U) << counts;
    EXPECT_EQ(numbersOf(lines[0]).size(), 3U) << counts;
  }
}

}  // namespace

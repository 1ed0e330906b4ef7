// End-to-end tests of the programs that sort a compiled-in data set: the data sets themselves, and
// the exact bytes and exit status of each program's run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "case_name.h"
#include "program_runner.h"

namespace {

constexpr int dataSetA[] = {
#include "data_set_a.inc"
};

constexpr int dataSetB[] = {
#include "data_set_b.inc"
};

struct CompiledInProgram {
  const char* name;
  const char* path;
  const char* heading;  // empty for a program that prints none
  std::vector<int> dataSet;
  std::vector<int> firstValues;
  std::vector<int> lastValues;
  int fewestOccurrences;  // of each value from 1 to 99
  int mostOccurrences;
};

const CompiledInProgram programs[] = {
    {"MergeSort",
     MERGE_SORT_PROGRAM,
     "Merge Sort in C:\n",
     {std::begin(dataSetA), std::end(dataSetA)},
     {59, 64, 2, 72, 6, 85, 61, 66, 44, 46, 13, 80, 11, 60, 10, 36, 47, 79, 71, 68},
     {51, 88, 77, 7, 43, 84, 43, 72, 86, 56},
     82,
     138},
    {"QuickSort",
     QUICK_SORT_PROGRAM,
     "",
     {std::begin(dataSetB), std::end(dataSetB)},
     {43, 60, 36, 89, 80, 45, 78, 52, 81, 19, 71, 23, 1, 37, 89, 20, 64, 62, 55, 25},
     {54, 75, 56, 70, 5, 57, 52, 62, 20, 85},
     73,
     122},
};

void PrintTo(const CompiledInProgram& program, std::ostream* out) {
  *out << program.name;
}

// What a complete run prints: the heading, then the data set sorted, as a listing.
std::string expectedOutputOf(const CompiledInProgram& program) {
  std::vector<int> sorted = program.dataSet;
  std::sort(sorted.begin(), sorted.end());
  return program.heading + listingOf(sorted);
}

class CompiledInProgramTest : public ::testing::TestWithParam<CompiledInProgram> {
 protected:
  [[nodiscard]] static std::string expectedOutput() {
    return expectedOutputOf(GetParam());
  }
};

TEST_P(CompiledInProgramTest, DataSetHasItsFixedRowsAndStaysWithinItsBounds) {
  const std::vector<int>& values = GetParam().dataSet;
  ASSERT_EQ(values.size(), 10000U);
  const std::vector<int>& first = GetParam().firstValues;
  const std::vector<int>& last = GetParam().lastValues;
  EXPECT_TRUE(std::equal(first.begin(), first.end(), values.begin()));
  EXPECT_TRUE(std::equal(last.begin(), last.end(), values.end() - std::ssize(last)));
  std::map<int, int> occurrences;
  for (const int value : values) {
    ++occurrences[value];
  }
  EXPECT_EQ(occurrences.size(), 99U);
  for (const auto& [value, count] : occurrences) {
    EXPECT_TRUE(value >= 1 && value <= 99) << value;
    EXPECT_TRUE(count >= GetParam().fewestOccurrences && count <= GetParam().mostOccurrences)
        << value << " occurs " << count << " times";
  }
  EXPECT_FALSE(std::is_sorted(values.begin(), values.end()));
}

TEST_P(CompiledInProgramTest, PrintsItsHeadingThenItsDataSetSortedOnOneLine) {
  const ProgramRun run = runProgram(GetParam().path);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output, expectedOutput());
  EXPECT_TRUE(run.output.starts_with(GetParam().heading + std::string("1, ")));
  EXPECT_TRUE(run.output.ends_with(" 99, ")) << run.output.substr(run.output.size() - 20);
}

TEST_P(CompiledInProgramTest, GivesIdenticalOutputOnASecondRun) {
  const ProgramRun first = runProgram(GetParam().path);
  const ProgramRun second = runProgram(GetParam().path);
  EXPECT_EQ(first.exitStatus, second.exitStatus);
  EXPECT_EQ(first.output, second.output);
}

INSTANTIATE_TEST_SUITE_P(Programs, CompiledInProgramTest, ::testing::ValuesIn(programs),
                         NameOfCase());

using ProgramAndFault = std::tuple<CompiledInProgram, OutputFault>;

class ListingFaultTest : public ::testing::TestWithParam<ProgramAndFault> {};

// Each fault is a listing that did not arrive whole, which the program must report.
TEST_P(ListingFaultTest, FailsWhenTheListingCannotBeWritten) {
  const auto& [program, fault] = GetParam();
  if (const char* reason = whyFaultCannotBeInjected(fault)) {
    GTEST_SKIP() << reason;
  }
  const std::size_t outputSize = expectedOutputOf(program).size();
  const ProgramRun run = runProgram(program.path, {}, {}, fault, outputSize);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errors, std::filesystem::path(program.path).filename().string() +
                            ": could not write the listing to standard output\n");
  if (fault == OutputFault::LastWriteFails) {
    EXPECT_EQ(run.output.size(), outputSize - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ListingFaultTest,
                         ::testing::Combine(::testing::ValuesIn(programs),
                                            ::testing::ValuesIn(listingFaults)),
                         [](const ::testing::TestParamInfo<ProgramAndFault>& testInfo) {
                           return std::string(std::get<CompiledInProgram>(testInfo.param).name) +
                                  "_" + nameOf(std::get<OutputFault>(testInfo.param));
                         });

}  // namespace

// End-to-end tests of bubble-sort, which reads numbers.txt from its working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "program_runner.h"

namespace {

constexpr const char* program = BUBBLE_SORT_PROGRAM;
constexpr const char* heading = "Bubble Sort in C:\n";
constexpr const char* cannotOpen = "Can't open file.\n";

std::string repeated(const std::string& item, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += item;
  }
  return text;
}

enum class NumbersFile { Missing, Directory, WithContent };

struct FolderCase {
  const char* name;
  NumbersFile numbersFile;
  std::string content;
  int exitStatus;
  std::string output;
};

void PrintTo(const FolderCase& folderCase, std::ostream* out) {
  *out << folderCase.name;
}

class BubbleSortFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(BubbleSortFolderTest, PrintsExactly) {
  const ScratchDirectory folder;
  if (GetParam().numbersFile == NumbersFile::Directory) {
    std::filesystem::create_directory(folder.path() + "/numbers.txt");
  } else if (GetParam().numbersFile == NumbersFile::WithContent) {
    folder.writeFile("numbers.txt", GetParam().content);
  }
  const ProgramRun run = runProgram(program, folder.path());
  EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
  EXPECT_EQ(run.output, GetParam().output);
  EXPECT_EQ(run.errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BubbleSortFolderTest,
    ::testing::Values(
        FolderCase{"MissingFile", NumbersFile::Missing, "", 1, cannotOpen},
        FolderCase{"DirectoryInsteadOfFile", NumbersFile::Directory, "", 1, cannotOpen},
        FolderCase{"SevenOneFour", NumbersFile::WithContent, "7\n1\n4\n", 0,
                   heading + std::string("1, ") + repeated("4, ", 9998) + "7, "},
        FolderCase{"EmptyFile", NumbersFile::WithContent, "", 0, heading + repeated("0, ", 10000)},
        FolderCase{"NegativesInSignedOrder", NumbersFile::WithContent, "3, -1, -2147483648, 0", 0,
                   heading + std::string("-2147483648, -1, ") + repeated("0, ", 9997) + "3, "}),
    NameOfCase());

TEST(BubbleSortProgram, GivesTheListingOfQuickSortBackByteForByte) {
  const ProgramRun quickSort = runProgram(QUICK_SORT_PROGRAM);
  ASSERT_EQ(quickSort.exitStatus, 0);
  const ScratchDirectory folder;
  folder.writeFile("numbers.txt", quickSort.output);
  const ProgramRun run = runProgram(program, folder.path());
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, heading + quickSort.output);
}

TEST(BubbleSortProgram, SortsTheSampleNumbersFile) {
  std::ifstream sample(SAMPLE_NUMBERS_FILE);
  const std::string content{std::istreambuf_iterator<char>(sample),
                            std::istreambuf_iterator<char>()};
  std::vector<int> numbers;
  std::istringstream items(content);
  for (int number = 0; items >> number; items.ignore(1)) {
    numbers.push_back(number);
  }
  ASSERT_EQ(numbers.size(), 10000U);
  ASSERT_FALSE(std::is_sorted(numbers.begin(), numbers.end()));
  ASSERT_LT(*std::min_element(numbers.begin(), numbers.end()), 0);
  std::sort(numbers.begin(), numbers.end());

  const ScratchDirectory folder;
  folder.writeFile("numbers.txt", content);
  const ProgramRun run = runProgram(program, folder.path());
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, heading + listingOf(numbers));
}

class BubbleSortListingFaultTest : public ::testing::TestWithParam<OutputFault> {};

// As for the other programs: each fault is a listing that did not arrive whole.
TEST_P(BubbleSortListingFaultTest, FailsWhenTheListingCannotBeWritten) {
  if (const char* reason = whyFaultCannotBeInjected(GetParam())) {
    GTEST_SKIP() << reason;
  }
  const ScratchDirectory folder;
  folder.writeFile("numbers.txt", "3, 2, 1, ");
  const std::size_t outputSize = (heading + std::string("1, 2, ") + repeated("3, ", 9998)).size();
  const ProgramRun run = runProgram(program, folder.path(), {}, GetParam(), outputSize);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errors, "bubble-sort: could not write the listing to standard output\n");
  if (GetParam() == OutputFault::LastWriteFails) {
    EXPECT_EQ(run.output.size(), outputSize - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, BubbleSortListingFaultTest, ::testing::ValuesIn(listingFaults),
                         [](const ::testing::TestParamInfo<OutputFault>& testInfo) {
                           return std::string(nameOf(testInfo.param));
                         });

}  // namespace

// The reading of numbers files, slot by slot, against what bubble-sort's scanning pattern gives,
// on files of every shape that the rules name.
#include "numbers_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "program_runner.h"

namespace {

constexpr int slotCount = 10000;

// One file's text and what reading it must give. The length of leadingSlots is an expectation too:
// it is the count of numbers read, so the repeats that fill later slots must not be listed in it.
struct NumbersFileCase {
  const char* name;
  std::string content;
  // The first slots; every later slot repeats the last of them (or holds 0 if there are none).
  std::vector<int> leadingSlots;
};

// GoogleTest calls this to print a parameter, which keeps the longest cases, of 10000 numbers and
// more, out of its messages.
void PrintTo(const NumbersFileCase& numbersFileCase, std::ostream* out) {
  *out << numbersFileCase.name;
}

// Pads the list to slotCount with its last number: {7, 1, 4} becomes 7, 1, 4 and then 9997 more
// fours. A list that already has slotCount numbers stays as it is.
std::vector<int> allSlots(std::vector<int> leadingSlots) {
  const int rest = leadingSlots.empty() ? 0 : leadingSlots.back();
  leadingSlots.resize(slotCount, rest);
  return leadingSlots;
}

// The count numbers first, first + 1, ...
std::vector<int> counting(int first, int count) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

// A numbers file holding numbers one per line.
std::string onePerLine(const std::vector<int>& numbers) {
  std::string content;
  for (const int number : numbers) {
    // The last number gets a line feed as well, so such a file never ends directly on a digit.
    content += std::to_string(number) + "\n";
  }
  return content;
}

// A file holding content, opened for reading, closed when it goes.
class NumbersFile {
 public:
  explicit NumbersFile(const std::string& content) {
    folder_.writeFile("numbers.txt", content);
    // A failed open leaves file_ null, and each test asserts on get() before it reads.
    file_ = std::fopen((folder_.path() + "/numbers.txt").c_str(), "r");
  }
  // A copy would close the same stream a second time in its destructor.
  NumbersFile(const NumbersFile&) = delete;
  NumbersFile& operator=(const NumbersFile&) = delete;
  // The body runs before the members are destroyed, so the stream is closed while folder_ still
  // exists.
  ~NumbersFile() {
    if (file_ != nullptr) {
      std::fclose(file_);
    }
  }
  [[nodiscard]] std::FILE* get() const {
    return file_;
  }

 private:
  ScratchDirectory folder_;
  std::FILE* file_ = nullptr;
};

class NumbersFileTest : public ::testing::TestWithParam<NumbersFileCase> {};

TEST_P(NumbersFileTest, FillsEverySlot) {
  const NumbersFile file(GetParam().content);
  ASSERT_NE(file.get(), nullptr);
  // The fill of -1 makes a slot that was never written stand out where 0 or a repeated number is
  // expected.
  std::vector<int> slots(slotCount, -1);
  int numbersRead = -1;
  EXPECT_TRUE(readNumbers(file.get(), slots.data(), slotCount, &numbersRead));
  EXPECT_EQ(slots, allSlots(GetParam().leadingSlots));
  // Counts the numbers found in the text, not the slots filled: for "1,,2, 3" it is 1, though all
  // 10000 slots hold 1.
  EXPECT_EQ(numbersRead, static_cast<int>(GetParam().leadingSlots.size()));
}

// Read as values, the same file gives the same numbers, and only those.
TEST_P(NumbersFileTest, ReadsTheSameNumbersAsValues) {
  const NumbersFile file(GetParam().content);
  ASSERT_NE(file.get(), nullptr);
  std::vector<int> values(slotCount, -1);
  bool readToTheEnd = false;
  const int read = readValues(file.get(), values.data(), slotCount, readToTheEnd);
  // Cut to the count returned, since readValues does not repeat the last number into the remaining
  // places. The flag readToTheEnd is judged in a test of its own below.
  values.resize(static_cast<std::size_t>(read));
  EXPECT_EQ(values, GetParam().leadingSlots);
}

// One character after a number is taken as its separator, whatever it is, and white space before
// the next number is skipped. So "1-2" gives 1 and 2, the minus being used up as the separator,
// while "1 ,2, 3" stops after 1: the blank is the separator and the comma begins no number. A
// number out of range is clamped and reading goes on, as the final 3 of OutOfRangeSaturates shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumbersFileTest,
    ::testing::Values(
        NumbersFileCase{"ListingFormat", "5, -3, 12, ", {5, -3, 12}},
        NumbersFileCase{"OnePerLine", "5\n-3\n12\n", {5, -3, 12}},
        NumbersFileCase{"OnePerLineCrLf", "5\r\n-3\r\n12\r\n", {5, -3, 12}},
        NumbersFileCase{"CommaAlone", "5,-3,12", {5, -3, 12}},
        NumbersFileCase{"SingleBlank", "5 -3 12", {5, -3, 12}},
        NumbersFileCase{"WhiteSpaceRuns", "1,\t\t 2\n\n\v\f 3", {1, 2, 3}},
        NumbersFileCase{"LastNumberAtEndOfFile", "5, 6", {5, 6}},
        NumbersFileCase{"SevenOneFour", "7\n1\n4\n", {7, 1, 4}},
        NumbersFileCase{"TwoCommasInARow", "1,,2, 3", {1}},
        NumbersFileCase{"BlankBeforeComma", "1 ,2, 3", {1}},
        NumbersFileCase{"LetterAsSeparator", "1a2b3", {1, 2, 3}},
        NumbersFileCase{"MinusAsSeparator", "1-2", {1, 2}},
        NumbersFileCase{"LeadingPlusAndZeros", "+5, 007, -0012, +0, -0", {5, 7, -12, 0, 0}},
        NumbersFileCase{"Extremes", "-2147483648, 2147483647", {INT_MIN, INT_MAX}},
        NumbersFileCase{"OutOfRangeSaturates",
                        "2147483648, -2147483649, 99999999999999999999999, -99999999999999999, 3",
                        {INT_MAX, INT_MIN, INT_MAX, INT_MIN, 3}},
        NumbersFileCase{"SignWithoutDigits", "1, -, 2", {1}},
        NumbersFileCase{"BlankBeforeANumber", "1, 2", {1, 2}},
        NumbersFileCase{"TabBeforeANumber", "1,\t2", {1, 2}},
        NumbersFileCase{"LineFeedBeforeANumber", "1,\n2", {1, 2}},
        NumbersFileCase{"VerticalTabBeforeANumber", "1,\v2", {1, 2}},
        NumbersFileCase{"FormFeedBeforeANumber", "1,\f2", {1, 2}},
        NumbersFileCase{"CarriageReturnBeforeANumber", "1,\r2", {1, 2}},
        NumbersFileCase{"TwoMinusSigns", "1, --5, 2", {1}},
        NumbersFileCase{"PlusThenMinus", "1, +-5, 2", {1}},
        NumbersFileCase{"TwoSignsFirst", "-+5, 2", {}},
        NumbersFileCase{"SignThenBlank", "1, - 5, 2", {1}}, NumbersFileCase{"EmptyFile", "", {}},
        NumbersFileCase{"OnlyWhiteSpace", " \n\t\r\n", {}},
        NumbersFileCase{"LeadingText", "abc 1, 2", {}},
        NumbersFileCase{"Exactly10000", onePerLine(counting(-5000, slotCount)),
                        counting(-5000, slotCount)},
        NumbersFileCase{"MoreThan10000", onePerLine(counting(1, slotCount + 5)),
                        counting(1, slotCount)}),
    NameOfCase());

// Whether reading values stopped at the end of the text, or before something else: text that is no
// number, or more numbers than there is room for.
TEST(NumbersFileTest, SaysWhetherValuesWereReadToTheEnd) {
  struct Case {
    const char* content;
    int capacity;
    int read;
    bool readToTheEnd;
  };
  // White space left after the last separator still counts as the end, as in "7, 1, 4, \n". A full
  // buffer does not settle the flag: with room for three, "1 2 3" is read to the end, but "1 2 3
  // 4" leaves the 4 behind.
  for (const Case& each :
       {Case{"", 5, 0, true}, Case{" \n\t", 5, 0, true}, Case{"7, 1, 4, \n", 5, 3, true},
        Case{"7, 1, x", 5, 2, false}, Case{"7 ,1", 5, 1, false}, Case{"7, -", 5, 1, false},
        Case{"1 2 3", 3, 3, true}, Case{"1 2 3 4", 3, 3, false}}) {
    const NumbersFile file(each.content);
    ASSERT_NE(file.get(), nullptr);
    std::vector<int> values(static_cast<std::size_t>(each.capacity));
    // Starts as the opposite of the expected answer, so a call that never sets the flag fails in
    // every case.
    bool readToTheEnd = !each.readToTheEnd;
    EXPECT_EQ(readValues(file.get(), values.data(), each.capacity, readToTheEnd), each.read)
        << each.content;
    EXPECT_EQ(readToTheEnd, each.readToTheEnd) << each.content;
  }
}

TEST(NumbersFileTest, FailsOnAFileThatCannotBeRead) {
  const ScratchDirectory folder;
  // On Linux a directory opens for reading but each read from it fails, which gives a valid stream
  // with a read error.
  std::FILE* directory = std::fopen(folder.path().c_str(), "r");
  ASSERT_NE(directory, nullptr);
  std::vector<int> slots(slotCount);
  // A read error must be told apart from an empty file, which also yields no number but for which
  // readNumbers returns true.
  EXPECT_FALSE(readNumbers(directory, slots.data(), slotCount));
  std::fclose(directory);
}

}  // namespace

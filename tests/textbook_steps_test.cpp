// Holds every step of the library's sorts to its textbook form: after each call of bubbleUp, merge
// and split, and of every form of them that this target builds, the array, and split's result,
// must be exactly what the one-element-at-a-time forms leave. A form this processor cannot run is
// skipped, with the instruction set it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "bubble_sort.h"
#include "case_name.h"
#include "merge_sort.h"
#include "quick_sort.h"
#include "random_values.h"
#include "sort_forms.h"
#include "textbook_bubble_up.h"
#include "textbook_merge.h"
#include "textbook_split.h"

#if __has_include(<sys/mman.h>) && __has_include(<unistd.h>)
#include <sys/mman.h>
#include <unistd.h>
#define HAS_PROTECTED_PAGES 1
#endif

namespace {

// The kinds of values the steps are held to, each made from a seed.
struct ValueKind {
  const char* name;
  std::vector<int> (*make)(int count, unsigned seed);
};

std::vector<int> extremes(int count, unsigned seed) {
  constexpr int choices[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
  std::vector<int> values = randomValues(count, 0, std::size(choices) - 1, seed);
  for (int& value : values) {
    value = choices[value];
  }
  return values;
}

const ValueKind valueKinds[] = {
    {"FewDistinct", [](int count, unsigned seed) { return randomValues(count, 1, 4, seed); }},
    {"OneTo99", [](int count, unsigned seed) { return randomValues(count, 1, 99, seed); }},
    {"WholeRange",
     [](int count, unsigned seed) { return randomValues(count, INT_MIN, INT_MAX, seed); }},
    {"Extremes", extremes},
    {"AllEqual",
     [](int count, unsigned) { return std::vector<int>(static_cast<std::size_t>(count), 7); }},
};

enum class Routine { BubbleUp, Merge, Split };

// One form of a step, held to the step's textbook form. Each is applied to array[low..high];
// merge takes the runs low..mid and mid+1..high, which the test sorts first. Returns split's
// index, else 0.
struct Step {
  std::string name;
  Routine routine;
  std::function<int(int* array, int low, int mid, int high)> fast;
  InstructionSet needs;
};

int textbookStep(Routine routine, int* array, int low, int mid, int high) {
  switch (routine) {
    case Routine::BubbleUp:
      textbookBubbleUp(array, low, high);
      return 0;
    case Routine::Merge:
      textbookMerge(array, low, mid, mid + 1, high);
      return 0;
    case Routine::Split:
      return textbookSplit(array, low, high);
  }
  return 0;
}

std::function<int(int*, int, int, int)> asStep(BubbleUpPass pass) {
  return [pass](int* array, int low, int, int high) { return pass(array, low, high), 0; };
}

std::function<int(int*, int, int, int)> asStep(MergeRoutine mergeForm) {
  return [mergeForm](int* array, int low, int mid, int high) {
    return mergeForm(array, low, mid, mid + 1, high), 0;
  };
}

std::function<int(int*, int, int, int)> asStep(SplitRoutine splitForm) {
  return [splitForm](int* array, int low, int, int high) { return splitForm(array, low, high); };
}

// The routines the sorts call, and every form of each built for this target.
std::vector<Step> steps() {
  std::vector<Step> all = {{"BubbleUp", Routine::BubbleUp, asStep(bubbleUp), anyProcessor}};
  for (const auto& form : bubbleUpForms()) {
    all.push_back(
        {std::string("BubbleUp") + form.name, Routine::BubbleUp, asStep(form.routine), form.needs});
  }
  all.push_back({"Merge", Routine::Merge, asStep(merge), anyProcessor});
  for (const auto& form : mergeForms()) {
    all.push_back(
        {std::string("Merge") + form.name, Routine::Merge, asStep(form.routine), form.needs});
  }
  all.push_back({"Split", Routine::Split, asStep(split), anyProcessor});
  for (const auto& form : splitForms()) {
    all.push_back(
        {std::string("Split") + form.name, Routine::Split, asStep(form.routine), form.needs});
  }
  return all;
}

void sortBothRuns(int* array, int low, int mid, int high) {
  std::sort(array + low, array + mid + 1);
  std::sort(array + mid + 1, array + high + 1);
}

// Applies both forms of step to copies of values and expects the same array and result. The
// fast form works on a copy in `place`, room for values.size() ints, where one is given.
void expectSameStep(const Step& step, const std::vector<int>& values, int low, int mid, int high,
                    int* place = nullptr) {
  std::vector<int> fast = values;
  if (step.routine == Routine::Merge) {
    sortBothRuns(fast.data(), low, mid, high);
  }
  std::vector<int> textbook = fast;
  int* fastArray = fast.data();
  if (place != nullptr) {
    std::copy(fast.begin(), fast.end(), place);
    fastArray = place;
  }
  const int fastResult = step.fast(fastArray, low, mid, high);
  fast.assign(fastArray, fastArray + fast.size());
  const int textbookResult = textbookStep(step.routine, textbook.data(), low, mid, high);
  ASSERT_EQ(fast, textbook) << "range " << low << ".." << high << ", mid " << mid;
  ASSERT_EQ(fastResult, textbookResult) << "range " << low << ".." << high << ", mid " << mid;
}

// Applies step to values[low..high] at every mid it takes (one, when it takes none); merge's
// mids run from low - 1 to high, so that either run may be empty.
void expectSameStepAtEveryMid(const Step& step, const std::vector<int>& values, int low, int high,
                              int* place = nullptr) {
  if (step.routine == Routine::Split && low >= high) {
    return;
  }
  const bool merges = step.routine == Routine::Merge;
  for (int mid = merges ? low - 1 : low; mid <= (merges ? high : low); ++mid) {
    expectSameStep(step, values, low, mid, high, place);
  }
}

using StepAndValues = std::tuple<Step, ValueKind>;

void PrintTo(const StepAndValues& stepAndValues, std::ostream* out) {
  *out << std::get<Step>(stepAndValues).name << " on " << std::get<ValueKind>(stepAndValues).name;
}

// Skips the test where the processor does not run the step's form.
class StepFormTest : public ::testing::TestWithParam<StepAndValues> {
 protected:
  void SetUp() override {
    if (!step().needs.runsHere()) {
      GTEST_SKIP() << "this processor does not run " << step().needs.name;
    }
  }
  [[nodiscard]] static const Step& step() {
    return std::get<Step>(GetParam());
  }
  [[nodiscard]] static std::vector<int> values(int count, unsigned seed) {
    return std::get<ValueKind>(GetParam()).make(count, seed);
  }
};

using TextbookStepTest = StepFormTest;

constexpr int largestSmallRange = 70;
constexpr int fullSize = 10000;

// Every block and tail length of the vector code, at every offset from the array's start.
TEST_P(TextbookStepTest, SameOnEveryRangeOfUpTo70Elements) {
  const std::vector<int> array = values(largestSmallRange + 1, 70);
  for (int low = 0; low <= largestSmallRange; ++low) {
    for (int high = 0; high <= largestSmallRange; ++high) {
      expectSameStepAtEveryMid(step(), array, low, high);
    }
  }
}

// A buffer that ends where the range ends and starts where it starts, so that the sanitizer build
// catches a read on either side of the range.
TEST_P(TextbookStepTest, SameInABufferOfTheRangesOwnSize) {
  for (int size = 0; size <= largestSmallRange; ++size) {
    expectSameStepAtEveryMid(step(), values(size, static_cast<unsigned>(size)), 0, size - 1);
  }
}

#if defined(HAS_PROTECTED_PAGES)
// Room for count ints that ends where a page begins that may not be touched, or that begins where
// such a page ends, so that a read or write just outside them stops the test in any build.
class GuardedInts {
 public:
  GuardedInts(std::size_t count, bool guardAfter) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t dataPages = (count * sizeof(int) + page - 1) / page + 1;
    length_ = (dataPages + 2) * page;
    memory_ = static_cast<char*>(
        mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (memory_ == MAP_FAILED) {
      memory_ = nullptr;
      return;
    }
    mprotect(memory_, page, PROT_NONE);
    mprotect(memory_ + (dataPages + 1) * page, page, PROT_NONE);
    char* const first =
        guardAfter ? memory_ + (dataPages + 1) * page - count * sizeof(int) : memory_ + page;
    data_ = reinterpret_cast<int*>(first);
  }
  GuardedInts(const GuardedInts&) = delete;
  GuardedInts& operator=(const GuardedInts&) = delete;
  ~GuardedInts() {
    if (memory_ != nullptr) {
      munmap(memory_, length_);
    }
  }
  [[nodiscard]] int* data() const {
    return data_;
  }

 private:
  char* memory_ = nullptr;
  std::size_t length_ = 0;
  int* data_ = nullptr;
};
#endif

// The same against a protected page after the range and before it, so that the optimised build
// too catches a read or write outside it.
TEST_P(TextbookStepTest, SameInABufferAgainstAProtectedPage) {
#if defined(HAS_PROTECTED_PAGES)
  for (const bool guardAfter : {true, false}) {
    for (int size = 0; size <= largestSmallRange; ++size) {
      const GuardedInts buffer(static_cast<std::size_t>(size), guardAfter);
      ASSERT_NE(buffer.data(), nullptr) << "mmap failed";
      expectSameStepAtEveryMid(step(), values(size, static_cast<unsigned>(size)), 0, size - 1,
                               buffer.data());
    }
  }
#else
  GTEST_SKIP() << "this platform has no mmap and mprotect to protect a page with";
#endif
}

TEST_P(TextbookStepTest, SameOnRandomRangesOf10000Elements) {
  const std::vector<int> array = values(fullSize, fullSize);
  std::mt19937 generator(42);
  std::uniform_int_distribution<int> indexOf(0, fullSize - 1);
  for (int trial = 0; trial < 100; ++trial) {
    const int first = indexOf(generator);
    const int second = indexOf(generator);
    const int low = std::min(first, second);
    const int high = std::max(first, second);
    if (low == high) {
      continue;
    }
    const int mid = step().routine == Routine::Merge
                        ? std::uniform_int_distribution<int>(low, high - 1)(generator)
                        : low;
    expectSameStep(step(), array, low, mid, high);
  }
  expectSameStep(step(), array, 0, (fullSize - 1) / 2, fullSize - 1);
}

std::string nameOfStepAndValues(const ::testing::TestParamInfo<StepAndValues>& testInfo) {
  return std::string(std::get<Step>(testInfo.param).name) + "_" +
         std::get<ValueKind>(testInfo.param).name;
}

INSTANTIATE_TEST_SUITE_P(Steps, TextbookStepTest,
                         ::testing::Combine(::testing::ValuesIn(steps()),
                                            ::testing::ValuesIn(valueKinds)),
                         nameOfStepAndValues);

std::vector<int> sortedCopy(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

// Follows bubbleSort's passes, passing fast and textbook in step.
void expectSamePasses(const Step& step, std::vector<int>& fast, std::vector<int>& textbook) {
  for (int low = 0; low < fullSize - 1; ++low) {
    step.fast(fast.data(), low, low, fullSize - 1);
    textbookBubbleUp(textbook.data(), low, fullSize - 1);
    ASSERT_EQ(fast, textbook) << "after pass " << low;
  }
}

// Follows mergeSort's recursion, merging fast and textbook in step.
void expectSameMerges(const Step& step, std::vector<int>& fast, std::vector<int>& textbook, int low,
                      int high) {
  if (low >= high) {
    return;
  }
  const int mid = (low + high) / 2;
  expectSameMerges(step, fast, textbook, low, mid);
  expectSameMerges(step, fast, textbook, mid + 1, high);
  step.fast(fast.data(), low, mid, high);
  textbookMerge(textbook.data(), low, mid, mid + 1, high);
  ASSERT_EQ(fast, textbook) << "after the merge of " << low << ".." << high;
}

// Follows quickSort's recursion, splitting fast and textbook in step.
void expectSameSplits(const Step& step, std::vector<int>& fast, std::vector<int>& textbook, int low,
                      int high) {
  while (low < high) {
    const int pivotIndex = step.fast(fast.data(), low, low, high);
    ASSERT_EQ(pivotIndex, textbookSplit(textbook.data(), low, high));
    ASSERT_EQ(fast, textbook) << "after the split of " << low << ".." << high;
    expectSameSplits(step, fast, textbook, low, pivotIndex - 1);
    low = pivotIndex + 1;
  }
}

// The whole sorts of 10000 elements, followed step by step: each pass, merge or split in the
// step's form is compared with its textbook form on the array as the sort has left it so far,
// and the steps end where the library's own sort ends: in the values in ascending order.
using TextbookSortTest = StepFormTest;

TEST_P(TextbookSortTest, EveryStepOfAWholeSort) {
  const std::vector<int> unsorted = values(fullSize, 1);
  std::vector<int> fast = unsorted;
  std::vector<int> textbook = unsorted;
  std::vector<int> sorted = unsorted;
  switch (step().routine) {
    case Routine::BubbleUp:
      expectSamePasses(step(), fast, textbook);
      bubbleSort(sorted.data(), fullSize - 1);
      break;
    case Routine::Merge:
      expectSameMerges(step(), fast, textbook, 0, fullSize - 1);
      mergeSort(sorted.data(), 0, fullSize - 1);
      break;
    case Routine::Split:
      expectSameSplits(step(), fast, textbook, 0, fullSize - 1);
      quickSort(sorted.data(), 0, fullSize - 1);
      break;
  }
  EXPECT_EQ(sorted, fast);
  EXPECT_EQ(sorted, sortedCopy(unsorted));
}

// Every form leaves the same array, so only this tells whether each routine calls the form it
// should on this processor.
TEST(Dispatch, EachRoutineCallsTheFastestFormThisProcessorRuns) {
  EXPECT_EQ(chosenBubbleUp(), expectedBubbleUp());
  EXPECT_EQ(chosenSplit(), expectedSplit());
  EXPECT_EQ(chosenMerge(), expectedMerge());
}

INSTANTIATE_TEST_SUITE_P(Sorts, TextbookSortTest,
                         ::testing::Combine(::testing::ValuesIn(steps()),
                                            ::testing::ValuesIn(valueKinds)),
                         nameOfStepAndValues);

}  // namespace

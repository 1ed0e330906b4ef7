// Holds every step of the library's sorts to its textbook form: after each call of bubbleUp (and
// its scalar fallback), merge and split, the array, and split's result, must be exactly what the
// one-element-at-a-time forms leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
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
#include "textbook_forms.h"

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

// One step in its fast and its textbook form. Each is applied to array[low..high]; merge takes
// the runs low..mid and mid+1..high, which prepare sorts first. Returns split's index, else 0.
struct Step {
  const char* name;
  int (*fast)(int* array, int low, int mid, int high);
  int (*textbook)(int* array, int low, int mid, int high);
  bool needsTwoElements;  // called only on ranges with low < high
  bool takesMid;
  void (*prepare)(int* array, int low, int mid, int high);
};

void leaveAsItIs(int* /*array*/, int /*low*/, int /*mid*/, int /*high*/) {}

void sortBothRuns(int* array, int low, int mid, int high) {
  std::sort(array + low, array + mid + 1);
  std::sort(array + mid + 1, array + high + 1);
}

const Step steps[] = {
    {"BubbleUp", [](int* array, int low, int, int high) { return bubbleUp(array, low, high), 0; },
     [](int* array, int low, int, int high) { return textbookBubbleUp(array, low, high), 0; },
     false, false, leaveAsItIs},
    {"BubbleUpScalar",
     [](int* array, int low, int, int high) { return bubbleUpScalar(array, low, high), 0; },
     [](int* array, int low, int, int high) { return textbookBubbleUp(array, low, high), 0; },
     false, false, leaveAsItIs},
    {"Merge",
     [](int* array, int low, int mid, int high) {
       return merge(array, low, mid, mid + 1, high), 0;
     },
     [](int* array, int low, int mid, int high) { return textbookMerge(array, low, mid, high), 0; },
     true, true, sortBothRuns},
    {"Split", [](int* array, int low, int, int high) { return split(array, low, high); },
     [](int* array, int low, int, int high) { return textbookSplit(array, low, high); }, true,
     false, leaveAsItIs},
};

// Applies both forms of step to copies of values and expects the same array and result.
void expectSameStep(const Step& step, const std::vector<int>& values, int low, int mid, int high) {
  std::vector<int> fast = values;
  step.prepare(fast.data(), low, mid, high);
  std::vector<int> textbook = fast;
  const int fastResult = step.fast(fast.data(), low, mid, high);
  const int textbookResult = step.textbook(textbook.data(), low, mid, high);
  ASSERT_EQ(fast, textbook) << "range " << low << ".." << high << ", mid " << mid;
  ASSERT_EQ(fastResult, textbookResult) << "range " << low << ".." << high << ", mid " << mid;
}

// Applies step to values[low..high] at every mid it takes (one, when it takes none).
void expectSameStepAtEveryMid(const Step& step, const std::vector<int>& values, int low, int high) {
  if (step.needsTwoElements && low >= high) {
    return;
  }
  const int lastMid = step.takesMid ? high - 1 : low;
  for (int mid = low; mid <= lastMid; ++mid) {
    expectSameStep(step, values, low, mid, high);
  }
}

using StepAndValues = std::tuple<Step, ValueKind>;

void PrintTo(const StepAndValues& stepAndValues, std::ostream* out) {
  *out << std::get<Step>(stepAndValues).name << " on " << std::get<ValueKind>(stepAndValues).name;
}

class TextbookStepTest : public ::testing::TestWithParam<StepAndValues> {
 protected:
  [[nodiscard]] static const Step& step() {
    return std::get<Step>(GetParam());
  }
  [[nodiscard]] static std::vector<int> values(int count, unsigned seed) {
    return std::get<ValueKind>(GetParam()).make(count, seed);
  }
};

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
    const int mid =
        step().takesMid ? std::uniform_int_distribution<int>(low, high - 1)(generator) : low;
    expectSameStep(step(), array, low, mid, high);
  }
  expectSameStep(step(), array, 0, (fullSize - 1) / 2, fullSize - 1);
}

std::string nameOfStepAndValues(const ::testing::TestParamInfo<StepAndValues>& testInfo) {
  return std::string(std::get<Step>(testInfo.param).name) + "_" +
         std::get<ValueKind>(testInfo.param).name;
}

INSTANTIATE_TEST_SUITE_P(Steps, TextbookStepTest,
                         ::testing::Combine(::testing::ValuesIn(steps),
                                            ::testing::ValuesIn(valueKinds)),
                         nameOfStepAndValues);

std::vector<int> sortedCopy(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

// The whole sorts of 10000 elements, followed step by step: each pass, merge and split is
// compared with its textbook form on the array as the sort has left it so far.
class TextbookSortTest : public ::testing::TestWithParam<ValueKind> {
 protected:
  [[nodiscard]] static std::vector<int> values() {
    return GetParam().make(fullSize, 1);
  }
  // The whole sort, called on values(), leaves the array its steps left, and that is values()
  // in ascending order.
  template <class WholeSort>
  static void expectWholeSortLeaves(const std::vector<int>& stepped, WholeSort sortWhole) {
    std::vector<int> sorted = values();
    sortWhole(sorted.data());
    EXPECT_EQ(sorted, stepped);
    EXPECT_EQ(sorted, sortedCopy(values()));
  }
};

void PrintTo(const ValueKind& valueKind, std::ostream* out) {
  *out << valueKind.name;
}

TEST_P(TextbookSortTest, EveryPassOfBubbleSort) {
  for (const auto pass : {bubbleUp, bubbleUpScalar}) {
    std::vector<int> fast = values();
    std::vector<int> textbook = fast;
    for (int low = 0; low < fullSize - 1; ++low) {
      pass(fast.data(), low, fullSize - 1);
      textbookBubbleUp(textbook.data(), low, fullSize - 1);
      ASSERT_EQ(fast, textbook) << "after pass " << low;
    }
    expectWholeSortLeaves(fast, [](int* array) { bubbleSort(array, fullSize - 1); });
  }
}

// Follows mergeSort's recursion, merging fast and textbook in step.
void expectSameMerges(std::vector<int>& fast, std::vector<int>& textbook, int low, int high) {
  if (low >= high) {
    return;
  }
  const int mid = (low + high) / 2;
  expectSameMerges(fast, textbook, low, mid);
  expectSameMerges(fast, textbook, mid + 1, high);
  merge(fast.data(), low, mid, mid + 1, high);
  textbookMerge(textbook.data(), low, mid, high);
  ASSERT_EQ(fast, textbook) << "after the merge of " << low << ".." << high;
}

TEST_P(TextbookSortTest, EveryMergeOfMergeSort) {
  std::vector<int> fast = values();
  std::vector<int> textbook = fast;
  expectSameMerges(fast, textbook, 0, fullSize - 1);
  expectWholeSortLeaves(fast, [](int* array) { mergeSort(array, 0, fullSize - 1); });
}

// Follows quickSort's recursion, splitting fast and textbook in step.
void expectSameSplits(std::vector<int>& fast, std::vector<int>& textbook, int low, int high) {
  while (low < high) {
    const int pivotIndex = split(fast.data(), low, high);
    ASSERT_EQ(pivotIndex, textbookSplit(textbook.data(), low, high));
    ASSERT_EQ(fast, textbook) << "after the split of " << low << ".." << high;
    expectSameSplits(fast, textbook, low, pivotIndex - 1);
    low = pivotIndex + 1;
  }
}

TEST_P(TextbookSortTest, EverySplitOfQuickSort) {
  std::vector<int> fast = values();
  std::vector<int> textbook = fast;
  expectSameSplits(fast, textbook, 0, fullSize - 1);
  expectWholeSortLeaves(fast, [](int* array) { quickSort(array, 0, fullSize - 1); });
}

INSTANTIATE_TEST_SUITE_P(Values, TextbookSortTest, ::testing::ValuesIn(valueKinds), NameOfCase());

}  // namespace

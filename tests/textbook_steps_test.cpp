// Holds every step of the library's sorts to its textbook form: after each call of bubbleUp, merge
// and split, and of every form of them in the library's tables of forms, the array, and split's
// result, must be exactly what the one-element-at-a-time forms leave; so must the skeletons that
// the vector forms share, over plain lanes (plain_lanes.h). Each routine has its own
// instance of the test (BubbleUp, Merge, Split), with a case for each check, form and kind of
// values; a form this processor cannot run is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "bubble_sort.h"
#include "case_name.h"
#include "forms_under_test.h"
#include "merge_sort.h"
#include "plain_lanes_forms.h"
#include "quick_sort.h"
#include "random_values.h"
#include "textbook_bubble_up.h"
#include "textbook_merge.h"
#include "textbook_split.h"

// WASI has no true mmap: its header stops the build unless told to emulate one.
#if __has_include(<sys/mman.h>) && __has_include(<unistd.h>) && !defined(__wasi__)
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

constexpr int largestSmallRange = 70;
constexpr int fullSize = 10000;

// values after apply(array) has run on a copy of them, made in `place` (room for values.size()
// ints) where one is given.
template <typename Apply>
std::vector<int> applied(std::vector<int> values, int* place, Apply apply) {
  if (place == nullptr) {
    apply(values.data());
    return values;
  }
  std::copy(values.begin(), values.end(), place);
  apply(place);
  return {place, place + values.size()};
}

std::string rangeText(int low, int high) {
  return "range " + std::to_string(low) + ".." + std::to_string(high);
}

std::vector<int> sortedCopy(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

// Each step below says how a form of it is held to its textbook form on a range of values, and
// through a whole sort of the sort that takes it.

struct BubbleUpStep {
  using Routine = BubbleUpPass;

  static std::vector<TestedForm<Routine>> forms() {
    std::vector<TestedForm<Routine>> forms = bubbleUpFormsUnderTest();
    forms.insert(forms.end(), {{"PlainLanes4", bubbleUpPlainLanes4, true},
                               {"PlainLanes8", bubbleUpPlainLanes8, true},
                               {"PlainLanes16", bubbleUpPlainLanes16, true}});
    return forms;
  }

  static void expectSame(Routine pass, const std::vector<int>& values, int low, int high,
                         int* place) {
    std::vector<int> textbook = values;
    textbookBubbleUp(textbook.data(), low, high);
    ASSERT_EQ(applied(values, place, [&](int* array) { pass(array, low, high); }), textbook)
        << rangeText(low, high);
  }

  // Follows bubbleSort's passes, passing fast and textbook in step.
  static void followSort(Routine pass, std::vector<int>& fast, std::vector<int>& textbook) {
    for (int low = 0; low < fullSize - 1; ++low) {
      pass(fast.data(), low, fullSize - 1);
      textbookBubbleUp(textbook.data(), low, fullSize - 1);
      ASSERT_EQ(fast, textbook) << "after pass " << low;
    }
  }

  static void sort(std::vector<int>& values) {
    bubbleSort(values.data(), static_cast<int>(values.size()) - 1);
  }
};

void sortBothRuns(std::vector<int>& values, int low, int mid, int high) {
  std::sort(values.begin() + low, values.begin() + (mid + 1));
  std::sort(values.begin() + (mid + 1), values.begin() + (high + 1));
}

struct MergeStep {
  using Routine = MergeRoutine;

  static std::vector<TestedForm<Routine>> forms() {
    std::vector<TestedForm<Routine>> forms = mergeFormsUnderTest();
    forms.insert(forms.end(), {{"PlainLanes4", mergePlainLanes4, true},
                               {"PlainLanes8", mergePlainLanes8, true}});
    return forms;
  }

  // The mids a range is merged at: on a short range every one from low - 1 to high, so that
  // either run may be empty; on a long one mergeSort's own and two that leave one run far longer.
  static std::vector<int> midsOf(int low, int high) {
    std::vector<int> mids;
    if (high - low <= largestSmallRange) {
      for (int mid = low - 1; mid <= high; ++mid) {
        mids.push_back(mid);
      }
    } else {
      const int eighth = (high - low) / 8;
      mids = {(low + high) / 2, low + eighth, high - eighth - 1};
    }
    return mids;
  }

  // Sorts each run of values[low..high] first, then merges them.
  static void expectSame(Routine mergeForm, const std::vector<int>& values, int low, int high,
                         int* place) {
    for (const int mid : midsOf(low, high)) {
      std::vector<int> runs = values;
      sortBothRuns(runs, low, mid, high);
      std::vector<int> textbook = runs;
      textbookMerge(textbook.data(), low, mid, mid + 1, high);
      ASSERT_EQ(
          applied(runs, place, [&](int* array) { mergeForm(array, low, mid, mid + 1, high); }),
          textbook)
          << rangeText(low, high) << ", mid " << mid;
    }
  }

  // Follows mergeSort's recursion, merging fast and textbook in step.
  static void followSort(Routine mergeForm, std::vector<int>& fast, std::vector<int>& textbook,
                         int low = 0, int high = fullSize - 1) {
    if (low >= high) {
      return;
    }
    const int mid = (low + high) / 2;
    followSort(mergeForm, fast, textbook, low, mid);
    followSort(mergeForm, fast, textbook, mid + 1, high);
    mergeForm(fast.data(), low, mid, mid + 1, high);
    textbookMerge(textbook.data(), low, mid, mid + 1, high);
    ASSERT_EQ(fast, textbook) << "after the merge of " << rangeText(low, high);
  }

  static void sort(std::vector<int>& values) {
    mergeSort(values.data(), 0, static_cast<int>(values.size()) - 1);
  }
};

struct SplitStep {
  using Routine = SplitRoutine;

  static std::vector<TestedForm<Routine>> forms() {
    std::vector<TestedForm<Routine>> forms = splitFormsUnderTest();
    forms.insert(forms.end(), {{"PlainLanes4", splitPlainLanes4, true},
                               {"PlainLanes8", splitPlainLanes8, true}});
    return forms;
  }

  // split takes only ranges of two elements or more.
  static void expectSame(Routine splitForm, const std::vector<int>& values, int low, int high,
                         int* place) {
    if (low >= high) {
      return;
    }
    std::vector<int> textbook = values;
    const int textbookIndex = textbookSplit(textbook.data(), low, high);
    int index = 0;
    ASSERT_EQ(applied(values, place, [&](int* array) { index = splitForm(array, low, high); }),
              textbook)
        << rangeText(low, high);
    ASSERT_EQ(index, textbookIndex) << rangeText(low, high);
  }

  // Follows quickSort's recursion, splitting fast and textbook in step.
  static void followSort(Routine splitForm, std::vector<int>& fast, std::vector<int>& textbook,
                         int low = 0, int high = fullSize - 1) {
    while (low < high) {
      const int pivotIndex = splitForm(fast.data(), low, high);
      ASSERT_EQ(pivotIndex, textbookSplit(textbook.data(), low, high));
      ASSERT_EQ(fast, textbook) << "after the split of " << rangeText(low, high);
      followSort(splitForm, fast, textbook, low, pivotIndex - 1);
      low = pivotIndex + 1;
    }
  }

  static void sort(std::vector<int>& values) {
    quickSort(values.data(), 0, static_cast<int>(values.size()) - 1);
  }
};

// Every block and tail length of the vector code, at every offset from the array's start.
template <typename Step>
void sameOnEveryRangeOfUpTo70Elements(typename Step::Routine form, const ValueKind& kind) {
  const std::vector<int> values = kind.make(largestSmallRange + 1, 70);
  for (int low = 0; low <= largestSmallRange; ++low) {
    for (int high = 0; high <= largestSmallRange; ++high) {
      Step::expectSame(form, values, low, high, nullptr);
    }
  }
}

// A buffer that ends where the range ends and starts where it starts, so that the sanitizer build
// catches a read on either side of the range.
template <typename Step>
void sameInABufferOfTheRangesOwnSize(typename Step::Routine form, const ValueKind& kind) {
  for (int size = 0; size <= largestSmallRange; ++size) {
    Step::expectSame(form, kind.make(size, static_cast<unsigned>(size)), 0, size - 1, nullptr);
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
template <typename Step>
void sameInABufferAgainstAProtectedPage(typename Step::Routine form, const ValueKind& kind) {
#if defined(HAS_PROTECTED_PAGES)
  for (const bool guardAfter : {true, false}) {
    for (int size = 0; size <= largestSmallRange; ++size) {
      const GuardedInts buffer(static_cast<std::size_t>(size), guardAfter);
      ASSERT_NE(buffer.data(), nullptr) << "mmap failed";
      Step::expectSame(form, kind.make(size, static_cast<unsigned>(size)), 0, size - 1,
                       buffer.data());
    }
  }
#else
  static_cast<void>(form);
  static_cast<void>(kind);
  GTEST_SKIP() << "this platform has no mmap and mprotect to protect a page with";
#endif
}

template <typename Step>
void sameOnRandomRangesOf10000Elements(typename Step::Routine form, const ValueKind& kind) {
  const std::vector<int> values = kind.make(fullSize, fullSize);
  std::mt19937 generator(42);
  std::uniform_int_distribution<int> indexOf(0, fullSize - 1);
  for (int trial = 0; trial < 100; ++trial) {
    const int first = indexOf(generator);
    const int second = indexOf(generator);
    Step::expectSame(form, values, std::min(first, second), std::max(first, second), nullptr);
  }
  Step::expectSame(form, values, 0, fullSize - 1, nullptr);
}

// The whole sort of 10000 elements, followed step by step: each pass, merge or split in the form
// is compared with its textbook form on the array as the sort has left it so far, and the steps
// end where the library's own sort ends: in the values in ascending order.
template <typename Step>
void everyStepOfAWholeSort(typename Step::Routine form, const ValueKind& kind) {
  const std::vector<int> unsorted = kind.make(fullSize, 1);
  std::vector<int> fast = unsorted;
  std::vector<int> textbook = unsorted;
  Step::followSort(form, fast, textbook);
  std::vector<int> sorted = unsorted;
  Step::sort(sorted);
  EXPECT_EQ(sorted, fast);
  EXPECT_EQ(sorted, sortedCopy(unsorted));
}

// One check of one form on one kind of values, skipped where this processor cannot run the form.
struct StepCase {
  std::string name;
  bool runsHere;
  std::function<void()> check;
};

void PrintTo(const StepCase& stepCase, std::ostream* out) {
  *out << stepCase.name;
}

// Every check of every form of the step, on every kind of values.
template <typename Step>
std::vector<StepCase> casesOf() {
  struct NamedCheck {
    const char* name;
    void (*check)(typename Step::Routine form, const ValueKind& kind);
  };
  const NamedCheck checks[] = {
      {"SameOnEveryRangeOfUpTo70Elements", sameOnEveryRangeOfUpTo70Elements<Step>},
      {"SameInABufferOfTheRangesOwnSize", sameInABufferOfTheRangesOwnSize<Step>},
      {"SameInABufferAgainstAProtectedPage", sameInABufferAgainstAProtectedPage<Step>},
      {"SameOnRandomRangesOf10000Elements", sameOnRandomRangesOf10000Elements<Step>},
      {"EveryStepOfAWholeSort", everyStepOfAWholeSort<Step>},
  };
  std::vector<StepCase> cases;
  for (const NamedCheck& named : checks) {
    for (const TestedForm<typename Step::Routine>& form : Step::forms()) {
      for (const ValueKind& kind : valueKinds) {
        const auto check = named.check;
        cases.push_back({std::string(named.name) + "_" + form.name + "_" + kind.name, form.runsHere,
                         [check, form, &kind] { check(form.routine, kind); }});
      }
    }
  }
  return cases;
}

class TextbookStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(TextbookStepTest, LeavesTheTextbookArray) {
  if (!GetParam().runsHere) {
    GTEST_SKIP() << "this processor lacks a feature that the form needs";
  }
  GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(BubbleUp, TextbookStepTest, ::testing::ValuesIn(casesOf<BubbleUpStep>()),
                         NameOfCase());
INSTANTIATE_TEST_SUITE_P(Merge, TextbookStepTest, ::testing::ValuesIn(casesOf<MergeStep>()),
                         NameOfCase());
INSTANTIATE_TEST_SUITE_P(Split, TextbookStepTest, ::testing::ValuesIn(casesOf<SplitStep>()),
                         NameOfCase());

// Runs of which one holds both ends of the merge, its smallest and its largest elements, and the
// other the elements between: a merge that takes from both ends at once then takes from the same
// run at each end, which elements spread evenly over both runs seldom make it do. The outer run's
// elements below the inner run's are `lowShare` of it, the rest above.
struct BothEndsCase {
  const char* name;
  bool leftHoldsBothEnds;
  double lowShare;
};

constexpr BothEndsCase bothEndsCases[] = {
    {"LeftHoldsBothEnds", true, 0.5},     {"RightHoldsBothEnds", false, 0.5},
    {"LeftHoldsMoreBelow", true, 0.75},   {"LeftHoldsMoreAbove", true, 0.25},
    {"RightHoldsMoreBelow", false, 0.75},
};

// Both runs of every length from 1 to 80 elements, in one array.
void sameWhereOneRunHoldsBothEnds(MergeRoutine mergeForm, const BothEndsCase& arrangement) {
  constexpr int longestRun = 80;
  for (int outerCount = 1; outerCount <= longestRun; ++outerCount) {
    for (int innerCount = 1; innerCount <= longestRun; ++innerCount) {
      const auto below = static_cast<int>(arrangement.lowShare * outerCount);
      std::vector<int> outer(static_cast<std::size_t>(outerCount));
      std::vector<int> inner(static_cast<std::size_t>(innerCount));
      for (int i = 0; i < outerCount; ++i) {
        outer[static_cast<std::size_t>(i)] = i < below ? i : 2 * longestRun + i;
      }
      for (int i = 0; i < innerCount; ++i) {
        inner[static_cast<std::size_t>(i)] = longestRun + i;
      }
      std::vector<int> runs = arrangement.leftHoldsBothEnds ? outer : inner;
      runs.insert(runs.end(), arrangement.leftHoldsBothEnds ? inner.begin() : outer.begin(),
                  arrangement.leftHoldsBothEnds ? inner.end() : outer.end());
      const int mid = (arrangement.leftHoldsBothEnds ? outerCount : innerCount) - 1;
      const int high = outerCount + innerCount - 1;
      std::vector<int> textbook = runs;
      textbookMerge(textbook.data(), 0, mid, mid + 1, high);
      mergeForm(runs.data(), 0, mid, mid + 1, high);
      ASSERT_EQ(runs, textbook) << "runs of " << mid + 1 << " and " << high - mid << " elements";
    }
  }
}

struct BothEndsStepCase {
  std::string name;
  TestedForm<MergeRoutine> form;
  BothEndsCase arrangement;
};

void PrintTo(const BothEndsStepCase& stepCase, std::ostream* out) {
  *out << stepCase.name;
}

std::vector<BothEndsStepCase> bothEndsStepCases() {
  std::vector<BothEndsStepCase> cases;
  for (const TestedForm<MergeRoutine>& form : MergeStep::forms()) {
    for (const BothEndsCase& arrangement : bothEndsCases) {
      cases.push_back({form.name + "_" + arrangement.name, form, arrangement});
    }
  }
  return cases;
}

class MergeBothEndsTest : public ::testing::TestWithParam<BothEndsStepCase> {};

TEST_P(MergeBothEndsTest, LeavesTheTextbookArray) {
  if (!GetParam().form.runsHere) {
    GTEST_SKIP() << "this processor lacks a feature that the form needs";
  }
  sameWhereOneRunHoldsBothEnds(GetParam().form.routine, GetParam().arrangement);
}

INSTANTIATE_TEST_SUITE_P(Merge, MergeBothEndsTest, ::testing::ValuesIn(bothEndsStepCases()),
                         NameOfCase());

}  // namespace

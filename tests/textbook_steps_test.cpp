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
#include <string>
#include <vector>

#include "bubble_sort.h"
#include "case_name.h"
#include "forms_under_test.h"
#include "merge_sort.h"
#include "plain_lanes_forms.h"
#include "quick_sort.h"
#include "race_inputs.h"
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
    {"OneToFour", [](int count, unsigned seed) { return randomValues(count, 1, 4, seed); }},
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

// A form of a step, or its textbook form, as the checks below take every step: on array[low..high],
// a merge's left run ending at mid, returning the index that a split returns, else 0.
using StepCall = std::function<int(int* array, int low, int mid, int high)>;

struct FormCall {
  std::string name;
  StepCall call;
  bool runsHere;
};

// The tested forms of a step's table as calls, with the skeletons over plain lanes.
template <typename Routine>
std::vector<FormCall> callsOf(const std::vector<TestedForm<Routine>>& forms,
                              std::vector<TestedForm<Routine>> plainLanes,
                              StepCall (*callOf)(Routine routine)) {
  std::vector<FormCall> calls;
  calls.reserve(forms.size() + plainLanes.size());
  for (const TestedForm<Routine>& form : forms) {
    calls.push_back({form.name, callOf(form.routine), form.runsHere});
  }
  for (const TestedForm<Routine>& form : plainLanes) {
    calls.push_back({form.name, callOf(form.routine), true});
  }
  return calls;
}

// What the checks need of each step: its forms, its textbook form, the mids a range is taken at,
// what a range needs before the step (a merge, two sorted runs), and the sort that takes the step
// in its order, with the step given.
struct Step {
  const char* name;
  std::vector<FormCall> (*forms)();
  StepCall textbook;
  std::vector<int> (*midsOf)(int low, int high);
  void (*prepare)(std::vector<int>& values, int low, int mid, int high);
  void (*followSort)(const StepCall& step, std::vector<int>& values);
  void (*sort)(std::vector<int>& values);
};

std::vector<int> lowAlone(int low, int /*high*/) {
  return {low};
}

// The mids a range is merged at: on a short range every one from low - 1 to high, so that either
// run may be empty; on a long one mergeSort's own and two that leave one run far longer.
std::vector<int> mergeMidsOf(int low, int high) {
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

void sortBothRuns(std::vector<int>& values, int low, int mid, int high) {
  std::sort(values.begin() + low, values.begin() + (mid + 1));
  std::sort(values.begin() + (mid + 1), values.begin() + (high + 1));
}

void asItIs(std::vector<int>& /*values*/, int /*low*/, int /*mid*/, int /*high*/) {}

int lastIndexOf(const std::vector<int>& values) {
  return static_cast<int>(values.size()) - 1;
}

const Step bubbleUpStep = {
    "BubbleUp",
    [] {
      return callsOf<BubbleUpPass>(bubbleUpFormsUnderTest(),
                                   {{"PlainLanes4", bubbleUpPlainLanes4, true},
                                    {"PlainLanes8", bubbleUpPlainLanes8, true},
                                    {"PlainLanes16", bubbleUpPlainLanes16, true}},
                                   [](BubbleUpPass pass) -> StepCall {
                                     return [pass](int* array, int low, int, int high) {
                                       return pass(array, low, high), 0;
                                     };
                                   });
    },
    [](int* array, int low, int, int high) { return textbookBubbleUp(array, low, high), 0; },
    lowAlone,
    asItIs,
    [](const StepCall& step, std::vector<int>& values) {
      bubbleSortWith([&](int* array, int low, int high) { step(array, low, low, high); },
                     values.data(), lastIndexOf(values));
    },
    [](std::vector<int>& values) { bubbleSort(values.data(), lastIndexOf(values)); },
};

const Step mergeStep = {
    "Merge",
    [] {
      return callsOf<MergeRoutine>(
          mergeFormsUnderTest(),
          {{"PlainLanes4", mergePlainLanes4, true}, {"PlainLanes8", mergePlainLanes8, true}},
          [](MergeRoutine form) -> StepCall {
            return [form](int* array, int low, int mid, int high) {
              return form(array, low, mid, mid + 1, high), 0;
            };
          });
    },
    [](int* array, int low, int mid, int high) {
      return textbookMerge(array, low, mid, mid + 1, high), 0;
    },
    mergeMidsOf,
    sortBothRuns,
    [](const StepCall& step, std::vector<int>& values) {
      mergeSortWith(
          [&](int* array, int low, int mid, int, int high) { step(array, low, mid, high); },
          values.data(), 0, lastIndexOf(values));
    },
    [](std::vector<int>& values) { mergeSort(values.data(), 0, lastIndexOf(values)); },
};

// split takes only ranges of two elements or more: on a shorter one, a split's call does nothing.
const Step splitStep = {
    "Split",
    [] {
      return callsOf<SplitRoutine>(
          splitFormsUnderTest(),
          {{"PlainLanes4", splitPlainLanes4, true}, {"PlainLanes8", splitPlainLanes8, true}},
          [](SplitRoutine form) -> StepCall {
            return [form](int* array, int low, int, int high) {
              return low < high ? form(array, low, high) : 0;
            };
          });
    },
    [](int* array, int low, int, int high) {
      return low < high ? textbookSplit(array, low, high) : 0;
    },
    lowAlone,
    asItIs,
    [](const StepCall& step, std::vector<int>& values) {
      quickSortWith([&](int* array, int low, int high) { return step(array, low, low, high); },
                    values.data(), 0, lastIndexOf(values));
    },
    [](std::vector<int>& values) { quickSort(values.data(), 0, lastIndexOf(values)); },
};

// Takes the form on values[low..high], prepared at each of the step's mids, against the textbook
// form on a copy: the same array, and the same index.
void expectSame(const Step& step, const StepCall& form, const std::vector<int>& values, int low,
                int high, int* place) {
  for (const int mid : step.midsOf(low, high)) {
    std::vector<int> prepared = values;
    step.prepare(prepared, low, mid, high);
    std::vector<int> textbook = prepared;
    const int textbookIndex = step.textbook(textbook.data(), low, mid, high);
    int index = 0;
    ASSERT_EQ(applied(prepared, place, [&](int* array) { index = form(array, low, mid, high); }),
              textbook)
        << rangeText(low, high) << ", mid " << mid;
    ASSERT_EQ(index, textbookIndex) << rangeText(low, high);
  }
}

// Every block and tail length of the vector code, at every offset from the array's start.
void sameOnEveryRangeOfUpTo70Elements(const Step& step, const StepCall& form,
                                      const ValueKind& kind) {
  const std::vector<int> values = kind.make(largestSmallRange + 1, 70);
  for (int low = 0; low <= largestSmallRange; ++low) {
    for (int high = 0; high <= largestSmallRange; ++high) {
      expectSame(step, form, values, low, high, nullptr);
    }
  }
}

// A buffer that ends where the range ends and starts where it starts, so that the sanitizer build
// catches a read on either side of the range.
void sameInABufferOfTheRangesOwnSize(const Step& step, const StepCall& form,
                                     const ValueKind& kind) {
  for (int size = 0; size <= largestSmallRange; ++size) {
    expectSame(step, form, kind.make(size, static_cast<unsigned>(size)), 0, size - 1, nullptr);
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
void sameInABufferAgainstAProtectedPage(const Step& step, const StepCall& form,
                                        const ValueKind& kind) {
#if defined(HAS_PROTECTED_PAGES)
  for (const bool guardAfter : {true, false}) {
    for (int size = 0; size <= largestSmallRange; ++size) {
      const GuardedInts buffer(static_cast<std::size_t>(size), guardAfter);
      ASSERT_NE(buffer.data(), nullptr) << "mmap failed";
      expectSame(step, form, kind.make(size, static_cast<unsigned>(size)), 0, size - 1,
                 buffer.data());
    }
  }
#else
  static_cast<void>(step);
  static_cast<void>(form);
  static_cast<void>(kind);
  GTEST_SKIP() << "this platform has no mmap and mprotect to protect a page with";
#endif
}

void sameOnRandomRangesOf10000Elements(const Step& step, const StepCall& form,
                                       const ValueKind& kind) {
  const std::vector<int> values = kind.make(fullSize, fullSize);
  InputGenerator generator(42);
  for (int trial = 0; trial < 100; ++trial) {
    const int first = generator.below(fullSize);
    const int second = generator.below(fullSize);
    expectSame(step, form, values, std::min(first, second), std::max(first, second), nullptr);
  }
  expectSame(step, form, values, 0, fullSize - 1, nullptr);
}

// Two arrays of the same length compared value by value, naming the first place they differ.
// WebAssembly's C library compares memory a byte at a time, which made the comparison of vectors
// after every step most of a whole sort's check there.
void expectSameValues(const std::vector<int>& fast, const std::vector<int>& textbook,
                      const std::string& when) {
  const auto [fastAt, textbookAt] = std::mismatch(fast.begin(), fast.end(), textbook.begin());
  EXPECT_TRUE(fastAt == fast.end()) << when << ", at " << (fastAt - fast.begin()) << ": " << *fastAt
                                    << " where the textbook steps leave " << *textbookAt;
}

// The whole sort of 10000 elements, followed step by step: each pass, merge or split in the form
// is compared with its textbook form on the array as the sort has left it so far, and the steps
// end where the library's own sort ends: in the values in ascending order.
void everyStepOfAWholeSort(const Step& step, const StepCall& form, const ValueKind& kind) {
  const std::vector<int> unsorted = kind.make(fullSize, 1);
  std::vector<int> fast = unsorted;
  std::vector<int> textbook = unsorted;
  step.followSort(
      [&](int* array, int low, int mid, int high) {
        const int index = form(array, low, mid, high);
        if (::testing::Test::HasFailure()) {
          return index;
        }
        EXPECT_EQ(index, step.textbook(textbook.data(), low, mid, high)) << rangeText(low, high);
        expectSameValues(fast, textbook, "after the step on " + rangeText(low, high));
        return index;
      },
      fast);
  std::vector<int> sorted = unsorted;
  step.sort(sorted);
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
std::vector<StepCase> casesOf(const Step& step) {
  struct NamedCheck {
    const char* name;
    void (*check)(const Step& step, const StepCall& form, const ValueKind& kind);
  };
  const NamedCheck checks[] = {
      {"SameOnEveryRangeOfUpTo70Elements", sameOnEveryRangeOfUpTo70Elements},
      {"SameInABufferOfTheRangesOwnSize", sameInABufferOfTheRangesOwnSize},
      {"SameInABufferAgainstAProtectedPage", sameInABufferAgainstAProtectedPage},
      {"SameOnRandomRangesOf10000Elements", sameOnRandomRangesOf10000Elements},
      {"EveryStepOfAWholeSort", everyStepOfAWholeSort},
  };
  std::vector<StepCase> cases;
  for (const NamedCheck& named : checks) {
    for (const FormCall& form : step.forms()) {
      for (const ValueKind& kind : valueKinds) {
        const auto check = named.check;
        cases.push_back({std::string(named.name) + "_" + form.name + "_" + kind.name, form.runsHere,
                         [check, &step, form, &kind] { check(step, form.call, kind); }});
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

INSTANTIATE_TEST_SUITE_P(BubbleUp, TextbookStepTest, ::testing::ValuesIn(casesOf(bubbleUpStep)),
                         NameOfCase());
INSTANTIATE_TEST_SUITE_P(Merge, TextbookStepTest, ::testing::ValuesIn(casesOf(mergeStep)),
                         NameOfCase());
INSTANTIATE_TEST_SUITE_P(Split, TextbookStepTest, ::testing::ValuesIn(casesOf(splitStep)),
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
void sameWhereOneRunHoldsBothEnds(const StepCall& mergeForm, const BothEndsCase& arrangement) {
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
      mergeForm(runs.data(), 0, mid, high);
      ASSERT_EQ(runs, textbook) << "runs of " << mid + 1 << " and " << high - mid << " elements";
    }
  }
}

struct BothEndsStepCase {
  std::string name;
  FormCall form;
  BothEndsCase arrangement;
};

void PrintTo(const BothEndsStepCase& stepCase, std::ostream* out) {
  *out << stepCase.name;
}

std::vector<BothEndsStepCase> bothEndsStepCases() {
  std::vector<BothEndsStepCase> cases;
  for (const FormCall& form : mergeStep.forms()) {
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
  sameWhereOneRunHoldsBothEnds(GetParam().form.call, GetParam().arrangement);
}

INSTANTIATE_TEST_SUITE_P(Merge, MergeBothEndsTest, ::testing::ValuesIn(bothEndsStepCases()),
                         NameOfCase());

}  // namespace

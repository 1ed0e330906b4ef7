// Turns any bytes into an array of at most 10000 values and a range within it. Each sort must
// leave what std::sort leaves on the range and the rest untouched; bubbleUp, merge and split, and
// every form of them that this processor runs, must each leave what their textbook forms leave.
// Every step also runs on a buffer of exactly the range's size, so that AddressSanitizer catches a
// read on either side of it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bubble_sort.h"
#include "forms_under_test.h"
#include "merge_sort.h"
#include "quick_sort.h"
#include "textbook_bubble_up.h"
#include "textbook_merge.h"
#include "textbook_split.h"

namespace {

constexpr std::size_t headerSize = 7;  // value form, then three 16-bit positions
constexpr std::size_t mostValues = 10000;

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// The values: whole 32-bit words, or with the form byte odd, one byte each over -8..7, which
// gives the many equal values that the scans and merges treat specially.
std::vector<int> valuesOf(const std::uint8_t* data, std::size_t size, bool fewDistinct) {
  std::vector<int> values;
  if (fewDistinct) {
    for (std::size_t i = 0; i < size && values.size() < mostValues; ++i) {
      values.push_back(data[i] % 16 - 8);
    }
    return values;
  }
  for (std::size_t i = 0; i + 4 <= size && values.size() < mostValues; i += 4) {
    std::int32_t value = 0;
    std::memcpy(&value, data + i, sizeof value);
    values.push_back(value);
  }
  return values;
}

int positionOf(const std::uint8_t* bytes, std::size_t count) {
  return static_cast<int>(static_cast<std::size_t>(bytes[0] | bytes[1] << 8) % count);
}

void checkSorts(const std::vector<int>& values, int low, int high) {
  std::vector<int> expected = values;
  if (low < high) {
    std::sort(expected.begin() + low, expected.begin() + high + 1);
  }
  std::vector<int> merged = values;
  mergeSort(merged.data(), low, high);
  require(merged == expected);
  std::vector<int> quick = values;
  quickSort(quick.data(), low, high);
  require(quick == expected);
  std::vector<int> bubbled = values;
  bubbleSort(bubbled.data() + low, high - low);
  require(bubbled == expected);
}

// The routines of the forms that this processor runs.
template <typename Routine>
std::vector<Routine> runnable(const std::vector<TestedForm<Routine>>& forms) {
  std::vector<Routine> routines;
  for (const TestedForm<Routine>& form : forms) {
    if (form.runsHere) {
      routines.push_back(form.routine);
    }
  }
  return routines;
}

const std::vector<BubbleUpPass> bubbleUps = runnable(bubbleUpFormsUnderTest());
const std::vector<SplitRoutine> splits = runnable(splitFormsUnderTest());
const std::vector<MergeRoutine> merges = runnable(mergeFormsUnderTest());

// Runs each step on array[low..high] and its textbook form on a copy; merge takes mid.
void checkSteps(const std::vector<int>& values, int low, int mid, int high) {
  for (const BubbleUpPass pass : bubbleUps) {
    std::vector<int> fast = values;
    std::vector<int> textbook = values;
    pass(fast.data(), low, high);
    textbookBubbleUp(textbook.data(), low, high);
    require(fast == textbook);
  }
  if (low >= high) {
    return;
  }
  std::vector<int> runs = values;
  std::sort(runs.begin() + low, runs.begin() + mid + 1);
  std::sort(runs.begin() + mid + 1, runs.begin() + high + 1);
  std::vector<int> textbook = runs;
  textbookMerge(textbook.data(), low, mid, mid + 1, high);
  std::vector<int> fast;
  for (const MergeRoutine mergeForm : merges) {
    fast = runs;
    mergeForm(fast.data(), low, mid, mid + 1, high);
    require(fast == textbook);
  }

  for (const SplitRoutine splitForm : splits) {
    fast = values;
    textbook = values;
    require(splitForm(fast.data(), low, high) == textbookSplit(textbook.data(), low, high));
    require(fast == textbook);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < headerSize) {
    return 0;
  }
  const std::vector<int> values =
      valuesOf(data + headerSize, size - headerSize, (data[0] & 1) != 0);
  if (values.empty()) {
    return 0;
  }
  const int first = positionOf(data + 1, values.size());
  const int second = positionOf(data + 3, values.size());
  const int low = std::min(first, second);
  const int high = std::max(first, second);
  const int mid = low + positionOf(data + 5, static_cast<std::size_t>(high - low) + 1) %
                            std::max(high - low, 1);

  checkSorts(values, low, high);
  checkSteps(values, low, mid, high);
  const std::vector<int> range(values.begin() + low, values.begin() + high + 1);
  checkSteps(range, 0, mid - low, high - low);
  // An empty range just above high, and the bounds the wrong way round.
  checkSorts(values, high + 1, high);
  checkSteps(values, high, 0, low);  // NOLINT(readability-suspicious-call-argument)
  return 0;
}

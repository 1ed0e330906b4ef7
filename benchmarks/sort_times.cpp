// The time of one whole sort of 10000 fresh values, the same code built natively and for
// WebAssembly, for wasm_ratios.mjs, which pairs the SIMD module against the portable one and
// against the native build. Sorts are numbered 0 (bubbleSort), 1 (mergeSort) and 2 (quickSort);
// inputs 0 (random int32) and 1 (random values from 1 to 99), made from a seed. Built for
// WebAssembly, it is a module that exports sortTime; natively, a program that stays warm between
// the sorts it times, so that its times are paired with the modules' as warm ones:
// Usage: sort-times  (reads lines "sort input seed" and answers each with a line of nanoseconds,
// or -1 where it did not sort, until its input ends)
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "bubble_sort.h"
#include "merge_sort.h"
#include "number_count.h"
#include "quick_sort.h"
#include "race_inputs.h"

namespace {

constexpr int elementCount = numberCount;
constexpr int sortCount = 3;
constexpr int inputCount = 2;

int values[elementCount];

// The same values for the same seed natively and as WebAssembly: the project's own generator.
void makeInput(int input, unsigned seed) {
  InputGenerator generator(seed);
  for (int& value : values) {
    value = input == 0 ? generator.between(INT_MIN, INT_MAX) : generator.between(1, 99);
  }
}

void runSort(int sort) {
  if (sort == 0) {
    bubbleSort(values, elementCount - 1);
  } else if (sort == 1) {
    mergeSort(values, 0, elementCount - 1);
  } else {
    quickSort(values, 0, elementCount - 1);
  }
}

// Nanoseconds for one sort of a fresh input, or -1 where the numbers are out of range or the
// values did not end sorted.
double sortTime(int sort, int input, unsigned seed) {
  if (sort < 0 || sort >= sortCount || input < 0 || input >= inputCount) {
    return -1;
  }
  makeInput(input, seed);
  const auto start = std::chrono::steady_clock::now();
  runSort(sort);
  const std::chrono::duration<double, std::nano> taken = std::chrono::steady_clock::now() - start;
  return std::is_sorted(values, values + elementCount) ? taken.count() : -1;
}

}  // namespace

#if defined(__wasm__)
extern "C" [[clang::export_name("sortTime")]] double exportedSortTime(int sort, int input,
                                                                      unsigned seed) {
  return sortTime(sort, input, seed);
}
#else
int main(int argc, char** /*argv*/) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: sort-times  (then lines \"sort input seed\" on its input)\n");
    return 2;
  }
  // A request that is not three numbers is answered -1, as one for no sort there is.
  std::array<char, 64> request{};
  while (std::fgets(request.data(), static_cast<int>(request.size()), stdin) != nullptr) {
    char* at = request.data();
    bool read = true;
    const auto number = [&] {
      char* end = at;
      const long long value = std::strtoll(at, &end, 10);
      read = read && end != at;
      at = end;
      return value;
    };
    const long long sort = number();
    const long long input = number();
    const long long seed = number();
    const double answer = read ? sortTime(static_cast<int>(sort), static_cast<int>(input),
                                          static_cast<unsigned>(seed))
                               : -1;
    std::printf("%.0f\n", answer);
    std::fflush(stdout);
  }
  return 0;
}
#endif

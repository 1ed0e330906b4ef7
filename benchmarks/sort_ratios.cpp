// sort-ratios: how many times as fast as each reference our sorts run, as paired medians. Each
// round makes fresh inputs of 10000 elements, random int32 and random values from 1 to 99, and
// times our sort and the reference on the same input, one after the other, in an order that
// alternates from round to round; the ratio of each round is the reference's time over ours,
// so above 1 means ours is faster. A second table times each sort with each form of its step in
// the library's tables against the same sort with the step's plain form, the last of the table.
// Usage: sort-ratios [rounds, default 31]
#include "reference_sorts.h"
// reference_sorts.h comes before every other header, for the libraries' warnings (see there).

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bubble_sort.h"
#include "merge_sort.h"
#include "number_count.h"
#include "quick_sort.h"
#include "race_inputs.h"
#include "sorts_with_form.h"

namespace {

constexpr int elementCount = numberCount;

using Sort = std::function<void(int* array, int count)>;

struct NamedSort {
  std::string name;
  Sort sort;
};

NamedSort named(const ReferenceSort& sort) {
  return {std::string("`") + sort.name + "`", sort.sort};
}

struct Pairing {
  NamedSort ours;
  NamedSort reference;
  int roundsDivisor;  // the quadratic sorts take a share of the rounds
};

const NamedSort mergeSortOfAll{"`mergeSort`",
                               [](int* array, int count) { mergeSort(array, 0, count - 1); }};
const NamedSort quickSortOfAll{"`quickSort`",
                               [](int* array, int count) { quickSort(array, 0, count - 1); }};
const NamedSort bubbleSortOfAll{"`bubbleSort`",
                                [](int* array, int count) { bubbleSort(array, count - 1); }};

std::vector<Pairing> pairings() {
  std::vector<Pairing> all;
  all.push_back({quickSortOfAll, named(standardSort), 1});
#if defined(HAVE_VQSORT)
  all.push_back({quickSortOfAll, named(vqsort), 1});
#endif
#if __has_include(<boost/sort/pdqsort/pdqsort.hpp>)
  all.push_back({quickSortOfAll, named(pdqsortBranchless), 1});
#endif
  all.push_back({mergeSortOfAll, named(standardStableSort), 1});
#if __has_include(<boost/sort/pdqsort/pdqsort.hpp>)
  all.push_back({mergeSortOfAll, named(spinsort), 1});
  all.push_back({mergeSortOfAll, named(flatStableSort), 1});
#endif
  all.push_back({bubbleSortOfAll, named(branchingBubble), 4});
  return all;
}

// Each form of a step's table that this processor runs, in the sort that takes the step, paired
// with the same sort with the table's last form, the plain one.
template <typename Routine, std::size_t count, typename SortWith>
void addFormPairings(std::vector<Pairing>& all, const char* sortName,
                     const Form<Routine> (&table)[count], SortWith sortWith, int roundsDivisor) {
  const Form<Routine>& plain = table[count - 1];
  const auto withForm = [&](const Form<Routine>& form) {
    const Routine step = form.routine;
    return NamedSort{std::string("`") + sortName + "` with " + form.name,
                     [sortWith, step](int* array, int length) { sortWith(step, array, length); }};
  };
  for (const Form<Routine>& form : table) {
    if (&form != &plain && runsWith(form, featuresHere())) {
      all.push_back({withForm(form), withForm(plain), roundsDivisor});
    }
  }
}

std::vector<Pairing> formPairings() {
  std::vector<Pairing> all;
  addFormPairings(
      all, "bubbleSort", bubbleUpForms,
      [](BubbleUpPass step, int* array, int length) { bubbleSortWith(step, array, length - 1); },
      4);
  addFormPairings(
      all, "mergeSort", mergeForms,
      [](MergeRoutine step, int* array, int length) {
        mergeSortWithForm(step, array, 0, length - 1);
      },
      1);
  addFormPairings(
      all, "quickSort", splitForms,
      [](SplitRoutine step, int* array, int length) { quickSortWith(step, array, 0, length - 1); },
      1);
  return all;
}

// The time of one sort of a copy of input, in seconds; ends the program if it does not sort.
double timeOf(const NamedSort& sort, const std::vector<int>& input) {
  std::vector<int> values = input;
  const auto start = std::chrono::steady_clock::now();
  sort.sort(values.data(), elementCount);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  if (!std::is_sorted(values.begin(), values.end())) {
    std::fprintf(stderr, "sort-ratios: %s did not sort\n", sort.name.c_str());
    std::exit(1);
  }
  return taken.count();
}

// The value at fraction `at` of the way through the sorted values.
double quantile(std::vector<double> values, double at) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(std::lround(at * static_cast<double>(values.size() - 1)))];
}

struct Input {
  const char* name;
  int least;
  int greatest;
};

constexpr Input inputs[] = {{"random int32", INT_MIN, INT_MAX}, {"random 1..99", 1, 99}};

// Prints a table row for each pairing: the median and quartiles of its ratios on each input.
void printRatios(const std::vector<Pairing>& pairings, int rounds, const char* oursHeading,
                 const char* referenceHeading) {
  std::printf("| %s | %s | %s | %s |\n|---|---|---:|---:|\n", oursHeading, referenceHeading,
              inputs[0].name, inputs[1].name);
  for (const Pairing& pairing : pairings) {
    std::printf("| %s | %s", pairing.ours.name.c_str(), pairing.reference.name.c_str());
    for (const Input& input : inputs) {
      std::vector<double> ratios;
      const int roundsHere = std::max(3, rounds / pairing.roundsDivisor);
      for (int round = -1; round < roundsHere; ++round) {
        const std::vector<int> values = randomValues(elementCount, input.least, input.greatest,
                                                     static_cast<unsigned>(round + 2));
        const bool oursFirst = round % 2 == 0;
        const double first = timeOf(oursFirst ? pairing.ours : pairing.reference, values);
        const double second = timeOf(oursFirst ? pairing.reference : pairing.ours, values);
        if (round >= 0) {  // round -1 warms both up
          ratios.push_back(oursFirst ? second / first : first / second);
        }
      }
      std::printf(" | %.2f (%.2f-%.2f)", quantile(ratios, 0.5), quantile(ratios, 0.25),
                  quantile(ratios, 0.75));
      std::fflush(stdout);
    }
    std::printf(" |\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds =
      argc > 1 ? static_cast<int>(std::max(1L, std::strtol(argv[1], nullptr, 10))) : 31;
  std::printf("%d elements; median (quartiles) of the reference's time over ours, per round\n\n",
              elementCount);
  printRatios(pairings(), rounds, "ours", "reference");
  std::printf(
      "\nEach form of each step on this processor, in its sort, against the plain form\n\n");
  printRatios(formPairings(), rounds, "form", "plain form");
  return 0;
}

#pragma once

// The sorts that the benchmarks measure ours against, each sorting array[0..count-1]: the
// standard library's, a textbook bubble sort that branches on each comparison, and, where they
// are installed, the strongest sorts of their kinds in Boost.Sort and Highway.
//
// libstdc++ 12's std::stable_sort and Boost.Sort's spinsort call std::get_temporary_buffer, which
// C++17 deprecated, inside their own headers, and clang 19 warns about those lines. Included before
// any other header, as the benchmarks do, this keeps those lines of the libraries quiet while the
// warning stays on for every line of ours.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#endif
#include <algorithm>
#include <cstddef>
#include <utility>
#if __has_include(<boost/sort/pdqsort/pdqsort.hpp>)
#include <boost/sort/flat_stable_sort/flat_stable_sort.hpp>
#include <boost/sort/pdqsort/pdqsort.hpp>
#include <boost/sort/spinsort/spinsort.hpp>
#endif
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#if defined(HAVE_VQSORT)
#include <hwy/contrib/sort/vqsort.h>
#endif

// The textbook bubble sort with a data-dependent branch, for comparison with bubbleSort.
inline void branchingBubbleSort(int* array, int count) {
  const int high = count - 1;
  for (int pass = 0; pass < high; ++pass) {
    for (int j = high; j > pass; --j) {
      if (array[j] < array[j - 1]) {
        std::swap(array[j], array[j - 1]);
      }
    }
  }
}

struct ReferenceSort {
  const char* name;
  void (*sort)(int* array, int count);
};

inline constexpr ReferenceSort standardSort{
    "std::sort", [](int* array, int count) { std::sort(array, array + count); }};
inline constexpr ReferenceSort standardStableSort{
    "std::stable_sort", [](int* array, int count) { std::stable_sort(array, array + count); }};
inline constexpr ReferenceSort branchingBubble{"branchingBubbleSort", branchingBubbleSort};

#if __has_include(<boost/sort/pdqsort/pdqsort.hpp>)
inline constexpr bool haveBoostSort = true;
inline constexpr ReferenceSort pdqsortBranchless{
    "pdqsort_branchless",
    [](int* array, int count) { boost::sort::pdqsort_branchless(array, array + count); }};
inline constexpr ReferenceSort spinsort{
    "spinsort", [](int* array, int count) { boost::sort::spinsort(array, array + count); }};
inline constexpr ReferenceSort flatStableSort{"flat_stable_sort", [](int* array, int count) {
                                                boost::sort::flat_stable_sort(array, array + count);
                                              }};
#endif

#if defined(HAVE_VQSORT)
// Made before main, so that no sort pays for its allocation.
inline const hwy::Sorter vqsortSorter;
inline constexpr ReferenceSort vqsort{"vqsort", [](int* array, int count) {
                                        vqsortSorter(array, static_cast<std::size_t>(count),
                                                     hwy::SortAscending());
                                      }};
#endif

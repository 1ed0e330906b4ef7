// quickSort, and split, which calls the form of the partition chosen for this processor.
#include "quick_sort.h"

#include <cassert>

#include "split_forms.h"

void quickSort(int* array, int low, int high) {
  quickSortWith([](int* range, int first, int last) { return split(range, first, last); }, array,
                low, high);
}

int split(int* array, int low, int high) {
  assert(low < high);
  return ChosenForm<splitForms>::routine()(array, low, high);
}

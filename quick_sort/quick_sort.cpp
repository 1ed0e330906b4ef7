// quickSort, and split, which calls the form of the partition chosen for this processor.
#include "quick_sort.h"

#include <cassert>

#include "split_forms.h"

// The form is chosen once for the whole sort, and each split calls it straight: at -O2, where GCC
// does not inline split, a call of split for each made a whole sort of values from 1 to 99, whose
// splits are mostly of short runs of equal values, take about 1.1 times as long.
void quickSort(int* array, int low, int high) {
  quickSortWith(ChosenForm<splitForms>::routine(), array, low, high);
}

int split(int* array, int low, int high) {
  assert(low < high);
  return ChosenForm<splitForms>::routine()(array, low, high);
}

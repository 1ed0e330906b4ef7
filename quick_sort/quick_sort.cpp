// quickSort, and split, which calls the form of the partition chosen for this processor.
#include "quick_sort.h"

#include <cassert>

#include "split_forms.h"

void quickSort(int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  const int pivotIndex = split(array, low, high);
  quickSort(array, low, pivotIndex - 1);
  quickSort(array, pivotIndex + 1, high);
}

int split(int* array, int low, int high) {
  assert(low < high);
  return ChosenForm<splitForms>::routine()(array, low, high);
}

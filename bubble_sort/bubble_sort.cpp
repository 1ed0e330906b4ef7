// bubbleSort, and bubbleUp, which calls the form of the pass chosen for this processor.
#include "bubble_sort.h"

#include "bubble_up_forms.h"

void bubbleSort(int* array, int high) {
  // After pass k, array[0..k] holds the k + 1 smallest values in ascending order.
  for (int pass = 0; pass < high; ++pass) {
    bubbleUp(array, pass, high);
  }
}

void bubbleUp(int* array, int low, int high) {
  ChosenForm<bubbleUpForms>::routine()(array, low, high);
}

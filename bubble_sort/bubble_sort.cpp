// bubbleSort, and bubbleUp, which calls the form of the pass chosen for this processor.
#include "bubble_sort.h"

#include "bubble_up_forms.h"

void bubbleSort(int* array, int high) {
  bubbleSortWith([](int* passed, int low, int last) { bubbleUp(passed, low, last); }, array, high);
}

void bubbleUp(int* array, int low, int high) {
  ChosenForm<bubbleUpForms>::routine()(array, low, high);
}

#pragma once

// The sorts' own passes and recursions, with a given form of their step instead of the one the
// library chooses, and the lookup of a form by its name in a step's table.
#include <cstddef>
#include <cstring>

#include "bubble_up_forms.h"
#include "merge_forms.h"
#include "split_forms.h"

inline void bubbleSortWith(BubbleUpPass pass, int* array, int high) {
  for (int low = 0; low < high; ++low) {
    pass(array, low, high);
  }
}

// mergeSort, with mergeForm where merge calls the form it chooses.
inline void mergeSortWith(MergeRoutine mergeForm, int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  const int mid = (low + high) / 2;
  mergeSortWith(mergeForm, array, low, mid);
  mergeSortWith(mergeForm, array, mid + 1, high);
  mergeWith(mergeForm, array, low, mid, mid + 1, high);
}

inline void quickSortWith(SplitRoutine splitForm, int* array, int low, int high) {
  if (low >= high) {
    return;
  }
  const int pivotIndex = splitForm(array, low, high);
  quickSortWith(splitForm, array, low, pivotIndex - 1);
  quickSortWith(splitForm, array, pivotIndex + 1, high);
}

// The routine of the form of that name in a step's table, or null where there is none.
template <typename Routine, std::size_t count>
Routine formNamed(const Form<Routine> (&table)[count], const char* name) {
  for (const Form<Routine>& form : table) {
    if (std::strcmp(form.name, name) == 0) {
      return form.routine;
    }
  }
  return nullptr;
}

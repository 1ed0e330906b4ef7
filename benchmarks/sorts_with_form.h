#pragma once

// The sorts with a given form of their step instead of the one the library chooses, and the lookup
// of a form by its name in a step's table. bubbleSortWith and quickSortWith take the form itself as
// their step; mergeSort's step is merge, which merges runs of three elements or fewer itself before
// it calls a form, so mergeSortWithForm takes mergeWith with the form.
#include <cstddef>
#include <cstring>

#include "bubble_sort.h"
#include "bubble_up_forms.h"
#include "form_table.h"
#include "merge_forms.h"
#include "merge_sort.h"
#include "quick_sort.h"
#include "split_forms.h"

inline void mergeSortWithForm(MergeRoutine form, int* array, int low, int high) {
  mergeSortWith(
      [form](int* runs, int leftLow, int leftHigh, int rightLow, int rightHigh) {
        mergeWith(form, runs, leftLow, leftHigh, rightLow, rightHigh);
      },
      array, low, high);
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

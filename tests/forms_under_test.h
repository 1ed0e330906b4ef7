#pragma once

// The forms of each step that the tests and the fuzzer hold to the textbook steps: the routine the
// sorts call, named "Chosen", then every entry of the step's table, each marked with whether this
// processor runs it.
#include <cstddef>
#include <string>
#include <vector>

#include "bubble_sort.h"
#include "bubble_up_forms.h"
#include "form_table.h"
#include "merge_forms.h"
#include "merge_sort.h"
#include "processor_features.h"
#include "quick_sort.h"
#include "split_forms.h"

template <typename Routine>
struct TestedForm {
  std::string name;
  Routine routine;
  bool runsHere;
};

template <typename Routine, std::size_t count>
std::vector<TestedForm<Routine>> testedForms(Routine chosen, const Form<Routine> (&table)[count]) {
  std::vector<TestedForm<Routine>> forms = {{"Chosen", chosen, true}};
  for (const Form<Routine>& form : table) {
    forms.push_back({form.name, form.routine, runsWith(form, featuresHere())});
  }
  return forms;
}

inline std::vector<TestedForm<BubbleUpPass>> bubbleUpFormsUnderTest() {
  return testedForms(bubbleUp, bubbleUpForms);
}

inline std::vector<TestedForm<MergeRoutine>> mergeFormsUnderTest() {
  return testedForms(merge, mergeForms);
}

inline std::vector<TestedForm<SplitRoutine>> splitFormsUnderTest() {
  return testedForms(split, splitForms);
}

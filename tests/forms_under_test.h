#pragma once

// The forms of each step that the tests and the fuzzer hold to the textbook steps: the routine the
// sorts call, named "Chosen", then every entry of the step's table, each marked with whether this
// processor runs it.
#include <cstddef>
#include <string>
#include <vector>

#include "bubble_sort.h"
#include "bubble_up_forms.h"
#include "merge_forms.h"
#include "merge_sort.h"
#include "quick_sort.h"
#include "split_forms.h"

template <typename Routine>
struct TestedForm {
  std::string name;
  Routine routine;
  bool runsHere;
};

template <typename Routine, typename Form, std::size_t count>
std::vector<TestedForm<Routine>> testedForms(Routine chosen, const Form (&table)[count],
                                             Routine Form::*routine, unsigned featuresHere) {
  std::vector<TestedForm<Routine>> forms = {{"Chosen", chosen, true}};
  for (const Form& form : table) {
    forms.push_back({form.name, form.*routine, runsWith(form, featuresHere)});
  }
  return forms;
}

inline std::vector<TestedForm<BubbleUpPass>> bubbleUpFormsUnderTest() {
  return testedForms(bubbleUp, bubbleUpForms, &BubbleUpForm::pass, passFeaturesHere());
}

inline std::vector<TestedForm<MergeRoutine>> mergeFormsUnderTest() {
  return testedForms(merge, mergeForms, &MergeForm::merge, mergeFeaturesHere());
}

inline std::vector<TestedForm<SplitRoutine>> splitFormsUnderTest() {
  return testedForms(split, splitForms, &SplitForm::split, splitFeaturesHere());
}

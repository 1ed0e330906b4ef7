// The record of every step of a sort, taken by the race's driver.
#include "sort_steps.h"

#include <memory>

#include "race_driver.h"

StepRecord recordSort(const RaceSort& sort, const std::vector<int>& values) {
  // A stepper is large, so it lives on the heap.
  const auto stepper = std::make_unique<SortStepper>();
  startSort(*stepper, sort, values.data(), static_cast<int>(values.size()));
  StepRecord record{{values}, {}, {}};
  while (takeStep(*stepper)) {
    record.rows.emplace_back(stepper->array, stepper->array + stepper->count);
    record.placed.push_back(stepper->placedIndex);
  }
  record.counts = stepper->counts;
  return record;
}

#pragma once

// The array after every step of one sort of the race, as the race's driver takes them: rows[0] is
// the input and rows[k] the array after step k, and placed[k - 1] the position that step k put in
// its final place, or -1 (a split puts its pivot there). The counts are those of the textbook
// steps on the way.
#include <vector>

#include "race_catalogue.h"
#include "textbook_steps.h"

struct StepRecord {
  std::vector<std::vector<int>> rows;
  std::vector<int> placed;
  StepCounts counts;
};

// Records the sort of values (1 to raceCapacity of them) step by step.
StepRecord recordSort(const RaceSort& sort, const std::vector<int>& values);

#pragma once

// The chains of dependent instructions that some forms' loops carry from one iteration to the
// next, each run alone as a chain, so that step_benchmark can time what such a loop waits on and
// benchmarks/bounds.sh can give the model's cycles for the same instructions.
#include <vector>

struct CarriedChain {
  const char* name;
  // What one unit of the chain is, for the benchmark's name: perPair, perNetwork and so on.
  const char* unit;
  // Runs `units` units of the chain, one after the other; units is a multiple of 8.
  void (*run)(long units);
  bool runsHere;
};

// The chains this processor runs, with a flag for each that says whether it runs here; none on a
// processor without them.
std::vector<CarriedChain> carriedChains();

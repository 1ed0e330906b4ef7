#pragma once

// The end of each Google Benchmark program's main: runs the benchmarks it has registered, with the
// command line's options, as the library's own main does; 1 where an option is not known.
#include <benchmark/benchmark.h>

inline int runRegisteredBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

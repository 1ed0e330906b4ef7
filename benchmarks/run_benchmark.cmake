# Runs the benchmark, the bubble pass alone and then the paired ratios, each pinned to one CPU
# where taskset is installed. The two benchmarks' per-case lines go to OUTPUT_DIR/benchmark.log
# and OUTPUT_DIR/pass_benchmark.log, their results to OUTPUT_DIR/benchmark.json and
# OUTPUT_DIR/pass_benchmark.json; the table of ratios is printed last.
# Usage: cmake -DBENCHMARK=<sort_benchmark> -DPASSES=<pass_benchmark> -DRATIOS=<sort-ratios>
#              -DOUTPUT_DIR=<dir> -P run_benchmark.cmake

# Each case runs nine short times, interleaved with the others in random order, and is reported
# by its median, mean and spread: on a shared machine a slow spell then falls on a few runs of
# every sort alike, and the median passes over it.
find_program(TASKSET taskset)
set(pinned)
if(TASKSET)
  # The last CPU this process may run on, which the system's own work reaches least often.
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  math(EXPR cpu "${cores} - 1")
  set(pinned ${TASKSET} -c ${cpu})
  message("Pinned to CPU ${cpu} with taskset.")
else()
  message("taskset not found (Debian package util-linux): the runs are not pinned to one CPU.")
endif()

message("Running the benchmark (several minutes); each case's lines go to ${OUTPUT_DIR}/benchmark.log.")
execute_process(
  COMMAND ${pinned} ${BENCHMARK} --benchmark_repetitions=9 --benchmark_min_time=0.05
          --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
          --benchmark_out=${OUTPUT_DIR}/benchmark.json --benchmark_out_format=json
  OUTPUT_FILE ${OUTPUT_DIR}/benchmark.log
  ERROR_FILE ${OUTPUT_DIR}/benchmark.log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the benchmark failed (${status}); see ${OUTPUT_DIR}/benchmark.log")
endif()
message("The benchmark's results: ${OUTPUT_DIR}/benchmark.json (benchmarks/report.sh makes its table).")

message("Timing the bubble pass at each offset (about two minutes); its lines go to ${OUTPUT_DIR}/pass_benchmark.log.")
execute_process(
  COMMAND ${pinned} ${PASSES} --benchmark_repetitions=9 --benchmark_min_time=0.2
          --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
          --benchmark_out=${OUTPUT_DIR}/pass_benchmark.json --benchmark_out_format=json
  OUTPUT_FILE ${OUTPUT_DIR}/pass_benchmark.log
  ERROR_FILE ${OUTPUT_DIR}/pass_benchmark.log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pass_benchmark failed (${status}); see ${OUTPUT_DIR}/pass_benchmark.log")
endif()
message("The bubble pass's results: ${OUTPUT_DIR}/pass_benchmark.json.\n")
execute_process(COMMAND ${pinned} ${RATIOS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sort-ratios failed (${status})")
endif()

# Runs the benchmark and each form of each step alone, then the paired
# ratios and, where WASM_RATIOS is given (its command, with | between the arguments), those of the
# WebAssembly modules, each pinned to one CPU where taskset is installed; last, where PAGE_FRAMES
# is given (the same way), the race page's frame times in Chromium, which runs on CPUs of its own.
# The benchmarks' per-case lines go to OUTPUT_DIR/benchmark.log and step_benchmark.log, their
# results to the .json files of the same names; the tables of ratios are printed last.
# Usage: cmake -DBENCHMARK=<sort_benchmark> -DSTEPS=<step_benchmark>
#              -DRATIOS=<sort-ratios> [-DWASM_RATIOS=<node|wasm_ratios.mjs|...>]
#              [-DPAGE_FRAMES=<node|page_frames.mjs|...>] -DOUTPUT_DIR=<dir> -P run_benchmark.cmake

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

# Runs a Google Benchmark program pinned, its lines to OUTPUT_DIR/<name>.log and its results to
# OUTPUT_DIR/<name>.json; stops the run, naming the log, if the program fails.
function(run_pinned_benchmark program name label min_time)
  execute_process(
    COMMAND ${pinned} ${program} --benchmark_repetitions=9 --benchmark_min_time=${min_time}
            --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
            --benchmark_out=${OUTPUT_DIR}/${name}.json --benchmark_out_format=json
    OUTPUT_FILE ${OUTPUT_DIR}/${name}.log
    ERROR_FILE ${OUTPUT_DIR}/${name}.log
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${label} failed (${status}); see ${OUTPUT_DIR}/${name}.log")
  endif()
endfunction()

message("Running the benchmark (several minutes); each case's lines go to ${OUTPUT_DIR}/benchmark.log.")
run_pinned_benchmark(${BENCHMARK} benchmark "the benchmark" 0.05)
message("The benchmark's results: ${OUTPUT_DIR}/benchmark.json (benchmarks/report.sh makes its table).")

message("Timing each form of each step alone, the bubble pass at each offset (about three minutes); its lines go to ${OUTPUT_DIR}/step_benchmark.log.")
run_pinned_benchmark(${STEPS} step_benchmark step_benchmark 0.1)
message("The steps' results: ${OUTPUT_DIR}/step_benchmark.json.\n")
execute_process(COMMAND ${pinned} ${RATIOS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sort-ratios failed (${status})")
endif()
if(WASM_RATIOS)
  string(REPLACE "|" ";" wasmRatios "${WASM_RATIOS}")
  message("")
  execute_process(COMMAND ${pinned} ${wasmRatios} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "wasm_ratios.mjs failed (${status})")
  endif()
endif()
if(PAGE_FRAMES)
  string(REPLACE "|" ";" pageFrames "${PAGE_FRAMES}")
  message("\nTiming the race page's frames in Chromium (under a minute).\n")
  execute_process(COMMAND ${pageFrames} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "page_frames.mjs failed (${status})")
  endif()
endif()

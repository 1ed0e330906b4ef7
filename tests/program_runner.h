#pragma once

// Runs a built program and captures what it prints, for the end-to-end tests.
#include <cstddef>
#include <string>
#include <vector>

// What one run of a built program gave.
struct ProgramRun {
  int exitStatus;  // the status it exited with, or 128 + the signal that ended it
  std::string output;
  std::string errors;
};

// A fault put into the writes of the program's standard output.
enum class OutputFault {
  None,
  // Standard output is /dev/full, so that every write fails with ENOSPC.
  EveryWriteFails,
  // The output may grow to one byte less than the size given, so that only its last write fails.
  LastWriteFails,
  // Every write of a whole 4096-byte buffer fails with EIO, as a passing device error would, while
  // the shorter last one succeeds: only the stream's error flag tells that output was lost.
  FullBufferWritesFail,
};

// The faults that keep a listing from arriving whole: every write failing, only the last, and
// only the full-buffer ones, which leave the final flush succeeding.
inline constexpr OutputFault listingFaults[] = {
    OutputFault::EveryWriteFails, OutputFault::LastWriteFails, OutputFault::FullBufferWritesFail};

// The fault's name, for test names.
const char* nameOf(OutputFault fault);

// Runs program with no arguments and no standard input, in workingDirectory (the test's own when
// empty), through the emulator the build names where it was built for another processor.
// Standard output goes to outputPath when one is given (/dev/full for EveryWriteFails), and is
// captured otherwise. outputSize is the size of the complete output, which LastWriteFails needs.
ProgramRun runProgram(const std::string& program, const std::string& workingDirectory = {},
                      const std::string& outputPath = {}, OutputFault fault = OutputFault::None,
                      std::size_t outputSize = 0);

// The same with the arguments given.
ProgramRun runProgramWithArguments(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const std::string& workingDirectory = {},
                                   const std::string& outputPath = {},
                                   OutputFault fault = OutputFault::None,
                                   std::size_t outputSize = 0);

// Why fault cannot be put into a program's writes on this system, or nullptr where it can.
const char* whyFaultCannotBeInjected(OutputFault fault);

// The listing the programs print for values: each one as "%d, ", with no line break anywhere.
std::string listingOf(const std::vector<int>& values);

// A fresh, empty directory for one test, removed with everything in it when it goes out of scope.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  [[nodiscard]] const std::string& path() const {
    return path_;
  }
  // Writes content, byte for byte, to the file called name inside the directory.
  void writeFile(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
};

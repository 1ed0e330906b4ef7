#pragma once

#include <string>
#include <vector>

// What one run of a built program gave.
struct ProgramRun {
  int exitStatus;  // the status it exited with, or 128 + the signal that ended it
  std::string output;
  std::string errors;
};

// Runs program with no arguments and no standard input, in workingDirectory (the test's own when
// empty). Standard output goes to outputPath when one is given, and is captured otherwise.
ProgramRun runProgram(const std::string& program, const std::string& workingDirectory = {},
                      const std::string& outputPath = {});

// The listing the programs print for values: each one as "%d, ", with no line break anywhere.
std::string listingOf(const std::vector<int>& values);

// A fresh, empty directory for one test, removed with everything in it when it goes out of scope.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& path() const {
    return path_;
  }
  // Writes content, byte for byte, to the file called name inside the directory.
  void writeFile(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
};

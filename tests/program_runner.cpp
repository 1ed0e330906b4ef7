#include "program_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// In the child: points descriptor target at path, or ends the child if it cannot.
void redirect(int target, const std::string& path, int flags) {
  const int descriptor = open(path.c_str(), flags, 0600);
  if (descriptor < 0 || dup2(descriptor, target) < 0) {
    _exit(127);
  }
  close(descriptor);
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::string& workingDirectory,
                      const std::string& outputPath) {
  const ScratchDirectory capture;
  const std::string capturedOutput = capture.path() + "/stdout";
  const std::string capturedErrors = capture.path() + "/stderr";
  const std::string absoluteProgram = std::filesystem::absolute(program).string();

  const pid_t child = fork();
  if (child < 0) {
    throw std::runtime_error("fork failed");
  }
  if (child == 0) {
    redirect(STDIN_FILENO, "/dev/null", O_RDONLY);
    redirect(STDOUT_FILENO, outputPath.empty() ? capturedOutput : outputPath,
             O_WRONLY | O_CREAT | O_TRUNC);
    redirect(STDERR_FILENO, capturedErrors, O_WRONLY | O_CREAT | O_TRUNC);
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) {
      _exit(127);
    }
    execl(absoluteProgram.c_str(), absoluteProgram.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) {
    throw std::runtime_error("waitpid failed");
  }
  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return {exitStatus, outputPath.empty() ? readFile(capturedOutput) : std::string(),
          readFile(capturedErrors)};
}

std::string listingOf(const std::vector<int>& values) {
  std::string listing;
  for (const int value : values) {
    listing += std::to_string(value) + ", ";
  }
  return listing;
}

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sorts-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::writeFile(const std::string& name, const std::string& content) const {
  std::ofstream(path_ + "/" + name, std::ios::binary) << content;
}

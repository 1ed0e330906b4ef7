// Runs a built program in a folder of its own and captures what it prints, its exit status and
// the signal that ended it, with faults put into its writes where a test asks for them.
#include "program_runner.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// In the child: points descriptor target at path, or ends the child if it cannot.
void redirect(int target, const std::string& path, int flags) {
  const int descriptor = open(path.c_str(), flags, 0600);
  if (descriptor < 0 || dup2(descriptor, target) < 0) {
    _exit(127);
  }
  close(descriptor);
}

// In the child: limits the files it writes to size - 1 bytes; a write beyond fails with EFBIG.
void limitOutputSize(std::size_t size) {
  const rlimit limit{size - 1, size - 1};
  if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0) {
    _exit(127);
  }
}

#if defined(__linux__) && (defined(__x86_64__) || defined(__aarch64__))
#if defined(__x86_64__)
constexpr std::uint32_t nativeArchitecture = AUDIT_ARCH_X86_64;
#else
constexpr std::uint32_t nativeArchitecture = AUDIT_ARCH_AARCH64;
#endif

// From the next exec on, write(1, buffer, count) fails with EIO when count is 4096 or more; every
// other system call runs as usual, and so does every call of another architecture's numbering.
// Returns false where the filter cannot be installed.
bool installFullBufferWriteFilter() {
  constexpr unsigned bufferSize = 4096;
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nativeArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_write, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDOUT_FILENO, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, bufferSize, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
#else
bool installFullBufferWriteFilter() {
  return false;
}
#endif

// In the child: sets up the fault, or ends the child if it cannot.
void injectFault(OutputFault fault, std::size_t outputSize) {
  if (fault == OutputFault::LastWriteFails) {
    limitOutputSize(outputSize);
  } else if (fault == OutputFault::FullBufferWritesFail && !installFullBufferWriteFilter()) {
    _exit(127);
  }
}

// The emulator that runs the programs where they were built for another processor, as words
// for exec, or none.
std::vector<std::string> emulatorWords() {
  std::vector<std::string> words;
#if defined(PROGRAM_EMULATOR)
  std::istringstream emulator(PROGRAM_EMULATOR);
  for (std::string word; emulator >> word;) {
    words.push_back(word);
  }
#endif
  return words;
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::string& workingDirectory,
                      const std::string& outputPath, OutputFault fault, std::size_t outputSize) {
  return runProgramWithArguments(program, {}, workingDirectory, outputPath, fault, outputSize);
}

ProgramRun runProgramWithArguments(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const std::string& workingDirectory,
                                   const std::string& outputPath, OutputFault fault,
                                   std::size_t outputSize) {
  const ScratchDirectory capture;
  const std::string capturedOutput = capture.path() + "/stdout";
  const std::string capturedErrors = capture.path() + "/stderr";
  const bool captures = outputPath.empty() && fault != OutputFault::EveryWriteFails;
  const std::string outputTo = fault == OutputFault::EveryWriteFails ? "/dev/full"
                               : captures                            ? capturedOutput
                                                                     : outputPath;
  std::vector<std::string> words = emulatorWords();
  words.push_back(std::filesystem::absolute(program).string());
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> command;
  command.reserve(words.size() + 1);
  for (std::string& word : words) {
    command.push_back(word.data());
  }
  command.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) {
    throw std::runtime_error("fork failed");
  }
  if (child == 0) {
    redirect(STDIN_FILENO, "/dev/null", O_RDONLY);
    redirect(STDOUT_FILENO, outputTo, O_WRONLY | O_CREAT | O_TRUNC);
    redirect(STDERR_FILENO, capturedErrors, O_WRONLY | O_CREAT | O_TRUNC);
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) {
      _exit(127);
    }
    injectFault(fault, outputSize);
    execvp(command.front(), command.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) {
    throw std::runtime_error("waitpid failed");
  }
  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return {exitStatus, captures ? readFile(capturedOutput) : std::string(),
          readFile(capturedErrors)};
}

const char* nameOf(OutputFault fault) {
  switch (fault) {
    case OutputFault::None:
      return "None";
    case OutputFault::EveryWriteFails:
      return "EveryWriteFails";
    case OutputFault::LastWriteFails:
      return "LastWriteFails";
    case OutputFault::FullBufferWritesFail:
      return "FullBufferWritesFail";
  }
  return "";
}

const char* whyFaultCannotBeInjected(OutputFault fault) {
  if (fault == OutputFault::EveryWriteFails && access("/dev/full", W_OK) != 0) {
    return "this system has no /dev/full";
  }
  if (fault == OutputFault::FullBufferWritesFail) {
    // Installs the filter in a child of its own, which then ends.
    const pid_t child = fork();
    if (child == 0) {
      _exit(installFullBufferWriteFilter() ? 0 : 1);
    }
    int status = 1;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      return "a seccomp filter cannot be installed here (Linux on x86-64 or aarch64 only, and "
             "not under qemu-user)";
    }
  }
  return nullptr;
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

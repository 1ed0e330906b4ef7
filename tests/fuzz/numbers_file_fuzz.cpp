// Reads any bytes as a numbers file and compares all 10000 slots with a model of the rules built
// on fscanf: "%lld%c" for each slot, clamped to the 32-bit range, until a read finds no number.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "numbers_file.h"

namespace {

constexpr int slotCount = 10000;

std::vector<int> modelSlots(std::FILE* file) {
  std::vector<int> slots(slotCount);
  int number = 0;
  bool reading = true;
  for (int& slot : slots) {
    long long value = 0;
    char separator = 0;
    // The model is fscanf's reading by definition, conversion limits and all.
    reading =
        reading && std::fscanf(file, "%lld%c", &value, &separator) >= 1;  // NOLINT(cert-err34-c)
    if (reading) {
      number = static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
    }
    slot = number;
  }
  return slots;
}

// A read-only stream over a copy of the bytes (fmemopen takes no empty buffer, so it gets a
// single byte and is read to its end first).
std::FILE* streamOf(std::vector<char>& bytes) {
  if (bytes.empty()) {
    bytes.push_back('\0');
    std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "r");
    if (stream != nullptr) {
      std::fgetc(stream);
    }
    return stream;
  }
  return fmemopen(bytes.data(), bytes.size(), "r");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<char> readerBytes(data, data + size);
  std::vector<char> modelBytes = readerBytes;
  std::FILE* readerStream = streamOf(readerBytes);
  std::FILE* modelStream = streamOf(modelBytes);
  if (readerStream == nullptr || modelStream == nullptr) {
    std::abort();
  }
  std::vector<int> slots(slotCount, -1);
  const bool read = readNumbers(readerStream, slots.data(), slotCount);
  if (!read || slots != modelSlots(modelStream)) {
    std::abort();
  }
  std::fclose(readerStream);
  std::fclose(modelStream);
  return 0;
}

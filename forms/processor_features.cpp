// The one reader of this processor's features, for every step's choice of form, and the decoding
// of what it reads.
#include "processor_features.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

bool hasBit(unsigned word, unsigned index) {
  return (word & (1U << index)) != 0;
}

constexpr unsigned osxsaveBit = 27;  // of leaf 1's ECX
// XCR0's states: x87 is bit 0, SSE bit 1, YMM bit 2, the opmask bit 5, ZMM0-15's upper halves bit
// 6, ZMM16-31 bit 7.
constexpr std::uint64_t ymmStates = 0x06U;
constexpr std::uint64_t zmmStates = 0xe6U;

bool saves(std::uint64_t xcr0, std::uint64_t states) {
  return (xcr0 & states) == states;
}

}  // namespace

unsigned featuresOf(const CpuidWords& words) {
  const std::uint64_t saved = hasBit(words.leaf1Ecx, osxsaveBit) ? words.xcr0 : 0;
  const bool ymmSaved = saves(saved, ymmStates);
  const bool zmmSaved = saves(saved, zmmStates);
  const auto bitIf = [](bool reported, unsigned feature) { return reported ? feature : 0U; };
  return bitIf(hasBit(words.leaf1Ecx, 23), Feature::popcnt) |
         bitIf(hasBit(words.leaf7Ebx, 3), Feature::bmi1) |
         bitIf(hasBit(words.leaf7Ebx, 8), Feature::bmi2) |
         bitIf(hasBit(words.extendedLeaf1Ecx, 5), Feature::lzcnt) |  // ABM
         bitIf(ymmSaved && hasBit(words.leaf7Ebx, 5), Feature::avx2) |
         bitIf(zmmSaved && hasBit(words.leaf7Ebx, 16), Feature::avx512f) |
         bitIf(zmmSaved && hasBit(words.leaf7Ecx, 6), Feature::avx512vbmi2) |
         bitIf(zmmSaved && hasBit(words.leaf7Ebx, 31), Feature::avx512vl);
}

#if defined(__x86_64__)
unsigned featuresHere() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
    return 0;
  }
  CpuidWords words;
  words.leaf1Ecx = ecx;
  if (hasBit(ecx, osxsaveBit)) {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    words.xcr0 = (static_cast<std::uint64_t>(high) << 32U) | low;
  }
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0) {
    words.leaf7Ebx = ebx;
    words.leaf7Ecx = ecx;
  }
  if (__get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) != 0) {
    words.extendedLeaf1Ecx = ecx;
  }
  return featuresOf(words);
}
#else
unsigned featuresHere() {
  return 0;
}
#endif

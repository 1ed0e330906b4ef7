// The one reader of this processor's features, for every step's choice of form.
#include "processor_features.h"

#if defined(__x86_64__)
#include <cpuid.h>

#include <cstdint>

namespace {

bool hasBit(unsigned word, unsigned index) {
  return (word & (1U << index)) != 0;
}

// The states that the operating system saves on a switch of task (XCR0), where XGETBV may be
// read: without the YMM state (bits 1 and 2) no AVX2 instruction may run, without the opmask and
// ZMM states as well (bits 5 to 7) no AVX-512 instruction.
std::uint64_t savedStates(unsigned leaf1Ecx) {
  if (!hasBit(leaf1Ecx, 27)) {  // OSXSAVE
    return 0;
  }
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (static_cast<std::uint64_t>(high) << 32U) | low;
}

}  // namespace

unsigned featuresHere() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
    return 0;
  }
  const std::uint64_t saved = savedStates(ecx);
  const bool ymmSaved = (saved & 0x06U) == 0x06U;
  const bool zmmSaved = (saved & 0xe6U) == 0xe6U;
  unsigned has = hasBit(ecx, 23) ? Feature::popcnt : 0;
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0) {
    has |= hasBit(ebx, 3) ? Feature::bmi1 : 0;
    has |= hasBit(ebx, 8) ? Feature::bmi2 : 0;
    has |= ymmSaved && hasBit(ebx, 5) ? Feature::avx2 : 0;
    has |= zmmSaved && hasBit(ebx, 16) ? Feature::avx512f : 0;
    has |= zmmSaved && hasBit(ecx, 6) ? Feature::avx512vbmi2 : 0;
    has |= zmmSaved && hasBit(ebx, 31) ? Feature::avx512vl : 0;
  }
  if (__get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) != 0) {
    has |= hasBit(ecx, 5) ? Feature::lzcnt : 0;  // ABM
  }
  return has;
}
#else
unsigned featuresHere() {
  return 0;
}
#endif

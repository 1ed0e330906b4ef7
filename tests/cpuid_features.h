#pragma once

// The processor's features read from the cpuid instruction and the XGETBV register, apart from the
// compiler's run-time support that the sorts ask, so that the tests can check the sorts' own
// reading and their choice of form against it.
#if defined(__x86_64__)
#include <cpuid.h>

#include <cstdint>

struct CpuidFeatures {
  bool avx2 = false;
  bool bmi1 = false;
  bool bmi2 = false;
  bool avx512f = false;
  bool avx512vbmi2 = false;
};

// A vector instruction set is usable only where the processor has it and the operating system
// saves its registers: the YMM state (bits 1 and 2 of XCR0) for AVX2, and with the opmask and ZMM
// states (bits 5 to 7) for AVX-512.
inline CpuidFeatures cpuidFeatures() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
    return {};
  }
  std::uint64_t savedStates = 0;
  if ((ecx & (1U << 27U)) != 0) {  // OSXSAVE: XGETBV may be used
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    savedStates = (static_cast<std::uint64_t>(high) << 32U) | low;
  }
  const bool ymmSaved = (savedStates & 0x06U) == 0x06U;
  const bool zmmSaved = (savedStates & 0xe6U) == 0xe6U;
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) {
    return {};
  }
  const auto bit = [](unsigned word, unsigned index) { return (word & (1U << index)) != 0; };
  CpuidFeatures has;
  has.bmi1 = bit(ebx, 3);
  has.avx2 = ymmSaved && bit(ebx, 5);
  has.bmi2 = bit(ebx, 8);
  has.avx512f = zmmSaved && bit(ebx, 16);
  has.avx512vbmi2 = zmmSaved && bit(ecx, 6);
  return has;
}
#endif

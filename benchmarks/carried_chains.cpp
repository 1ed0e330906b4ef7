// Each chain is written out in assembly, in a function of its own, so that its instructions are
// exactly those named and each depends on the one before it in its chain; the loop's own counting
// runs beside the chains.
#include "carried_chains.h"

#include "processor_features.h"

#if defined(__x86_64__)

namespace {

// The scalar merge's and the scalar pass's chain: a compare of the carried value, and a
// conditional move into it on the compare's flags, once for each element the merge puts out and
// once for each two positions the pass walks.
[[gnu::noinline]] void compareAndMoveChain(long units) {
  int carried = 0;
  const int other = 1;
  for (long unit = 0; unit < units; unit += 4) {
    // NOLINTNEXTLINE(hicpp-no-assembler): the chain's instructions, as named
    asm volatile(
        "cmp %1, %0\n\tcmovg %1, %0\n\t"
        "cmp %1, %0\n\tcmovg %1, %0\n\t"
        "cmp %1, %0\n\tcmovg %1, %0\n\t"
        "cmp %1, %0\n\tcmovg %1, %0"
        : "+r"(carried)
        : "r"(other)
        : "cc");
  }
}

// Eight chains of conditional moves side by side, none waiting on another: how many conditional
// moves the processor runs a cycle, which the scalar loops hold several of for each one on their
// chain.
[[gnu::noinline]] void conditionalMovesSideBySide(long units) {
  int first = 1;
  int second = 2;
  int third = 3;
  int fourth = 4;
  int fifth = 5;
  int sixth = 6;
  int seventh = 7;
  int eighth = 8;
  const int other = 9;
  for (long unit = 0; unit < units; unit += 8) {
    // NOLINTNEXTLINE(hicpp-no-assembler): the chain's instructions, as named
    asm volatile(
        "cmovg %8, %0\n\tcmovg %8, %1\n\tcmovg %8, %2\n\tcmovg %8, %3\n\t"
        "cmovg %8, %4\n\tcmovg %8, %5\n\tcmovg %8, %6\n\tcmovg %8, %7"
        : "+r"(first), "+r"(second), "+r"(third), "+r"(fourth), "+r"(fifth), "+r"(sixth),
          "+r"(seventh), "+r"(eighth)
        : "r"(other));
  }
}

// The AVX2 pass's chain, and the step of every vector network: the lane-wise minimum of eight ints.
[[gnu::noinline]] void vectorMinimumChain(long units) {
  for (long unit = 0; unit < units; unit += 4) {
    // NOLINTNEXTLINE(hicpp-no-assembler): the chain's instructions, as named
    asm volatile(
        "vpminsd %%ymm1, %%ymm0, %%ymm0\n\t"
        "vpminsd %%ymm1, %%ymm0, %%ymm0\n\t"
        "vpminsd %%ymm1, %%ymm0, %%ymm0\n\t"
        "vpminsd %%ymm1, %%ymm0, %%ymm0"
        :
        :
        : "xmm0", "xmm1");
  }
  asm volatile("vzeroupper");  // NOLINT(hicpp-no-assembler): leaves no upper halves dirty
}

// Runs eight instructions that wait on nothing units / 8 times, then leaves no upper halves of
// the vector registers dirty.
template <typename EightInstructions>
[[gnu::always_inline]] inline void sideBySide(long units, EightInstructions eight) {
  for (long unit = 0; unit < units; unit += 8) {
    eight();
  }
  asm volatile("vzeroupper");  // NOLINT(hicpp-no-assembler): leaves no upper halves dirty
}

// Eight chains of lane-crossing permutes side by side: how many the processor runs a cycle. The
// AVX2 merge reverses a vector with one at each step from either end.
[[gnu::noinline]] void permutesSideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "vpermd %%ymm0, %%ymm8, %%ymm0\n\tvpermd %%ymm1, %%ymm8, %%ymm1\n\t"
        "vpermd %%ymm2, %%ymm8, %%ymm2\n\tvpermd %%ymm3, %%ymm8, %%ymm3\n\t"
        "vpermd %%ymm4, %%ymm8, %%ymm4\n\tvpermd %%ymm5, %%ymm8, %%ymm5\n\t"
        "vpermd %%ymm6, %%ymm8, %%ymm6\n\tvpermd %%ymm7, %%ymm8, %%ymm7"
        :
        :
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8");
  });
}

// The AVX2 merge's chain, from one network's upper vector to the next's: the larger of it and the
// vector loaded, reversed (vpmaxsd), then the three levels of the bitonic sort, each a shuffle, a
// minimum and a maximum side by side, and a blend. The reverse is of the vector loaded, off the
// chain.
[[gnu::noinline]] void mergeNetworkChain(long units) {
  for (long unit = 0; unit < units; ++unit) {
    // NOLINTNEXTLINE(hicpp-no-assembler): the chain's instructions, as named
    asm volatile(
        "vpmaxsd %%ymm5, %%ymm0, %%ymm0\n\t"
        "vperm2i128 $1, %%ymm0, %%ymm0, %%ymm3\n\t"
        "vpmaxsd %%ymm3, %%ymm0, %%ymm4\n\t"
        "vpminsd %%ymm3, %%ymm0, %%ymm0\n\t"
        "vpblendd $0xf0, %%ymm4, %%ymm0, %%ymm0\n\t"
        "vpshufd $0x4e, %%ymm0, %%ymm3\n\t"
        "vpmaxsd %%ymm3, %%ymm0, %%ymm4\n\t"
        "vpminsd %%ymm3, %%ymm0, %%ymm0\n\t"
        "vpblendd $0xcc, %%ymm4, %%ymm0, %%ymm0\n\t"
        "vpshufd $0xb1, %%ymm0, %%ymm3\n\t"
        "vpmaxsd %%ymm3, %%ymm0, %%ymm4\n\t"
        "vpminsd %%ymm3, %%ymm0, %%ymm0\n\t"
        "vpblendd $0xaa, %%ymm4, %%ymm0, %%ymm0"
        :
        :
        : "xmm0", "xmm3", "xmm4", "xmm5");
  }
  asm volatile("vzeroupper");  // NOLINT(hicpp-no-assembler): leaves no upper halves dirty
}

// The single instructions that the vector loops lean on, each eight times side by side, none
// waiting on another: how many of each the processor runs a cycle, the rates that a bound built
// from measurement takes (benchmarks/bounds.sh). A shuffle's eight chains each wait on their own
// register only, which its latency, at most eight of its issue cycles, lets run at full rate.

// The minima and maxima of the window passes and of the merge networks: a vector minimum.
[[gnu::noinline]] void minimaSideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "vpminsd %%ymm8, %%ymm0, %%ymm0\n\tvpminsd %%ymm8, %%ymm1, %%ymm1\n\t"
        "vpminsd %%ymm8, %%ymm2, %%ymm2\n\tvpminsd %%ymm8, %%ymm3, %%ymm3\n\t"
        "vpminsd %%ymm8, %%ymm4, %%ymm4\n\tvpminsd %%ymm8, %%ymm5, %%ymm5\n\t"
        "vpminsd %%ymm8, %%ymm6, %%ymm6\n\tvpminsd %%ymm8, %%ymm7, %%ymm7"
        :
        :
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8");
  });
}

// The AVX2 window pass's shifts: the halves that meet across two vectors, then a shift by bytes.
[[gnu::noinline]] void crossHalvesSideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "vperm2i128 $0x21, %%ymm8, %%ymm0, %%ymm0\n\tvperm2i128 $0x21, %%ymm8, %%ymm1, %%ymm1\n\t"
        "vperm2i128 $0x21, %%ymm8, %%ymm2, %%ymm2\n\tvperm2i128 $0x21, %%ymm8, %%ymm3, %%ymm3\n\t"
        "vperm2i128 $0x21, %%ymm8, %%ymm4, %%ymm4\n\tvperm2i128 $0x21, %%ymm8, %%ymm5, %%ymm5\n\t"
        "vperm2i128 $0x21, %%ymm8, %%ymm6, %%ymm6\n\tvperm2i128 $0x21, %%ymm8, %%ymm7, %%ymm7"
        :
        :
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8");
  });
}

[[gnu::noinline]] void byteShiftsSideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "vpalignr $4, %%ymm8, %%ymm0, %%ymm0\n\tvpalignr $4, %%ymm8, %%ymm1, %%ymm1\n\t"
        "vpalignr $4, %%ymm8, %%ymm2, %%ymm2\n\tvpalignr $4, %%ymm8, %%ymm3, %%ymm3\n\t"
        "vpalignr $4, %%ymm8, %%ymm4, %%ymm4\n\tvpalignr $4, %%ymm8, %%ymm5, %%ymm5\n\t"
        "vpalignr $4, %%ymm8, %%ymm6, %%ymm6\n\tvpalignr $4, %%ymm8, %%ymm7, %%ymm7"
        :
        :
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8");
  });
}

// The vector minimum at the full width of AVX-512.
[[gnu::noinline]] void minima512SideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "vpminsd %%zmm8, %%zmm0, %%zmm0\n\tvpminsd %%zmm8, %%zmm1, %%zmm1\n\t"
        "vpminsd %%zmm8, %%zmm2, %%zmm2\n\tvpminsd %%zmm8, %%zmm3, %%zmm3\n\t"
        "vpminsd %%zmm8, %%zmm4, %%zmm4\n\tvpminsd %%zmm8, %%zmm5, %%zmm5\n\t"
        "vpminsd %%zmm8, %%zmm6, %%zmm6\n\tvpminsd %%zmm8, %%zmm7, %%zmm7"
        :
        :
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8");
  });
}

// The AVX-512 forms' lane-crossing permute and the 16-lane pass's shift, at the full width.
[[gnu::noinline]] void permutes512SideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "vpermd %%zmm0, %%zmm8, %%zmm0\n\tvpermd %%zmm1, %%zmm8, %%zmm1\n\t"
        "vpermd %%zmm2, %%zmm8, %%zmm2\n\tvpermd %%zmm3, %%zmm8, %%zmm3\n\t"
        "vpermd %%zmm4, %%zmm8, %%zmm4\n\tvpermd %%zmm5, %%zmm8, %%zmm5\n\t"
        "vpermd %%zmm6, %%zmm8, %%zmm6\n\tvpermd %%zmm7, %%zmm8, %%zmm7"
        :
        :
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8");
  });
}

[[gnu::noinline]] void aligns512SideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "valignd $1, %%zmm8, %%zmm0, %%zmm0\n\tvalignd $1, %%zmm8, %%zmm1, %%zmm1\n\t"
        "valignd $1, %%zmm8, %%zmm2, %%zmm2\n\tvalignd $1, %%zmm8, %%zmm3, %%zmm3\n\t"
        "valignd $1, %%zmm8, %%zmm4, %%zmm4\n\tvalignd $1, %%zmm8, %%zmm5, %%zmm5\n\t"
        "valignd $1, %%zmm8, %%zmm6, %%zmm6\n\tvalignd $1, %%zmm8, %%zmm7, %%zmm7"
        :
        :
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8");
  });
}

// valignd on 256 bits (AVX-512 VL), which a pass of eight lanes with AVX-512's instructions
// would take in place of the two shuffles of AVX2.
[[gnu::noinline]] void aligns256SideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "valignd $1, %%ymm8, %%ymm0, %%ymm0\n\tvalignd $1, %%ymm8, %%ymm1, %%ymm1\n\t"
        "valignd $1, %%ymm8, %%ymm2, %%ymm2\n\tvalignd $1, %%ymm8, %%ymm3, %%ymm3\n\t"
        "valignd $1, %%ymm8, %%ymm4, %%ymm4\n\tvalignd $1, %%ymm8, %%ymm5, %%ymm5\n\t"
        "valignd $1, %%ymm8, %%ymm6, %%ymm6\n\tvalignd $1, %%ymm8, %%ymm7, %%ymm7"
        :
        :
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8");
  });
}

// Loads and stores of a whole vector, 4 bytes past a 64-byte boundary and on every vector's
// width from there, as the pass's fall at most offsets: every second 256-bit access crosses a
// cache line, every 512-bit one does. The buffer stays in the first-level cache.
alignas(64) int accessed[8 * 16 + 16];

[[gnu::noinline]] void loads256SideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "vmovdqu 4(%0), %%ymm0\n\tvmovdqu 36(%0), %%ymm1\n\tvmovdqu 68(%0), %%ymm2\n\t"
        "vmovdqu 100(%0), %%ymm3\n\tvmovdqu 132(%0), %%ymm4\n\tvmovdqu 164(%0), %%ymm5\n\t"
        "vmovdqu 196(%0), %%ymm6\n\tvmovdqu 228(%0), %%ymm7"
        :
        : "r"(accessed)
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
  });
}

[[gnu::noinline]] void stores256SideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "vmovdqu %%ymm0, 4(%0)\n\tvmovdqu %%ymm0, 36(%0)\n\tvmovdqu %%ymm0, 68(%0)\n\t"
        "vmovdqu %%ymm0, 100(%0)\n\tvmovdqu %%ymm0, 132(%0)\n\tvmovdqu %%ymm0, 164(%0)\n\t"
        "vmovdqu %%ymm0, 196(%0)\n\tvmovdqu %%ymm0, 228(%0)"
        :
        : "r"(accessed)
        : "memory");
  });
}

[[gnu::noinline]] void loads512SideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "vmovdqu32 4(%0), %%zmm0\n\tvmovdqu32 68(%0), %%zmm1\n\tvmovdqu32 132(%0), %%zmm2\n\t"
        "vmovdqu32 196(%0), %%zmm3\n\tvmovdqu32 260(%0), %%zmm4\n\tvmovdqu32 324(%0), %%zmm5\n\t"
        "vmovdqu32 388(%0), %%zmm6\n\tvmovdqu32 452(%0), %%zmm7"
        :
        : "r"(accessed)
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
  });
}

[[gnu::noinline]] void stores512SideBySide(long units) {
  sideBySide(units, [] {
    // NOLINTNEXTLINE(hicpp-no-assembler): the instructions, as named
    asm volatile(
        "vmovdqu32 %%zmm0, 4(%0)\n\tvmovdqu32 %%zmm0, 68(%0)\n\tvmovdqu32 %%zmm0, 132(%0)\n\t"
        "vmovdqu32 %%zmm0, 196(%0)\n\tvmovdqu32 %%zmm0, 260(%0)\n\tvmovdqu32 %%zmm0, 324(%0)\n\t"
        "vmovdqu32 %%zmm0, 388(%0)\n\tvmovdqu32 %%zmm0, 452(%0)"
        :
        : "r"(accessed)
        : "memory");
  });
}

}  // namespace

std::vector<CarriedChain> carriedChains() {
  const unsigned has = featuresHere();
  const bool avx2 = (has & Feature::avx2) != 0;
  const bool avx512 = (has & Feature::avx512f) != 0;
  const bool avx512vl = avx512 && (has & Feature::avx512vl) != 0;
  return {
      {"CompareAndMove", "perPair", compareAndMoveChain, true},
      {"ConditionalMovesSideBySide", "perMove", conditionalMovesSideBySide, true},
      {"VectorMinimum", "perInstruction", vectorMinimumChain, avx2},
      {"PermutesSideBySide", "perPermute", permutesSideBySide, avx2},
      {"MergeNetworkAvx2", "perNetwork", mergeNetworkChain, avx2},
      {"MinimaSideBySide", "perInstruction", minimaSideBySide, avx2},
      {"CrossHalvesSideBySide", "perInstruction", crossHalvesSideBySide, avx2},
      {"ByteShiftsSideBySide", "perInstruction", byteShiftsSideBySide, avx2},
      {"Loads256SideBySide", "perInstruction", loads256SideBySide, avx2},
      {"Stores256SideBySide", "perInstruction", stores256SideBySide, avx2},
      {"Minima512SideBySide", "perInstruction", minima512SideBySide, avx512},
      {"Permutes512SideBySide", "perInstruction", permutes512SideBySide, avx512},
      {"Aligns512SideBySide", "perInstruction", aligns512SideBySide, avx512},
      {"Aligns256SideBySide", "perInstruction", aligns256SideBySide, avx512vl},
      {"Loads512SideBySide", "perInstruction", loads512SideBySide, avx512},
      {"Stores512SideBySide", "perInstruction", stores512SideBySide, avx512},
  };
}

#else

std::vector<CarriedChain> carriedChains() {
  return {};
}

#endif

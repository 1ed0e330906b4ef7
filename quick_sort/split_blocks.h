// split by blocks of 64 elements, written once for every vector form of split over the lane
// operations of a struct Lanes:
//   using Vector: a vector of `count` ints (4 or 8); broadcast(value): value in every lane;
//   greaterBitsOf(elements, pivots): bit i set when elements[i] > pivot, for the count elements
//     from elements on, where pivots holds the pivot in every lane;
//   and, where it pays, greaterBitsOfFour(elements, pivots): the same for 4 * count elements.
//
// Each form's file includes this inside an anonymous namespace, after split_forms.h and its
// target's header (forms/<target>.h, which brings the standard headers used here and opens the
// target's region where it has one): so each form compiles its own copy for its own instruction
// set, with internal linkage. The namespace declares insideTargetNamespace, without which this does
// not compile.
static_assert(insideTargetNamespace, "split_blocks.h is included inside a target's namespace");

constexpr std::ptrdiff_t blockSize = 64;

// Whether the lanes gather the bits of four vectors at once, as narrowing them to bytes does.
template <typename Lanes>
concept GathersFour = requires(const int* elements, typename Lanes::Vector pivots) {
  Lanes::greaterBitsOfFour(elements, pivots);
};

// The elements a group compares at once: four vectors where the lanes gather them, else one.
template <typename Lanes>
constexpr std::ptrdiff_t groupSize = GathersFour<Lanes> ? 4 * Lanes::count : Lanes::count;

template <typename Lanes>
[[gnu::always_inline]] inline std::uint64_t greaterBitsOfGroup(const int* elements,
                                                               typename Lanes::Vector pivots) {
  if constexpr (GathersFour<Lanes>) {
    return Lanes::greaterBitsOfFour(elements, pivots);
  } else {
    return Lanes::greaterBitsOf(elements, pivots);
  }
}

// Bit i set when elements[i] > pivot, for 0 < count <= 64, reading nothing past count and nothing
// before elements + count - 8: a group at a time while they remain, then a vector. Where fewer
// than a vector's count are left, the last vector that ends at count - 1 is compared instead, and
// only its new bits kept: the caller's range holds at least eight elements up to there.
//
// Inlined at every optimisation level: at -O2, GCC would call it, and a whole sort of values from
// 1 to 99, whose splits are mostly of short runs of equal values, took about 1.07 times as long.
template <typename Lanes>
[[gnu::always_inline]] inline std::uint64_t greaterBits(const int* elements, std::ptrdiff_t count,
                                                        int pivot) {
  constexpr std::ptrdiff_t lanes = Lanes::count;
  static_assert(lanes <= 8, "the compares read at most eight elements back from a block's end");
  const typename Lanes::Vector pivots = Lanes::broadcast(pivot);
  std::uint64_t bits = 0;
  std::ptrdiff_t first = 0;
  // Unrolled for a whole block, of at most eight groups, at every optimisation level: at -O2, GCC
  // would keep the loop.
#pragma GCC unroll 8
  for (; count - first >= groupSize<Lanes>; first += groupSize<Lanes>) {
    bits |= greaterBitsOfGroup<Lanes>(elements + first, pivots) << first;
  }
  for (; count - first >= lanes; first += lanes) {
    bits |= Lanes::greaterBitsOf(elements + first, pivots) << first;
  }
  if (first < count) {
    const std::uint64_t last = Lanes::greaterBitsOf(elements + count - lanes, pivots);
    bits |= count >= lanes ? last << (count - lanes) : last >> (lanes - count);
  }
  return bits;
}

// Shorter ranges are compared one element at a time, so every range that the vector compares see
// holds at least eight elements.
constexpr int smallestRange = 8;

// Bits 0 .. count-1, for 0 <= count <= 64.
inline std::uint64_t bitsBelow(std::ptrdiff_t count) {
  return count == 0 ? 0 : ~std::uint64_t{0} >> (blockSize - count);
}

// Swaps, pairs times, the element of left's lowest set bit with the element of right's highest
// set bit, and clears both bits (pairs is at most the bits in either); bit i of left stands for
// array[leftFirst + i], of right for array[rightFirst + i].
inline void swapPairs(int* array, std::ptrdiff_t leftFirst, std::uint64_t& left,
                      std::ptrdiff_t rightFirst, std::uint64_t& right, int pairs) {
  for (int pair = 0; pair < pairs; ++pair) {
    const int leftBit = std::countr_zero(left);
    const int rightBit = 63 - std::countl_zero(right);
    std::swap(array[leftFirst + leftBit], array[rightFirst + rightBit]);
    left &= left - 1;
    // Each mask holds a bit for every pair, so rightBit is never negative.
    right ^=
        std::uint64_t{1} << rightBit;  // NOLINT(clang-analyzer-core.UndefinedBinaryOperatorResult)
  }
}

// finishSplit where the count elements left, at most 64, have their greater bits in greater.
[[gnu::always_inline]] inline int finishWithin64(int* array, int low, std::ptrdiff_t from,
                                                 std::ptrdiff_t count, std::uint64_t greater) {
  const std::ptrdiff_t atMost = count - std::popcount(greater);
  std::uint64_t leaving = greater & bitsBelow(atMost);
  std::uint64_t coming = ~greater & bitsBelow(count) & ~bitsBelow(atMost);
  swapPairs(array, from, leaving, from, coming, std::popcount(leaving));
  std::swap(array[low], array[from - 1 + atMost]);
  return static_cast<int>(from - 1 + atMost);
}

// Finishes the split of array[low..high] when only from..to, at most two blocks, is left to
// partition: everything in low+1..from-1 is at most the pivot and everything in to+1..high is
// greater. Once the scans meet, low+1..last holds exactly the elements at most the pivot, so last
// is from - 1 plus their count in from..to, and the swaps still to come pair the elements greater
// than the pivot in from..last, from the left, with those at most the pivot in last+1..to, from
// the right, as the scans meet them; there are as many of one as of the other.
template <typename Lanes>
[[gnu::always_inline]] inline int finishSplit(int* array, int low, std::ptrdiff_t from,
                                              std::ptrdiff_t to, int pivot) {
  // The compares read the eight elements that end at `to` where fewer are left: they lie in
  // the range because it holds at least smallestRange elements.
  assert(to - 7 >= low);
  const std::ptrdiff_t count = to - from + 1;
  if (count <= blockSize) {
    const std::uint64_t greater = count > 0 ? greaterBits<Lanes>(array + from, count, pivot) : 0;
    return finishWithin64(array, low, from, count, greater);
  }
  const std::ptrdiff_t upperCount = count - blockSize;
  const std::uint64_t lower = greaterBits<Lanes>(array + from, blockSize, pivot);
  const std::uint64_t upper = greaterBits<Lanes>(array + from + blockSize, upperCount, pivot);
  const std::ptrdiff_t atMost = count - std::popcount(lower) - std::popcount(upper);
  // Where atMost <= 64, the leaving elements are all in the lower block, and come in from the
  // upper block first, then from the lower; otherwise they all come in from the upper block,
  // first for the lower block's leaving elements, then for the upper block's.
  const std::ptrdiff_t lowerAtMost = std::min(atMost, blockSize);
  const std::ptrdiff_t upperAtMost = atMost - lowerAtMost;
  std::uint64_t lowerLeaving = lower & bitsBelow(lowerAtMost);
  std::uint64_t upperLeaving = upper & bitsBelow(upperAtMost);
  std::uint64_t lowerComing = ~lower & ~bitsBelow(lowerAtMost);
  std::uint64_t upperComing = ~upper & bitsBelow(upperCount) & ~bitsBelow(upperAtMost);
  swapPairs(array, from, lowerLeaving, from + blockSize, upperComing,
            std::min(std::popcount(lowerLeaving), std::popcount(upperComing)));
  swapPairs(array, from, lowerLeaving, from, lowerComing, std::popcount(lowerLeaving));
  swapPairs(array, from + blockSize, upperLeaving, from + blockSize, upperComing,
            std::popcount(upperLeaving));
  const std::ptrdiff_t last = from - 1 + atMost;
  std::swap(array[low], array[last]);
  return static_cast<int>(last);
}

// split of a range of fewer than eight elements, compared one at a time.
inline int splitShortRange(int* array, int low, int high) {
  const int pivot = array[low];
  if (high == low + 1) {
    // The scans swap two elements exactly when the second is at most the first.
    const int other = array[high];
    const bool swaps = other <= pivot;
    array[low] = swaps ? other : pivot;
    array[high] = swaps ? pivot : other;
    return swaps ? high : low;
  }
  std::uint64_t greater = 0;
  for (int position = low + 1; position <= high; ++position) {
    greater |= static_cast<std::uint64_t>(array[position] > pivot) << (position - low - 1);
  }
  return finishWithin64(array, low, low + 1, high - low, greater);
}

// The textbook scans swap the k-th element greater than the pivot from the left with the k-th
// element at most the pivot from the right, as long as the first lies left of the second. A left
// block's mask marks the elements greater than the pivot in it, a right block's those at most the
// pivot; taking the left marks lowest first and the right marks highest first, and moving on from
// a block only when all its marks are paired, pairs the same k-th with k-th. While the two blocks
// do not overlap, every left mark lies left of every right mark, so each pair is a textbook swap.
// When no further block fits between them, finishSplit takes what is left.
template <typename Lanes>
int splitByBlocks(int* array, int low, int high) {
  if (high - low < smallestRange - 1) {
    return splitShortRange(array, low, high);
  }
  const int pivot = array[low];
  std::ptrdiff_t leftBlock = low + 1;                  // the first position of the left block
  std::ptrdiff_t rightBlock = high - (blockSize - 1);  // the first position of the right block
  if (rightBlock - leftBlock < blockSize) {
    return finishSplit<Lanes>(array, low, leftBlock, high, pivot);
  }
  std::uint64_t leftMarks = greaterBits<Lanes>(array + leftBlock, blockSize, pivot);
  std::uint64_t rightMarks = ~greaterBits<Lanes>(array + rightBlock, blockSize, pivot);
  while (true) {
    swapPairs(array, leftBlock, leftMarks, rightBlock, rightMarks,
              std::min(std::popcount(leftMarks), std::popcount(rightMarks)));
    if (leftMarks == 0) {
      if (rightBlock - leftBlock < 2 * blockSize) {
        break;
      }
      leftBlock += blockSize;
      leftMarks = greaterBits<Lanes>(array + leftBlock, blockSize, pivot);
    }
    if (rightMarks == 0) {
      if (rightBlock - leftBlock < 2 * blockSize) {
        break;
      }
      rightBlock -= blockSize;
      rightMarks = ~greaterBits<Lanes>(array + rightBlock, blockSize, pivot);
    }
  }
  const std::ptrdiff_t from = leftMarks == 0 ? leftBlock + blockSize : leftBlock;
  const std::ptrdiff_t to = rightMarks == 0 ? rightBlock - 1 : rightBlock + (blockSize - 1);
  return finishSplit<Lanes>(array, low, from, to, pivot);
}

// merge by bitonic merging networks, written once for every vector target over the lane
// operations of a struct Lanes:
//   using Vector: a vector of `count` ints (count is 4 or more);
//   load(elements), store(elements, vector): count ints, unaligned;
//   minimum(a, b), maximum(a, b): lane by lane;
//   reverse(vector): lane i moved to lane count - 1 - i;
//   sortBitonic(vector): a bitonic sequence (ascending then descending, or the reverse) sorted;
//   keepLanes(ascending, first, end): the lanes before first replaced by INT_MIN and those from
//     end on by INT_MAX, so that the vector stays ascending and the replaced lanes sort to the
//     outer ends;
//   fromTwo(lower, upper, first), fromFour(first4, second4, third4, fourth4, first): lanes first
//     .. first + count - 1 of the lanes of the vectors one after the other;
//   and, where count is 8 or more, mergeInOneVector(left, leftCount, right, rightCount, out): the
//     register merge below of a width of count / 2.
//
// Each target's file includes this inside an anonymous namespace, after merge_forms.h and its
// target's header (forms/<target>.h, which brings the standard headers used here and opens the
// target's region where it has one): so each target compiles its own copy for its own instruction
// set, with internal linkage. The namespace declares insideTargetNamespace, without which this does
// not compile.
static_assert(insideTargetNamespace, "merge_networks.h is included inside a target's namespace");

// Merges two ascending vectors: lower receives the count smallest of the two, upper the count
// largest, each ascending. Against the other vector reversed, the lane-wise minimum holds the
// count smallest and the maximum the count largest, each a bitonic sequence.
template <typename Lanes>
[[gnu::always_inline]] inline void mergeVectors(typename Lanes::Vector& lower,
                                                typename Lanes::Vector& upper) {
  const typename Lanes::Vector reversed = Lanes::reverse(upper);
  const typename Lanes::Vector smallest = Lanes::minimum(lower, reversed);
  upper = Lanes::sortBitonic(Lanes::maximum(lower, reversed));
  lower = Lanes::sortBitonic(smallest);
}

// The vectors of the register merges: from where the left run starts, the left run and then some
// of the right; ending where the right run ends, some of the left and then the right run. keepLanes
// replaces the lanes of the other run, which then sort to the outer ends of the merge.
template <typename Lanes>
[[gnu::always_inline]] inline typename Lanes::Vector leftVector(const int* left, int leftCount,
                                                                int first) {
  return Lanes::keepLanes(Lanes::load(left + first), 0, leftCount - first);
}

template <typename Lanes>
[[gnu::always_inline]] inline typename Lanes::Vector rightVector(const int* rightEnd,
                                                                 int rightCount, int width,
                                                                 int first) {
  return Lanes::keepLanes(Lanes::load(rightEnd - width + first), width - rightCount - first,
                          Lanes::count);
}

// Merges, in registers, runs of at most width elements each and at least width together,
// putting them out from out on (which may be where the left run starts): the width elements from
// where the left run starts, and the width elements that end where the right run ends, as above,
// merged, then the merge put out from between the replaced lanes, as the width elements from out
// on and the width elements that end at its end, which overlap where the runs hold fewer than
// 2 * width elements. Here width is count: one vector for each run.
template <typename Lanes>
void mergeInTwoVectors(const int* left, int leftCount, const int* right, int rightCount, int* out) {
  constexpr int lanes = Lanes::count;
  typename Lanes::Vector lower = leftVector<Lanes>(left, leftCount, 0);
  typename Lanes::Vector upper = rightVector<Lanes>(right + rightCount, rightCount, lanes, 0);
  mergeVectors<Lanes>(lower, upper);
  Lanes::store(out, Lanes::fromTwo(lower, upper, lanes - rightCount));
  Lanes::store(out + leftCount + rightCount - lanes, Lanes::fromTwo(lower, upper, leftCount));
}

// Sorts a bitonic sequence held in `count` vectors, a power of two: a level at each distance from
// count / 2 vectors down to one, then each vector is bitonic.
template <typename Lanes, int count>
[[gnu::always_inline]] inline void sortBitonicVectors(typename Lanes::Vector (&vectors)[count]) {
  // The loops of the register merges are unrolled at every optimisation level: at -O2, GCC would
  // keep them, and mergeSort took about 1.06 to 1.14 times as long.
#pragma GCC unroll 4
  for (int distance = count / 2; distance >= 1; distance /= 2) {
#pragma GCC unroll 8
    for (int k = 0; k < count; ++k) {
      if ((k & distance) == 0) {
        const typename Lanes::Vector lower = Lanes::minimum(vectors[k], vectors[k + distance]);
        vectors[k + distance] = Lanes::maximum(vectors[k], vectors[k + distance]);
        vectors[k] = lower;
      }
    }
  }
#pragma GCC unroll 8
  for (typename Lanes::Vector& vector : vectors) {
    vector = Lanes::sortBitonic(vector);
  }
}

// The register merge of runs of perRun vectors each, as above, up to where it is put out: against
// the right run's vectors reversed, the lane-wise minima are a bitonic sequence of the smallest
// perRun * count elements and the maxima one of the largest; each is left sorted.
template <typename Lanes, int perRun>
[[gnu::always_inline]] inline void mergeInHalves(const int* left, int leftCount, const int* right,
                                                 int rightCount,
                                                 typename Lanes::Vector (&smallest)[perRun],
                                                 typename Lanes::Vector (&largest)[perRun]) {
  constexpr int lanes = Lanes::count;
  const int* const rightEnd = right + rightCount;
#pragma GCC unroll 8
  for (int k = 0; k < perRun; ++k) {
    const typename Lanes::Vector fromLeft = leftVector<Lanes>(left, leftCount, k * lanes);
    const typename Lanes::Vector fromRight = Lanes::reverse(
        rightVector<Lanes>(rightEnd, rightCount, perRun * lanes, (perRun - 1 - k) * lanes));
    smallest[k] = Lanes::minimum(fromLeft, fromRight);
    largest[k] = Lanes::maximum(fromLeft, fromRight);
  }
  sortBitonicVectors<Lanes>(smallest);
  sortBitonicVectors<Lanes>(largest);
}

// The same with a width of 2 * count, two vectors for each run, the merge put out by fromFour.
template <typename Lanes>
void mergeInFourVectors(const int* left, int leftCount, const int* right, int rightCount,
                        int* out) {
  using Vector = typename Lanes::Vector;
  constexpr int lanes = Lanes::count;
  constexpr int width = 2 * lanes;
  Vector smallest[2];
  Vector largest[2];
  mergeInHalves<Lanes>(left, leftCount, right, rightCount, smallest, largest);
  const int firstOut = width - rightCount;
  int* const lastOut = out + leftCount + rightCount - width;
  const auto fromMerge = [&](int first) {
    return Lanes::fromFour(smallest[0], smallest[1], largest[0], largest[1], first);
  };
  Lanes::store(out, fromMerge(firstOut));
  Lanes::store(out + lanes, fromMerge(firstOut + lanes));
  Lanes::store(lastOut, fromMerge(leftCount));
  Lanes::store(lastOut + lanes, fromMerge(leftCount + lanes));
}

// The same with a width of 4 * count, four vectors for each run. Which of the eight vectors the
// merge's lanes come from depends on the runs' lengths, so the merge is put out through a buffer:
// from between its replaced lanes, the 4 * count elements from out on and the 4 * count that end
// at its end.
template <typename Lanes>
void mergeInEightVectors(const int* left, int leftCount, const int* right, int rightCount,
                         int* out) {
  using Vector = typename Lanes::Vector;
  constexpr int lanes = Lanes::count;
  constexpr int width = 4 * lanes;
  Vector smallest[4];
  Vector largest[4];
  mergeInHalves<Lanes>(left, leftCount, right, rightCount, smallest, largest);
  alignas(64) int merged[2 * width];
#pragma GCC unroll 4
  for (int k = 0; k < 4; ++k) {
    Lanes::store(merged + static_cast<std::ptrdiff_t>(k) * lanes, smallest[k]);
    Lanes::store(merged + width + static_cast<std::ptrdiff_t>(k) * lanes, largest[k]);
  }
  const int* const first = merged + (width - rightCount);
  const std::ptrdiff_t last = leftCount + rightCount - width;
#pragma GCC unroll 4
  for (std::ptrdiff_t offset = 0; offset < width; offset += lanes) {
    Lanes::store(out + offset, Lanes::load(first + offset));
  }
#pragma GCC unroll 4
  for (std::ptrdiff_t offset = last; offset < last + width; offset += lanes) {
    Lanes::store(out + offset, Lanes::load(first + offset));
  }
}

// Merges the runs left[0..leftCount-1] and right[0..rightCount-1] in registers, putting them
// out from out on (which may be where the left run starts), where they fit; returns whether they
// did. The left run lies before the right run in the array: the vectors read from where the
// left run starts and up to where the right run ends lie between the two. Inlined into each
// caller: a merge of a few elements takes little more than the call itself would.
template <typename Lanes>
[[gnu::always_inline]] inline bool tryMergeInRegisters(const int* left, int leftCount,
                                                       const int* right, int rightCount, int* out) {
  constexpr int lanes = Lanes::count;
  const int width = registerWidthFor(leftCount, rightCount, 4 * lanes);
  if (width == lanes) {
    mergeInTwoVectors<Lanes>(left, leftCount, right, rightCount, out);
  } else if (width == 2 * lanes) {
    mergeInFourVectors<Lanes>(left, leftCount, right, rightCount, out);
  } else if (width == 4 * lanes) {
    mergeInEightVectors<Lanes>(left, leftCount, right, rightCount, out);
  } else if (width == 0) {
    return false;
  } else if constexpr (lanes >= 8) {
    Lanes::mergeInOneVector(left, leftCount, right, rightCount, out);
  }
  return true;
}

// The first step from the fronts of the runs: merges the first count of each, puts out the lower
// vector and returns the upper, the count largest taken so far.
template <typename Lanes>
[[gnu::always_inline]] inline typename Lanes::Vector startFromFronts(const int*& left,
                                                                     const int*& right, int*& out) {
  constexpr int lanes = Lanes::count;
  typename Lanes::Vector largest = Lanes::load(left);
  typename Lanes::Vector lower = Lanes::load(right);
  left += lanes;
  right += lanes;
  mergeVectors<Lanes>(lower, largest);
  Lanes::store(out, lower);
  out += lanes;
  return largest;
}

// A step from the fronts of the runs: merges the count largest taken so far, `largest`, with the
// next count of the run whose front element is smaller, and puts out the lower vector. Every
// element put out from the fronts is at most every element not yet taken.
template <typename Lanes>
[[gnu::always_inline]] inline void takeFromFronts(const int*& left, const int*& right,
                                                  typename Lanes::Vector& largest, int*& out) {
  constexpr int lanes = Lanes::count;
  const bool takesLeft = *left < *right;
  const int* const next = takesLeft ? left : right;
  left += takesLeft ? lanes : 0;
  right += takesLeft ? 0 : lanes;
  // The vector loaded is the one reversed, so that no reverse lies on the chain from one step's
  // largest to the next.
  typename Lanes::Vector taken = Lanes::load(next);
  mergeVectors<Lanes>(largest, taken);
  Lanes::store(out, largest);
  largest = taken;
  out += lanes;
}

// The same step from the backs of the runs, which end at leftBack and rightBack: merges the count
// smallest taken so far, `smallest`, with the count before the back of the run whose last element
// is larger, and puts out the upper vector before outBack. Every element put out from the backs is
// at least every element not yet taken.
template <typename Lanes>
[[gnu::always_inline]] inline void takeFromBacks(const int*& leftBack, const int*& rightBack,
                                                 typename Lanes::Vector& smallest, int*& outBack) {
  constexpr int lanes = Lanes::count;
  const bool takesLeft = leftBack[-1] > rightBack[-1];
  leftBack -= takesLeft ? lanes : 0;
  rightBack -= takesLeft ? 0 : lanes;
  typename Lanes::Vector upper = Lanes::load(takesLeft ? leftBack : rightBack);
  mergeVectors<Lanes>(smallest, upper);
  outBack -= lanes;
  Lanes::store(outBack, upper);
}

// The first step from the backs of the runs, which end at leftBack and rightBack: merges the last
// count of each, puts out the upper vector before outBack and returns the lower, the count
// smallest taken so far.
template <typename Lanes>
[[gnu::always_inline]] inline typename Lanes::Vector startFromBacks(const int*& leftBack,
                                                                    const int*& rightBack,
                                                                    int*& outBack) {
  constexpr int lanes = Lanes::count;
  leftBack -= lanes;
  rightBack -= lanes;
  typename Lanes::Vector smallest = Lanes::load(leftBack);
  typename Lanes::Vector upper = Lanes::load(rightBack);
  mergeVectors<Lanes>(smallest, upper);
  outBack -= lanes;
  Lanes::store(outBack, upper);
  return smallest;
}

// Merges the runs left[0..leftCount-1] and right[0..rightCount-1], the left lying before the
// right in the array, putting them out from out on: in registers where they fit; else, where each
// holds count elements, from the fronts while both hold count more, and what the fronts have not
// put out, from the positions that leftTaken finds, in registers where it fits; else by the
// textbook steps.
template <typename Lanes>
void mergeFromFronts(const int* left, int leftCount, const int* right, int rightCount, int* out) {
  constexpr std::ptrdiff_t lanes = Lanes::count;
  if (tryMergeInRegisters<Lanes>(left, leftCount, right, rightCount, out)) {
    return;
  }
  if (leftCount < lanes || rightCount < lanes) {
    mergeRestInto(out, left, left + leftCount, right, right + rightCount);
    return;
  }
  const int* const leftEnd = left + leftCount;
  const int* const rightEnd = right + rightCount;
  const int* leftFront = left;
  const int* rightFront = right;
  int* const outStart = out;
  typename Lanes::Vector largest = startFromFronts<Lanes>(leftFront, rightFront, out);
  while (leftEnd - leftFront >= lanes && rightEnd - rightFront >= lanes) {
    takeFromFronts<Lanes>(leftFront, rightFront, largest, out);
  }
  const auto taken = static_cast<int>(out - outStart);
  const auto fromLeft = static_cast<int>(leftTaken(left, leftCount, right, rightCount, taken));
  const int* const leftRest = left + fromLeft;
  const int* const rightRest = right + (taken - fromLeft);
  const int leftRestCount = leftCount - fromLeft;
  const int rightRestCount = rightCount - (taken - fromLeft);
  if (!tryMergeInRegisters<Lanes>(leftRest, leftRestCount, rightRest, rightRestCount, out)) {
    mergeRestInto(out, leftRest, leftRest + leftRestCount, rightRest, rightRest + rightRestCount);
  }
}

// Takes from both ends of the runs left .. leftEnd - 1 and right .. rightEnd - 1, each of at least
// 4 * count elements, at once, while each run holds enough for a step from each end: from the
// fronts, putting out the smallest elements in order from out on, and from the backs, the largest
// down to outBack; the two chains of networks do not wait on each other. Leaves out and outBack
// where the two ends stopped.
template <typename Lanes>
void takeFromBothEnds(const int* left, const int* leftEnd, const int* right, const int* rightEnd,
                      int*& out, int*& outBack) {
  constexpr std::ptrdiff_t lanes = Lanes::count;
  typename Lanes::Vector largest = startFromFronts<Lanes>(left, right, out);
  typename Lanes::Vector smallest = startFromBacks<Lanes>(leftEnd, rightEnd, outBack);
  while (leftEnd - left >= 2 * lanes && rightEnd - right >= 2 * lanes) {
    takeFromFronts<Lanes>(left, right, largest, out);
    takeFromBacks<Lanes>(leftEnd, rightEnd, smallest, outBack);
  }
}

// Merges runs of at least count elements each, through the scratch buffer. Where each holds
// 4 * count elements or more, from both ends at once first: what the fronts have put out is the
// smallest elements of the runs, as many as they have put out, and what the backs have put out the
// largest, so the textbook steps put out the same there. The elements between, the rest of each
// run from the position that leftTaken finds for the fronts up to the one it finds for the backs,
// are merged from their fronts into the space between.
template <typename Lanes>
void mergeLongRuns(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  assert(fitsScratch(leftLow, rightHigh));
  constexpr std::ptrdiff_t lanes = Lanes::count;
  int scratch[mergeCapacity];
  const int* const left = array + leftLow;
  const int* const right = array + rightLow;
  const int leftCount = leftHigh - leftLow + 1;
  const int rightCount = rightHigh - rightLow + 1;
  int* out = scratch + leftLow;
  int* outBack = scratch + rightHigh + 1;
  if (leftCount >= 4 * lanes && rightCount >= 4 * lanes) {
    takeFromBothEnds<Lanes>(left, left + leftCount, right, right + rightCount, out, outBack);
  }
  const auto taken = static_cast<int>(out - (scratch + leftLow));
  const auto untilBack = static_cast<int>(outBack - (scratch + leftLow));
  const auto fromLeft = static_cast<int>(leftTaken(left, leftCount, right, rightCount, taken));
  const auto fromLeftUntilBack =
      static_cast<int>(leftTaken(left, leftCount, right, rightCount, untilBack));
  const int leftBetween = fromLeftUntilBack - fromLeft;
  mergeFromFronts<Lanes>(left + fromLeft, leftBetween, right + (taken - fromLeft),
                         untilBack - taken - leftBetween, out);
  // A vector at a time, the last ending at rightHigh; at -O2, GCC would copy one at a time.
  for (std::ptrdiff_t first = leftLow; first < rightHigh - (lanes - 1); first += lanes) {
    Lanes::store(array + first, Lanes::load(scratch + first));
  }
  Lanes::store(array + rightHigh - (lanes - 1), Lanes::load(scratch + rightHigh - (lanes - 1)));
}

// The merge of the runs array[leftLow..leftHigh] and array[rightLow..rightHigh]: in registers
// where they fit, by the streaming network where each holds at least count elements, else by
// mergeScalar's steps.
template <typename Lanes>
void mergeByNetworks(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  if (eitherRunEmpty(leftLow, leftHigh, rightLow, rightHigh)) {
    return;
  }
  const int leftCount = leftHigh - leftLow + 1;
  const int rightCount = rightHigh - rightLow + 1;
  int* const left = array + leftLow;
  int* const right = array + rightLow;
  if (tryMergeInRegisters<Lanes>(left, leftCount, right, rightCount, left)) {
    return;
  }
  if (leftCount >= Lanes::count && rightCount >= Lanes::count) {
    mergeLongRuns<Lanes>(array, leftLow, leftHigh, rightLow, rightHigh);
  } else {
    mergeScalar(array, leftLow, leftHigh, rightLow, rightHigh);
  }
}

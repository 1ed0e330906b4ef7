// The lane operations that the skeletons of the steps ask for, written in plain C++ one lane at a
// time on an array of `width` ints, so that the tests can hold the skeletons to the textbook steps
// at every width on every machine, also at widths that only some processors run. With them, the
// standard headers that the skeletons use.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>

template <int width>
struct PlainLanes {
  struct Vector {
    int lane[width];
  };
  static constexpr int count = width;

  static Vector load(const int* elements) {
    Vector vector;
    std::copy(elements, elements + width, vector.lane);
    return vector;
  }

  static void store(int* elements, const Vector& vector) {
    std::copy(vector.lane, vector.lane + width, elements);
  }

  static Vector minimum(const Vector& a, const Vector& b) {
    Vector least;
    for (int i = 0; i < width; ++i) {
      least.lane[i] = std::min(a.lane[i], b.lane[i]);
    }
    return least;
  }

  static Vector maximum(const Vector& a, const Vector& b) {
    Vector greatest;
    for (int i = 0; i < width; ++i) {
      greatest.lane[i] = std::max(a.lane[i], b.lane[i]);
    }
    return greatest;
  }

  static Vector broadcast(int value) {
    Vector vector;
    std::fill(vector.lane, vector.lane + width, value);
    return vector;
  }

  static int lowest(const Vector& vector) {
    return vector.lane[0];
  }

  template <int n>
  static Vector shiftInFromAbove(const Vector& below, const Vector& above) {
    return fromTwo(below, above, n);
  }

  static Vector reverse(const Vector& vector) {
    Vector reversed;
    std::reverse_copy(vector.lane, vector.lane + width, reversed.lane);
    return reversed;
  }

  // Half-cleaners at distances width / 2 down to 1: each lane meets its partner, the lower lane
  // keeping the smaller.
  static Vector sortBitonic(Vector vector) {
    for (int distance = width / 2; distance >= 1; distance /= 2) {
      for (int i = 0; i < width; ++i) {
        if ((i & distance) == 0) {
          const int lower = std::min(vector.lane[i], vector.lane[i + distance]);
          vector.lane[i + distance] = std::max(vector.lane[i], vector.lane[i + distance]);
          vector.lane[i] = lower;
        }
      }
    }
    return vector;
  }

  static Vector keepLanes(Vector ascending, int first, int end) {
    for (int i = 0; i < width; ++i) {
      ascending.lane[i] = i < first ? INT_MIN : i >= end ? INT_MAX : ascending.lane[i];
    }
    return ascending;
  }

  static Vector fromTwo(const Vector& lower, const Vector& upper, int first) {
    const Vector* const vectors[] = {&lower, &upper};
    return fromVectors(vectors, first);
  }

  static Vector fromFour(const Vector& first4, const Vector& second4, const Vector& third4,
                         const Vector& fourth4, int first) {
    const Vector* const vectors[] = {&first4, &second4, &third4, &fourth4};
    return fromVectors(vectors, first);
  }

  // The register merge of a width of width / 2, in one vector: the left run's half-vector from
  // where it starts, and the right run's that ends where it ends, reversed, make one bitonic
  // sequence, as in the register merge of two vectors.
  static void mergeInOneVector(const int* left, int leftCount, const int* right, int rightCount,
                               int* out) {
    constexpr int half = width / 2;
    Vector bitonic;
    for (int i = 0; i < half; ++i) {
      bitonic.lane[i] = i < leftCount ? left[i] : INT_MAX;
      const int fromEnd = half - 1 - i;
      bitonic.lane[half + i] =
          fromEnd >= half - rightCount ? right[rightCount - half + fromEnd] : INT_MIN;
    }
    const Vector merged = sortBitonic(bitonic);
    std::copy(merged.lane + (half - rightCount), merged.lane + (2 * half - rightCount), out);
    std::copy(merged.lane + leftCount, merged.lane + leftCount + half,
              out + leftCount + rightCount - half);
  }

  // Bit i set where elements[i] > pivot, for the width elements from elements on.
  static std::uint64_t greaterBitsOf(const int* elements, const Vector& pivots) {
    std::uint64_t bits = 0;
    for (int i = 0; i < width; ++i) {
      bits |= static_cast<std::uint64_t>(elements[i] > pivots.lane[i]) << i;
    }
    return bits;
  }

 private:
  template <std::size_t vectorCount>
  static Vector fromVectors(const Vector* const (&vectors)[vectorCount], int first) {
    Vector picked;
    for (int i = 0; i < width; ++i) {
      const int at = first + i;
      picked.lane[i] = vectors[at / width]->lane[at % width];
    }
    return picked;
  }
};

// The WebAssembly SIMD target, for the forms with four ints to a vector in a module built with
// -msimd128, which runs only where the engine has SIMD: the standard headers that the skeletons
// use, and the lane operations that the skeletons of the steps ask for. It needs no region of its
// own: the whole module is built for SIMD.
#pragma once

#include <wasm_simd128.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>

struct WasmSimdLanes {
  using Vector = v128_t;
  static constexpr int count = 4;

  static Vector load(const int* elements) {
    return wasm_v128_load(elements);
  }

  static void store(int* elements, Vector four) {
    wasm_v128_store(elements, four);
  }

  static Vector minimum(Vector a, Vector b) {
    return wasm_i32x4_min(a, b);
  }

  static Vector maximum(Vector a, Vector b) {
    return wasm_i32x4_max(a, b);
  }

  static Vector broadcast(int value) {
    return wasm_i32x4_splat(value);
  }

  static int lowest(Vector four) {
    return wasm_i32x4_extract_lane(four, 0);
  }

  template <int n>
  static Vector shiftInFromAbove(Vector below, Vector above) {
    return wasm_i32x4_shuffle(below, above, n, n + 1, n + 2, n + 3);
  }

  static Vector reverse(Vector four) {
    return wasm_i32x4_shuffle(four, four, 3, 2, 1, 0);
  }

  // One level at distance two, then one at distance one: each lane meets its partner, the lower
  // lane keeping the smaller.
  static Vector sortBitonic(Vector four) {
    const Vector partners = wasm_i32x4_shuffle(four, four, 2, 3, 0, 1);
    const Vector halves = wasm_i32x4_shuffle(wasm_i32x4_min(four, partners),
                                             wasm_i32x4_max(four, partners), 0, 1, 6, 7);
    const Vector neighbours = wasm_i32x4_shuffle(halves, halves, 1, 0, 3, 2);
    return wasm_i32x4_shuffle(wasm_i32x4_min(halves, neighbours),
                              wasm_i32x4_max(halves, neighbours), 0, 5, 2, 7);
  }

  static Vector keepLanes(Vector ascending, int first, int end) {
    const Vector positions = wasm_i32x4_make(0, 1, 2, 3);
    const Vector before = wasm_i32x4_gt(wasm_i32x4_splat(first), positions);
    const Vector after = wasm_i32x4_ge(positions, wasm_i32x4_splat(end));
    const Vector low = wasm_v128_bitselect(wasm_i32x4_splat(INT_MIN), ascending, before);
    return wasm_v128_bitselect(wasm_i32x4_splat(INT_MAX), low, after);
  }

  static Vector fromTwo(Vector lower, Vector upper, int first) {
    const Vector bytes = bytesOfLanesFrom(first);
    return wasm_v128_or(pickBytes(lower, bytes, 0), pickBytes(upper, bytes, 1));
  }

  static Vector fromFour(Vector first4, Vector second4, Vector third4, Vector fourth4, int first) {
    const Vector bytes = bytesOfLanesFrom(first);
    return wasm_v128_or(wasm_v128_or(pickBytes(first4, bytes, 0), pickBytes(second4, bytes, 1)),
                        wasm_v128_or(pickBytes(third4, bytes, 2), pickBytes(fourth4, bytes, 3)));
  }

  // Bit i set where elements[i] > pivot, for the four elements from elements on.
  static std::uint64_t greaterBitsOf(const int* elements, Vector pivots) {
    return wasm_i32x4_bitmask(greaterLanes(elements, pivots));
  }

  // The same for the sixteen elements of four vectors: the compares narrowed to bytes, which
  // keeps all ones and zero as they are, then one bit of each byte.
  static std::uint64_t greaterBitsOfFour(const int* elements, Vector pivots) {
    const Vector lowWords =
        wasm_i16x8_narrow_i32x4(greaterLanes(elements, pivots), greaterLanes(elements + 4, pivots));
    const Vector highWords = wasm_i16x8_narrow_i32x4(greaterLanes(elements + 8, pivots),
                                                     greaterLanes(elements + 12, pivots));
    return wasm_i8x16_bitmask(wasm_i8x16_narrow_i16x8(lowWords, highWords));
  }

 private:
  // The byte positions of lanes first .. first + 3 of vectors laid one after the other.
  static Vector bytesOfLanesFrom(int first) {
    const Vector fromZero = wasm_u8x16_make(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return wasm_i8x16_add(fromZero, wasm_u8x16_splat(static_cast<std::uint8_t>(4 * first)));
  }

  // The bytes of the index-th of the vectors that lie at those positions, and zero elsewhere: a
  // position before the vector wraps round to 240 or more, and the swizzle sets every byte whose
  // position is 16 or more to zero.
  static Vector pickBytes(Vector vector, Vector bytes, int index) {
    return wasm_i8x16_swizzle(
        vector, wasm_i8x16_sub(bytes, wasm_u8x16_splat(static_cast<std::uint8_t>(16 * index))));
  }

  // Each lane all ones where its element is greater than the pivot, else zero.
  static Vector greaterLanes(const int* elements, Vector pivots) {
    return wasm_i32x4_gt(wasm_v128_load(elements), pivots);
  }
};

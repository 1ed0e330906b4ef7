#pragma once

// The forms of bubbleUp. Each makes the same pass as bubbleUpScalar and leaves the same array;
// the vector forms only take it several positions at a time. bubbleUp calls the fastest form the
// processor runs, chosen once per process.
#include <cstddef>

using BubbleUpPass = void (*)(int* array, int low, int high);

// The portable form, one position at a time.
void bubbleUpScalar(int* array, int low, int high);

#if defined(__x86_64__)
// Eight positions at a time; needs AVX2.
void bubbleUpAvx2(int* array, int low, int high);
// Sixteen positions at a time; needs AVX-512 Foundation.
void bubbleUpAvx512(int* array, int low, int high);
#elif defined(__aarch64__)
// Four positions at a time, with NEON.
void bubbleUpNeon(int* array, int low, int high);
#endif

// The form bubbleUp calls on this processor.
BubbleUpPass chosenBubbleUp();

// Finishes a pass from position top down to low + 1 (top >= low), with above the least of the
// elements above top as the pass found them (INT_MAX when there are none). Every form ends with it.
void carryDown(int* array, int low, std::ptrdiff_t top, int above);

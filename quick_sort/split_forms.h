#pragma once

// The forms of split. Each partitions as splitScalar's two scans do, leaving the same array and
// returning the same index; the vector forms only find the elements to swap several at a time.
// split calls the fastest form the processor runs, chosen once per process.

using SplitRoutine = int (*)(int* array, int low, int high);

// The portable form: the two scans, one element at a time.
int splitScalar(int* array, int low, int high);

#if defined(__x86_64__)
// Blocks of 64 elements, compared four at a time with SSE2, which every x86-64 processor has.
int splitSse2(int* array, int low, int high);
// Blocks of 64 elements, compared eight at a time; needs AVX2, BMI1, BMI2 and LZCNT.
int splitAvx2(int* array, int low, int high);
#elif defined(__aarch64__)
// Blocks of 64 elements, compared four at a time with NEON.
int splitNeon(int* array, int low, int high);
#endif

// The form split calls on this processor.
SplitRoutine chosenSplit();

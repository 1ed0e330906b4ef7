#pragma once

// The most elements mergeSort can sort: merge's scratch buffer has this many slots and is
// indexed like the array, so every index given to mergeSort or merge lies in 0 .. mergeCapacity-1.
inline constexpr int mergeCapacity = 10000;

// Sorts array[low..high] (inclusive) ascending, in place; a range with low >= high is left alone.
void mergeSort(int* array, int low, int high);

// Merges the sorted runs array[leftLow..leftHigh] and array[rightLow..rightHigh], where
// rightLow == leftHigh + 1, into one sorted run array[leftLow..rightHigh]. On equal elements the
// right run's element is taken first. Either run may be empty; the array is then left as it is.
void merge(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh);

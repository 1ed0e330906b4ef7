#pragma once

// Sorts array[low..high] (inclusive) ascending, in place; a range with low >= high is left alone.
void quickSort(int* array, int low, int high);

// Partitions array[low..high], low < high, around the pivot array[low] and returns the index p at
// which the pivot ends: afterwards array[low..p-1] <= pivot == array[p] < array[p+1..high].
// Nothing outside low..high is read or written.
int split(int* array, int low, int high);

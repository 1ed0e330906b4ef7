#pragma once

// The skeletons that the vector forms share (window_pass.h, merge_networks.h, split_blocks.h),
// instantiated over plain C++ lane operations on arrays of ints, so that every width is tested
// on every machine, also those that only some processors run: bubbleUp at 4, 8 and 16 lanes;
// merge at 4 and 8, as its register merges take runs of count / 2 to 2 * count elements only; and
// split at 4 and 8, as its compares may read only eight elements back from a block's end.
void bubbleUpPlainLanes4(int* array, int low, int high);
void bubbleUpPlainLanes8(int* array, int low, int high);
void bubbleUpPlainLanes16(int* array, int low, int high);

void mergePlainLanes4(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh);
void mergePlainLanes8(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh);

int splitPlainLanes4(int* array, int low, int high);
int splitPlainLanes8(int* array, int low, int high);

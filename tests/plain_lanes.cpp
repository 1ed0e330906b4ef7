// The skeletons that the vector forms share (window_pass.h, merge_networks.h, split_blocks.h),
// instantiated over the plain C++ lanes of plain_lanes.h.
#include "plain_lanes.h"

#include "bubble_up_forms.h"
#include "merge_forms.h"
#include "plain_lanes_forms.h"
#include "split_forms.h"

namespace {

namespace pass {
constexpr bool insideTargetNamespace = true;
#include "window_pass.h"
}  // namespace pass

namespace merging {
constexpr bool insideTargetNamespace = true;
#include "merge_networks.h"
}  // namespace merging

namespace splitting {
constexpr bool insideTargetNamespace = true;
#include "split_blocks.h"
}  // namespace splitting

}  // namespace

void bubbleUpPlainLanes4(int* array, int low, int high) {
  pass::windowPass<PlainLanes<4>>(array, low, high);
}

void bubbleUpPlainLanes8(int* array, int low, int high) {
  pass::windowPass<PlainLanes<8>>(array, low, high);
}

void bubbleUpPlainLanes16(int* array, int low, int high) {
  pass::windowPass<PlainLanes<16>>(array, low, high);
}

void mergePlainLanes4(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  merging::mergeByNetworks<PlainLanes<4>>(array, leftLow, leftHigh, rightLow, rightHigh);
}

void mergePlainLanes8(int* array, int leftLow, int leftHigh, int rightLow, int rightHigh) {
  merging::mergeByNetworks<PlainLanes<8>>(array, leftLow, leftHigh, rightLow, rightHigh);
}

int splitPlainLanes4(int* array, int low, int high) {
  return splitting::splitByBlocks<PlainLanes<4>>(array, low, high);
}

int splitPlainLanes8(int* array, int low, int high) {
  return splitting::splitByBlocks<PlainLanes<8>>(array, low, high);
}

#pragma once

// The name of each case of a parameterised test, from the case itself.
#include <gtest/gtest.h>

#include <string>

// Names each instance of a parameterised test after the name field of its case.
struct NameOfCase {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& testInfo) const {
    return std::string(testInfo.param.name);
  }
};

#pragma once

// A fresh folder under the system's temporary folder, made the working directory for the
// test and removed after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bmp_writer.h"

namespace melorin::bmptest {

class ScratchFolder : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A small good picture, width pixels wide.
  static bmpwriter::Bytes Picture(std::int32_t width);
  // The full path of a name in the folder, as the system spells it.
  std::string Full(const std::string& relative) const { return (folder_ / relative).string(); }

  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

}  // namespace melorin::bmptest

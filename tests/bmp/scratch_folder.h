#pragma once

// A fresh working directory for the test, with nothing in it, removed after the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "picture_files.h"

namespace melorin::bmptest {

class ScratchFolder : public ::testing::Test {
 protected:
  ScratchFolder() { files_.RemoveRavu(); }

  // A small good picture, width pixels wide.
  static bmpwriter::Bytes Picture(std::int32_t width);
  // Writes a good picture, a cut one and one that is no bitmap, one for each way a read of a
  // file ends, and returns their names.
  static std::vector<std::string> WriteFilePerOutcome();
  // The full path of a name in the folder, as the system spells it.
  std::string Full(const std::string& relative) const {
    return (std::filesystem::path(files_.Path()) / relative).string();
  }

 private:
  melorin::testing::PictureFiles files_;
};

}  // namespace melorin::bmptest

#pragma once

#include <string>

namespace melorin {

// A picture object: holds one image or nothing.
class Picture {
 public:
  virtual ~Picture() = default;
  // Replaces the image with the one read from path. On failure it throws and
  // keeps the image it held before.
  virtual void LoadFromFile(const std::string& path) = 0;
  // Replaces the image with an independent copy of source's.
  virtual void Assign(const Picture& source) = 0;
};

}  // namespace melorin

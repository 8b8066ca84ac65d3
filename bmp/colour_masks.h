#pragma once

#include <cstdint>
#include <vector>

namespace melorin::bmp {

// One run of set bits, or none.
bool IsContiguous(std::uint32_t mask);

// One colour channel of a bit-field pixel: where its bits sit and how they widen to 8 bits
// over the full range, so the largest value of any width becomes 255 (31 of 5 bits too).
class MaskChannel {
 public:
  explicit MaskChannel(std::uint32_t mask);

  std::uint32_t Widen(std::uint32_t pixel) const {
    const std::uint32_t value = (pixel & mask_) >> shift_;
    return value < table_.size() ? table_[value] : WidenWide(value);
  }

 private:
  std::uint32_t WidenWide(std::uint32_t value) const;

  std::uint32_t mask_;
  int shift_ = 0;
  std::uint32_t max_ = 0;
  std::vector<std::uint8_t> table_;  // every value of channels up to 16 bits wide
};

}  // namespace melorin::bmp

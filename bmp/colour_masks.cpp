#include "colour_masks.h"

namespace melorin::bmp {

namespace {

constexpr int kMaxTabledBits = 16;

std::uint32_t Rescale(std::uint64_t value, std::uint64_t max) {
  return static_cast<std::uint32_t>((value * 255 + max / 2) / max);
}

}  // namespace

bool IsContiguous(std::uint32_t mask) {
  if (mask == 0) return true;
  const std::uint32_t low = mask & (~mask + 1);
  const std::uint64_t shifted = static_cast<std::uint64_t>(mask) + low;  // carries out the run
  return (shifted & mask) == 0;
}

MaskChannel::MaskChannel(std::uint32_t mask) : mask_(mask) {
  if (mask == 0) {
    table_.assign(1, 0);
    return;
  }
  while ((mask >> shift_ & 1u) == 0) ++shift_;
  max_ = mask >> shift_;
  if (max_ >> kMaxTabledBits != 0) return;
  table_.resize(static_cast<std::size_t>(max_) + 1);
  for (std::uint32_t v = 0; v <= max_; ++v) table_[v] = static_cast<std::uint8_t>(Rescale(v, max_));
}

std::uint32_t MaskChannel::WidenWide(std::uint32_t value) const { return Rescale(value, max_); }

}  // namespace melorin::bmp

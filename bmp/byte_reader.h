#pragma once

#include <cstddef>
#include <cstdint>

#include "exception.h"

namespace melorin::bmp {

// Little-endian fields of a file held in memory. Every read is checked against the end first;
// a read past it means the file was cut short, which the reader reports as a stream error.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Size() const { return size_; }
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= size_ && count <= size_ - offset;
  }
  void Require(std::uint64_t offset, std::uint64_t count) const {
    if (!Has(offset, count)) throw EReadError(kStreamReadError);
  }
  // The bytes from offset on; only after Require(offset, count) for the bytes to be used.
  const std::uint8_t* At(std::size_t offset) const { return data_ + offset; }

  std::uint8_t U8(std::size_t offset) const {
    Require(offset, 1);
    return data_[offset];
  }
  std::uint16_t U16(std::size_t offset) const {
    Require(offset, 2);
    return static_cast<std::uint16_t>(data_[offset] | data_[offset + 1] << 8);
  }
  std::uint32_t U32(std::size_t offset) const {
    Require(offset, 4);
    return static_cast<std::uint32_t>(data_[offset]) |
           static_cast<std::uint32_t>(data_[offset + 1]) << 8 |
           static_cast<std::uint32_t>(data_[offset + 2]) << 16 |
           static_cast<std::uint32_t>(data_[offset + 3]) << 24;
  }
  std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace melorin::bmp

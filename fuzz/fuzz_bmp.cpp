// libFuzzer entry: any bytes must decode or fail with one of the reader's own errors. Anything
// else escaping, and every sanitizer report, is a finding.
#include <cstddef>
#include <cstdint>

#include "bmp_reader.h"
#include "exception.h"

// A few megapixels instead of the default gigabyte keeps every run quick; a claim past the budget
// takes the same path whatever the budget is.
constexpr melorin::bmp::PixelBudget kBudget{std::uint64_t{1} << 22, 65535};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const melorin::bmp::Image image = melorin::bmp::Decode(data, size, kBudget);
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
      __builtin_trap();
  } catch (const melorin::Exception&) {
  }
  return 0;
}

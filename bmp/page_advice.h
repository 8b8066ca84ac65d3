#pragma once

#include <cstddef>

namespace melorin::bmp {

// Tells the system that the pixels are about to be written in full, so that it may back them
// with large pages. Advice only: refusal changes nothing. One source file per system.
void AdviseLargePages(void* begin, std::size_t bytes);

}  // namespace melorin::bmp

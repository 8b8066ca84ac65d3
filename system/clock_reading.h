#pragma once

// A reading of a clock that runs forward in fine steps, which seeds the game's pseudo-random
// draws: the standard library's high-resolution clock (chrono_clock.cpp), or the system's own
// where that clock would bring more of the run-time with it than it reads (system/web/).

#include <cstdint>

namespace melorin::system {

// Ticks since some fixed moment, in the clock's own unit.
std::uint64_t ClockTicks();

}  // namespace melorin::system

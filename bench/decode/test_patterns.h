#pragma once

// Deterministic picture content for the benchmark: nothing a decoder could shortcut (no flat
// single colour), the same on every run.

#include <cstdint>
#include <vector>

namespace melorin::bench {

// A photograph-like 0xRRGGBB picture: smooth gradients with per-pixel noise.
std::vector<std::uint32_t> PhotoColours(std::int32_t width, std::int32_t height);

// Colour-table indices over all 256 entries, changing from pixel to pixel.
std::vector<std::uint8_t> BusyIndices(std::int32_t width, std::int32_t height);

// Indices the way RLE8 files usually look: horizontal bands made of long runs, with
// rectangular patches of noise that the encoder has to store as absolute runs.
std::vector<std::uint8_t> BandedIndices(std::int32_t width, std::int32_t height);

// Two-colour indices: a fine dither with solid stretches, as in scanned line art.
std::vector<std::uint8_t> LineArtIndices(std::int32_t width, std::int32_t height);

// A 256-entry colour table, 0xRRGGBB.
std::vector<std::uint32_t> RampPalette();

}  // namespace melorin::bench

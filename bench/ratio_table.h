#pragma once

// The closing summary: median MB/s for each picture kind and decoder, and the ratios that
// say how ours stands against Qt, stb_image and a plain memcpy of the same output.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "bench_pictures.h"
#include "median_table.h"

namespace melorin::bench {

inline const char* kMemcpyName = "copy/memcpy";
inline const char* kMemcpyFreshName = "copy/memcpy-fresh";

inline std::string DecodeName(const Picture& picture, const std::string& reader) {
  return "decode/" + picture.name + "/" + reader;
}

// notes: why a benchmark was not registered, keyed by its name; shown under the table.
void PrintRatioTable(std::ostream& out, const MedianTable& medians,
                     const std::vector<Picture>& pictures,
                     const std::map<std::string, std::string>& notes);

}  // namespace melorin::bench

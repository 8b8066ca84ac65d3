#pragma once

// The closing summary: median MB/s for each picture kind, decoder and page policy, and the
// ratios that say how ours stands against Qt, stb_image and the floor that memcpy sets.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "bench_pictures.h"
#include "median_table.h"
#include "page_policy.h"

namespace melorin::bench {

inline std::string DecodeName(const Picture& picture, const std::string& reader,
                              PagePolicy policy) {
  return "decode/" + picture.name + "/" + reader + "/" + PolicyName(policy);
}

inline std::string MemcpyName(PagePolicy policy) {
  return std::string("copy/memcpy-fresh/") + PolicyName(policy);
}

// notes: why a benchmark was not registered, keyed by its name; probes: what each policy gave
// a fresh block. Both are shown with the table.
void PrintRatioTable(std::ostream& out, const MedianTable& medians,
                     const std::vector<Picture>& pictures,
                     const std::map<std::string, std::string>& notes,
                     const std::vector<std::string>& probes);

}  // namespace melorin::bench

#include "ratio_table.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace melorin::bench {

namespace {

constexpr double kMega = 1e6;
constexpr int kFirstColumn = 18;
constexpr int kColumn = 12;

struct Rates {
  std::optional<double> ours, qt, qtNative, stb, floor;
};

std::string Cell(std::optional<double> value, const char* format) {
  if (!value) return "n/a";
  char text[32];
  std::snprintf(text, sizeof text, format, *value);
  return text;
}

std::string Megabytes(std::optional<double> bytesPerSecond) {
  return bytesPerSecond ? Cell(*bytesPerSecond / kMega, "%.0f") : "n/a";
}

std::string Ratio(std::optional<double> top, std::optional<double> bottom) {
  if (!top || !bottom || *bottom <= 0) return "n/a";
  return Cell(*top / *bottom, "%.2f");
}

void PrintRow(std::ostream& out, const std::vector<std::string>& cells) {
  char cell[64];
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i == 0) {
      std::snprintf(cell, sizeof cell, "%-*s", kFirstColumn, cells[i].c_str());
    } else {
      std::snprintf(cell, sizeof cell, "%*s", kColumn, cells[i].c_str());
    }
    out << cell;
  }
  out << "\n";
}

// The output rate of a decoder that moved only the bytes it must, the whole file read and the
// output written, as fast as memcpy moves them: memcpy reads and writes as many bytes as it
// copies, so its rate in bytes moved is twice its rate in output.
std::optional<double> Floor(std::optional<double> memcpyRate, const Picture& picture) {
  if (!memcpyRate) return std::nullopt;
  const double written = static_cast<double>(OutputBytes(picture));
  const double read = static_cast<double>(picture.file.size());
  return *memcpyRate * 2 * written / (read + written);
}

Rates RatesOf(const MedianTable& medians, const Picture& picture, PagePolicy policy) {
  const auto rate = [&](const char* reader) {
    return medians.BytesPerSecond(DecodeName(picture, reader, policy));
  };
  return {rate("ours"), rate("qt"), rate("qt-native"), rate("stb"),
          Floor(medians.BytesPerSecond(MemcpyName(policy)), picture)};
}

}  // namespace

void PrintRatioTable(std::ostream& out, const MedianTable& medians,
                     const std::vector<Picture>& pictures,
                     const std::map<std::string, std::string>& notes,
                     const std::vector<std::string>& probes) {
  if (pictures.empty()) return;
  out << "\nMedians of " << std::max(1, medians.Repetitions()) << " repetition(s), "
      << pictures.front().width << " x " << pictures.front().height
      << " pixels, MB/s (10^6 bytes) of decoded output at 4 bytes a pixel.\n"
         "Every reader and memcpy write into fresh memory from malloc, under one page policy\n"
         "for all at a time: 4k, transparent huge pages off for the process; huge, on, with\n"
         "malloc asking for them on every large block (glibc.malloc.hugetlb=1). A fresh\n"
         "block of one picture's size got:\n";
  for (const std::string& probe : probes) out << "  " << probe << "\n";
  out << "\n";
  PrintRow(out, {"format", "pages", "ours", "qt", "qt-native", "stb", "floor"});
  for (const Picture& picture : pictures) {
    for (PagePolicy policy : kPagePolicies) {
      const Rates r = RatesOf(medians, picture, policy);
      PrintRow(out, {picture.title, PolicyName(policy), Megabytes(r.ours), Megabytes(r.qt),
                     Megabytes(r.qtNative), Megabytes(r.stb), Megabytes(r.floor)});
    }
  }
  for (PagePolicy policy : kPagePolicies) {
    PrintRow(out, {"memcpy", PolicyName(policy), "", "", "", "",
                   Megabytes(medians.BytesPerSecond(MemcpyName(policy)))});
  }
  out << "\n";
  PrintRow(out, {"format", "pages", "ours/qt", "ours/qt-nat", "ours/stb", "ours/floor"});
  for (const Picture& picture : pictures) {
    for (PagePolicy policy : kPagePolicies) {
      const Rates r = RatesOf(medians, picture, policy);
      PrintRow(out, {picture.title, PolicyName(policy), Ratio(r.ours, r.qt),
                     Ratio(r.ours, r.qtNative), Ratio(r.ours, r.stb), Ratio(r.ours, r.floor)});
    }
  }
  out << "\nqt: QImage::fromData converted to Format_RGB32, the same pixels as ours.\n"
         "qt-native: QImage::fromData alone; Indexed8 and Mono output is 1 byte or 1 bit a\n"
         "  pixel, so its MB/s counts 4 bytes a pixel it never writes.\n"
         "memcpy: the output's bytes copied into a new allocation each time.\n"
         "floor: the rate of a reader that moved only the file's bytes in and the output's\n"
         "  bytes out, as fast as memcpy moves bytes; for 24 bpp that is 3 + 4 bytes a pixel\n"
         "  against memcpy's 4 + 4, so the floor is 8/7 of memcpy's rate.\n";
  for (const auto& [name, why] : notes) out << "n/a " << name << ": " << why << "\n";
}

}  // namespace melorin::bench

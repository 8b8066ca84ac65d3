#include "ratio_table.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace melorin::bench {

namespace {

constexpr double kMega = 1e6;
constexpr int kFirstColumn = 18;
constexpr int kColumn = 13;

struct Rates {
  std::optional<double> ours, qt, qtNative, stb, memcpy, memcpyFresh;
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

Rates RatesOf(const MedianTable& medians, const Picture& picture) {
  const auto rate = [&](const char* reader) {
    return medians.BytesPerSecond(DecodeName(picture, reader));
  };
  return {rate("ours"),
          rate("qt"),
          rate("qt-native"),
          rate("stb"),
          medians.BytesPerSecond(kMemcpyName),
          medians.BytesPerSecond(kMemcpyFreshName)};
}

}  // namespace

void PrintRatioTable(std::ostream& out, const MedianTable& medians,
                     const std::vector<Picture>& pictures,
                     const std::map<std::string, std::string>& notes) {
  if (pictures.empty()) return;
  out << "\nMedians of " << std::max(1, medians.Repetitions()) << " repetition(s), "
      << pictures.front().width << " x " << pictures.front().height
      << " pixels, MB/s (10^6 bytes) of decoded output at 4 bytes a pixel\n";
  PrintRow(out, {"format", "ours", "qt", "qt-native", "stb", "memcpy", "memcpy-fresh"});
  for (const Picture& picture : pictures) {
    const Rates r = RatesOf(medians, picture);
    PrintRow(out, {picture.title, Megabytes(r.ours), Megabytes(r.qt), Megabytes(r.qtNative),
                   Megabytes(r.stb), Megabytes(r.memcpy), Megabytes(r.memcpyFresh)});
  }
  out << "\n";
  PrintRow(out, {"format", "ours/qt", "ours/qt-nat", "ours/stb", "memcpy/ours", "fresh/ours"});
  for (const Picture& picture : pictures) {
    const Rates r = RatesOf(medians, picture);
    PrintRow(out, {picture.title, Ratio(r.ours, r.qt), Ratio(r.ours, r.qtNative),
                   Ratio(r.ours, r.stb), Ratio(r.memcpy, r.ours), Ratio(r.memcpyFresh, r.ours)});
  }
  out << "\nqt: QImage::fromData converted to Format_RGB32, the same pixels as ours.\n"
         "qt-native: QImage::fromData alone; Indexed8 and Mono output is 1 byte or 1 bit a\n"
         "  pixel, so its MB/s counts 4 bytes a pixel it never writes.\n"
         "memcpy: the output's bytes into a buffer allocated once; memcpy-fresh (fresh):\n"
         "  into a new plain allocation each time, with a page fault for every 4 KiB first\n"
         "  touched, as Qt and stb_image pay (ours asks the kernel for huge pages instead).\n";
  for (const auto& [name, why] : notes) out << "n/a " << name << ": " << why << "\n";
}

}  // namespace melorin::bench

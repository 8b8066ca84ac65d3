// Decodes large BMP pictures of five kinds with our reader, Qt's and stb_image's, and copies
// the same output with memcpy as the bound, each under two page policies that hold for all of
// them alike, then prints the medians side by side.
//
// Own flag: --size=N, the side of the square pictures (default 4096); the rest are Google
// Benchmark's. Exits 1 when our reader decodes any picture wrongly.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_pictures.h"
#include "median_table.h"
#include "page_policy.h"
#include "ratio_table.h"
#include "readers.h"

namespace {

using melorin::bench::PagePolicy;
using melorin::bench::Picture;
using melorin::bench::Reader;

constexpr std::int32_t kDefaultSide = 4096;
constexpr std::int32_t kMaxSide = 8192;  // the reader's own pixel budget
constexpr const char* kSizeFlag = "--size=";

// Reads and removes --size=N from the arguments; -1 when its value is not a usable side.
std::int32_t TakeSide(int& argc, char** argv) {
  std::int32_t side = kDefaultSide;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kSizeFlag, std::strlen(kSizeFlag)) != 0) {
      argv[kept++] = argv[i];
      continue;
    }
    char* end = nullptr;
    const long value = std::strtol(argv[i] + std::strlen(kSizeFlag), &end, 10);
    side =
        (*end == '\0' && value >= 1 && value <= kMaxSide) ? static_cast<std::int32_t>(value) : -1;
  }
  argc = kept;
  return side;
}

// Empty when the reader decodes the picture to the expected pixels, else why not.
std::string Check(const Reader& reader, const Picture& picture) {
  try {
    return reader.Pixels(picture) == picture.expected ? "" : "decoded to wrong pixels";
  } catch (const std::exception& e) {
    return e.what();
  }
}

void RegisterDecode(const Reader& reader, const Picture& picture, PagePolicy policy) {
  const std::string name = melorin::bench::DecodeName(picture, reader.Name(), policy);
  benchmark::RegisterBenchmark(name.c_str(), [&reader, &picture, policy](benchmark::State& state) {
    melorin::bench::ApplyPolicy(policy);
    for (auto _ : state) reader.Decode(picture);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(melorin::bench::OutputBytes(picture)));
  })->Unit(benchmark::kMillisecond);
}

// The bound: the decoded output's bytes copied into a new allocation each time, as a decoder's
// output is, so that it pays the same page faults.
void RegisterMemcpy(const Picture& picture, PagePolicy policy) {
  const std::string name = melorin::bench::MemcpyName(policy);
  benchmark::RegisterBenchmark(name.c_str(), [&picture, policy](benchmark::State& state) {
    melorin::bench::ApplyPolicy(policy);
    const std::size_t bytes = melorin::bench::OutputBytes(picture);
    for (auto _ : state) {
      const std::unique_ptr<std::uint32_t[]> target(new std::uint32_t[picture.expected.size()]);
      std::memcpy(target.get(), picture.expected.data(), bytes);
      benchmark::DoNotOptimize(target.get());
      benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  })->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  melorin::bench::RestartWithHugePageMalloc(argv);
  melorin::bench::FixFreshBlocks();
  const std::int32_t side = TakeSide(argc, argv);
  if (side < 0) {
    std::cerr << "--size wants a whole number from 1 to " << kMaxSide << "\n";
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  const std::vector<Picture> pictures = melorin::bench::MakePictures(side);
  std::vector<std::unique_ptr<Reader>> readers;
  readers.push_back(melorin::bench::MakeOurReader());
  readers.push_back(melorin::bench::MakeQtReader());
  readers.push_back(melorin::bench::MakeQtNativeReader());
  readers.push_back(melorin::bench::MakeStbReader());

  std::map<std::string, std::string> notes;
  bool oursWrong = false;
  for (const Picture& picture : pictures) {
    for (const auto& reader : readers) {
      const std::string why = Check(*reader, picture);
      for (PagePolicy policy : melorin::bench::kPagePolicies) {
        if (why.empty()) {
          RegisterDecode(*reader, picture, policy);
        } else {
          notes[melorin::bench::DecodeName(picture, reader->Name(), policy)] = why;
        }
      }
      oursWrong = oursWrong || (!why.empty() && reader.get() == readers.front().get());
    }
  }
  std::vector<std::string> probes;
  for (PagePolicy policy : melorin::bench::kPagePolicies) {
    RegisterMemcpy(pictures.front(), policy);
    probes.push_back(
        melorin::bench::ProbePolicy(policy, melorin::bench::OutputBytes(pictures.front())));
  }

  melorin::bench::MedianTable medians;
  benchmark::RunSpecifiedBenchmarks(&medians);
  melorin::bench::PrintRatioTable(std::cout, medians, pictures, notes, probes);
  benchmark::Shutdown();
  return oursWrong ? 1 : 0;
}

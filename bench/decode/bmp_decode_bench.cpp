// Decodes large BMP pictures of five kinds with our reader, Qt's and stb_image's, and copies
// the same output with memcpy as the bound, each under two page policies that hold for all of
// them alike. What the tables need besides the runs goes into Google Benchmark's context:
// the pictures, the readers, the policies and what each gave, and why a reader is left out of
// a picture. decode_table.py sets the figures of its JSON output side by side.
//
// Own flag: --size=N, the side of the square pictures (default 4096); the rest are Google
// Benchmark's. Exits 1 when our reader decodes any picture wrongly.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench_pictures.h"
#include "bmp_reader.h"
#include "page_policy.h"
#include "readers.h"

namespace {

using melorin::bench::ApplyPolicy;
using melorin::bench::PagePolicy;
using melorin::bench::Picture;
using melorin::bench::PolicyName;
using melorin::bench::Reader;

constexpr std::int32_t kDefaultSide = 4096;
constexpr std::int32_t kMaxSide = melorin::bmp::PixelBudget::kLargestSquare;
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

std::string DecodeName(const Picture& picture, const Reader& reader, PagePolicy policy) {
  return "decode/" + picture.name + "/" + reader.Name() + "/" + PolicyName(policy);
}

// What the tables need beyond the runs: the pictures, readers and page policies in the tables'
// order (names separated by spaces), each picture's title and file size, and the tunables that
// set malloc's side of the huge-page policy.
void AddTableContext(std::int32_t side, const std::vector<Picture>& pictures,
                     const std::vector<std::unique_ptr<Reader>>& readers) {
  std::string pictureNames;
  for (const Picture& picture : pictures) {
    pictureNames += picture.name + " ";
    benchmark::AddCustomContext(picture.name + " title", picture.title);
    benchmark::AddCustomContext(picture.name + " file bytes", std::to_string(picture.file.size()));
  }
  std::string readerNames;
  for (const auto& reader : readers) readerNames += std::string(reader->Name()) + " ";
  std::string policyNames;
  for (PagePolicy policy : melorin::bench::kPagePolicies) {
    policyNames += std::string(PolicyName(policy)) + " ";
  }
  benchmark::AddCustomContext("pictures", pictureNames);
  benchmark::AddCustomContext("readers", readerNames);
  benchmark::AddCustomContext("pages", policyNames);
  benchmark::AddCustomContext("side", std::to_string(side));
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  benchmark::AddCustomContext("GLIBC_TUNABLES", tunables != nullptr ? tunables : "");
}

void RegisterDecode(const Reader& reader, const Picture& picture, PagePolicy policy) {
  const std::string name = DecodeName(picture, reader, policy);
  benchmark::RegisterBenchmark(name.c_str(), [&reader, &picture, policy](benchmark::State& state) {
    ApplyPolicy(policy);
    for (auto _ : state) reader.Decode(picture);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(melorin::bench::OutputBytes(picture)));
  })->Unit(benchmark::kMillisecond);
}

// The bound: the decoded output's bytes copied into a new allocation each time, as a decoder's
// output is, so that it pays the same page faults.
void RegisterMemcpy(const Picture& picture, PagePolicy policy) {
  const std::string name = std::string("copy/memcpy-fresh/") + PolicyName(policy);
  benchmark::RegisterBenchmark(name.c_str(), [&picture, policy](benchmark::State& state) {
    ApplyPolicy(policy);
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

  AddTableContext(side, pictures, readers);

  bool oursWrong = false;
  for (const Picture& picture : pictures) {
    for (const auto& reader : readers) {
      const std::string why = Check(*reader, picture);
      for (PagePolicy policy : melorin::bench::kPagePolicies) {
        if (why.empty()) {
          RegisterDecode(*reader, picture, policy);
        } else {
          benchmark::AddCustomContext("n/a " + DecodeName(picture, *reader, policy), why);
        }
      }
      oursWrong = oursWrong || (!why.empty() && reader.get() == readers.front().get());
    }
  }
  for (PagePolicy policy : melorin::bench::kPagePolicies) {
    RegisterMemcpy(pictures.front(), policy);
    benchmark::AddCustomContext(
        std::string("pages ") + PolicyName(policy),
        melorin::bench::ProbePolicy(policy, melorin::bench::OutputBytes(pictures.front())));
  }

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return oursWrong ? 1 : 0;
}

// The save image's hot paths: the checksum over a whole image, and a load, block choice and write of a
// 512 KB file in memory-backed storage (so the disk does not dominate the figure).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/file_io.h"
#include "save/crc16_paths.h"
#include "save/save_image.h"

namespace tanager {
namespace {

std::vector<uint8_t> image_bytes() {
  std::vector<uint8_t> bytes(IMAGE_LENGTH_512K);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 9));
  return bytes;
}

// The path crc16() chose on this CPU, named in the label.
void BM_crc16_512k(benchmark::State& state) {
  const std::vector<uint8_t> bytes = image_bytes();
  crc16_init();
  for (auto _ : state) benchmark::DoNotOptimize(crc16(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  const Crc16Path path = crc16_path();
  state.SetLabel(path == Crc16Path::folded_wide ? "folded, 512-bit" : path == Crc16Path::folded ? "folded" : "sliced");
}
BENCHMARK(BM_crc16_512k);

// Each path on its own: both foldings where the CPU has them, the portable one every CPU runs, and the
// byte-wise definition.
void crc16_by(benchmark::State& state, uint16_t (*path)(uint16_t, std::span<const uint8_t>), bool (*available)()) {
  if (!available()) {
    state.SkipWithError("not on this CPU");
    return;
  }
  const std::vector<uint8_t> bytes = image_bytes();
  for (auto _ : state) benchmark::DoNotOptimize(path(CRC16_START, bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
bool always() { return true; }
BENCHMARK_CAPTURE(crc16_by, BM_crc16_512k_folded_wide, crc16_folded_wide, crc16_wide_folding_available);
BENCHMARK_CAPTURE(crc16_by, BM_crc16_512k_folded, crc16_folded, crc16_folding_available);
BENCHMARK_CAPTURE(crc16_by, BM_crc16_512k_sliced, crc16_sliced, always);
BENCHMARK_CAPTURE(crc16_by, BM_crc16_512k_bytewise, crc16_bytewise, always);

void BM_image_load_select_write(benchmark::State& state) {
  const std::string folder = "/dev/shm/tanager-bench-" + std::to_string(::getpid());
  const std::string source = folder + "-in.sav";
  const std::string target = folder + "-out.sav";
  if (write_whole_file(source, make_blank_image(IMAGE_LENGTH_512K)) != FileError::none) {
    state.SkipWithError("cannot write the input file in /dev/shm");
    return;
  }
  crc16_init();
  SaveImage image;
  for (auto _ : state) {
    image_load(image, source);  // which selects the blocks
    image_write(image, target);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * IMAGE_LENGTH_512K);
  std::remove(source.c_str());
  std::remove(target.c_str());
}
BENCHMARK(BM_image_load_select_write)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tanager

// The cartridge transfer's own cost: a read and a write of 512 KB through the real protocol code
// (connect, init, commands, 64-byte frames, progress) against the simulated adapter, whose flash sits in
// memory-backed storage, so what is measured is the protocol beside the USB link it will run on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "link/adapter_connect.h"
#include "link/flash_transfer.h"
#include "link/simulated_adapter.h"
#include "save/save_image.h"

namespace tanager {
namespace {

class NoProgress : public ProgressSink {
 public:
  void progress(int percent) override { benchmark::DoNotOptimize(percent); }
};

// A simulated adapter already running its firmware, on a flash file in /dev/shm.
struct BenchAdapter {
  std::string flash_file = "/dev/shm/tanager-bench-flash-" + std::to_string(::getpid());
  std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
  std::shared_ptr<SimulatedAdapter> adapter = std::make_shared<SimulatedAdapter>(flash_file, clock);
  std::vector<uint8_t> firmware = std::vector<uint8_t>(ADAPTER_FIRMWARE_LENGTH);
  AdapterAccess access{*adapter, *clock, firmware};

  BenchAdapter() { adapter->run_firmware(std::string(ADAPTER_NAME), std::string(ADAPTER_VERSION)); }
  ~BenchAdapter() {
    adapter.reset();
    std::remove(flash_file.c_str());
  }
};

void BM_cartridge_read_simulated(benchmark::State& state) {
  BenchAdapter bench;
  std::vector<uint8_t> buffer(IMAGE_LENGTH_512K);
  NoProgress progress;
  for (auto _ : state) {
    if (!run_read_phase(bench.access, buffer, progress).ok()) state.SkipWithError("the read failed");
    bench.adapter->clear_log();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * IMAGE_LENGTH_512K);
}
BENCHMARK(BM_cartridge_read_simulated)->Unit(benchmark::kMillisecond);

// The write phase alone: the erase's cost is its wait, which the simulated clock passes at once.
void BM_cartridge_write_simulated(benchmark::State& state) {
  BenchAdapter bench;
  std::vector<uint8_t> image(IMAGE_LENGTH_512K);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 131 + (i >> 9));
  NoProgress progress;
  for (auto _ : state) {
    if (!run_write_phase(bench.access, image, progress).ok()) state.SkipWithError("the write failed");
    bench.adapter->clear_log();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * IMAGE_LENGTH_512K);
}
BENCHMARK(BM_cartridge_write_simulated)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tanager

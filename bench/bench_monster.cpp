// The monster record's hot paths: the codec, run for every place label, and the PID search at its
// rarest request.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "monster/monster_record.h"
#include "monster/pid_search.h"
#include "monster/random.h"

namespace tanager {
namespace {

void BM_monster_crypt_party(benchmark::State& state) {
  std::array<uint8_t, MONSTER_PARTY_SIZE> record{};
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(i * 31 + 7);
  std::array<uint8_t, MONSTER_PARTY_SIZE> plain{};
  for (auto _ : state) {
    monster_crypt(plain, record, MONSTER_DECODE);
    monster_crypt(record, plain, MONSTER_ENCODE);
    benchmark::DoNotOptimize(record.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_monster_crypt_party);

// Shiny, female and second ability for trainer id 0: the fewest PIDs qualify. The generator runs on
// across iterations, so each search starts from a new state.
void BM_pid_search_hardest(benchmark::State& state) {
  RandomGenerator random(20240101);
  for (auto _ : state) {
    benchmark::DoNotOptimize(pid_search(random, 0, 1, PID_GENDER_FEMALE, true, 0));
  }
}
BENCHMARK(BM_pid_search_hardest)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace tanager

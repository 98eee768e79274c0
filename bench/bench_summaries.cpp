// The summaries of the boxes as `tanager-cli box FILE all --json` makes them, from the loaded real save
// to the finished document: every record decoded, its names and level looked up, the JSON written.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "base/file_io.h"
#include "cli/box_listing.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"

namespace tanager {
namespace {

void BM_summarise_all_boxes(benchmark::State& state) {
  FileContent content = read_whole_file(std::string(TANAGER_FIXTURES) + "/saves/platinum/rocs_Pokemon_Platinum.sav");
  if (content.error != FileError::none) {
    state.SkipWithError("cannot read the real save");
    return;
  }
  SaveImage image;
  image_load_bytes(image, std::move(content.bytes), "");
  std::vector<uint32_t> boxes(BOX_COUNT);
  std::iota(boxes.begin(), boxes.end(), 1u);
  // One writer for every run, as the tool has one for its one document: the figure is the work of the
  // summaries, not the first touch of fresh memory.
  cli::JsonWriter json;
  for (auto _ : state) {
    json.clear();
    cli::write_boxes_json(json, image, boxes, true);
    benchmark::DoNotOptimize(json.text().data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * BOX_COUNT * BOX_SLOTS);
}
BENCHMARK(BM_summarise_all_boxes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tanager

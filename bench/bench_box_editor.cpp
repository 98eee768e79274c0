// Paging through the boxes of the real save in the box editor, as the person clicks the up-down: each
// move stores the box left (nothing, when untouched) and shows the next one, its name, its wallpaper and
// its 30 labels, each decoded from its record.
#include <benchmark/benchmark.h>

#include "editors/box_editor.h"
#include "editors/box_editor_ids.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

void BM_box_show(benchmark::State& state) {
  crc16_init();
  SaveImage image;
  image_load(image, testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav"));
  if (!image.present) {
    state.SkipWithError("the real save cannot be read");
    return;
  }
  testkit::ScriptedShell shell;
  testkit::RecordingErrors errors;
  RandomGenerator random(1);
  shell.queue(box_ids::TEMPLATE, [&](ui::Dialog& dialog) {
    int step = 1;
    for (auto _ : state) {
      const int box = dialog.position(box_ids::NUMBER_ARROWS);
      if (box == static_cast<int>(BOX_COUNT)) step = -1;
      if (box == 1) step = 1;
      dialog.user_move_updown(box_ids::NUMBER_ARROWS, step);
    }
    dialog.user_click(ui::ID_CANCEL);
  });
  run_box_editor({shell, nullptr, image, random, errors});
  if (!errors.messages.empty()) state.SkipWithError("a label could not be refreshed");
}
BENCHMARK(BM_box_show)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tanager

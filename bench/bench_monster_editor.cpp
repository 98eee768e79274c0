// The monster editor's opening and confirming on a real party monster, as a person's "编辑" then "确定":
// filling its lists, showing the record, committing it and comparing it with the record it opened on.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/error_sink.h"
#include "base/file_io.h"
#include "editors/monster_editor.h"
#include "editors/monster_editor_ids.h"
#include "editors/monster_place.h"
#include "monster/random.h"
#include "save/save_image.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

class NoErrors : public ErrorSink {
 public:
  void show_error(const std::string&) override {}
};

void BM_monster_editor_open_ok(benchmark::State& state) {
  crc16_init();
  NoErrors errors;
  SaveImage image;
  image.errors = &errors;
  image_load(image, testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav"));
  if (!image.present) {
    state.SkipWithError("the real save did not load");
    return;
  }
  testkit::ScriptedShell shell;
  RandomGenerator random(1);
  const MonsterEditorHost host{shell, nullptr, nullptr, random, errors};
  const MonsterPlace place = party_place(image.general(), 0);
  for (auto _ : state) {
    shell.queue(monster_editor_ids::TEMPLATE, [](ui::Dialog& dialog) { dialog.user_click(ui::ID_OK); });
    open_monster_editor(host, place);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_monster_editor_open_ok)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tanager

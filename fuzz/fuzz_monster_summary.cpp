// A garbage record in a place: the place label of the windows and the tool's report of the place agree
// on whether it is empty, its species, nickname and gender, and the report's JSON is valid.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "cli/json_writer.h"
#include "cli/place_report.h"
#include "editors/slot_labels.h"
#include "fuzz/fuzz_checks.h"
#include "monster/monster_record.h"
#include "monster/monster_summary.h"
#include "ui/dialog.h"
#include "ui/shell.h"

using namespace tanager;
using tanager::fuzz::check;

namespace {

// The labels need a dialog, and a dialog a shell, which nothing here calls.
class NoShell : public ui::Shell {
 public:
  int run_modal(const ui::DialogTemplate&, ui::Dialog*, ui::DialogHandler&) override { std::abort(); }
  int message_box(ui::Dialog*, const std::string&, const std::string&, ui::MessageKind) override { std::abort(); }
  std::optional<std::vector<std::filesystem::path>> open_files(ui::Dialog*, const ui::FileDialogOptions&) override {
    std::abort();
  }
  std::optional<ui::ChosenFile> choose_save_file(ui::Dialog*, const ui::FileDialogOptions&) override { std::abort(); }
  void post(ui::Dialog&, int, intptr_t) override { std::abort(); }
};

struct NoErrors : ErrorSink {
  void show_error(const std::string&) override { std::abort(); }
};

constexpr int LABEL = 201;
constexpr int LABELS[] = {LABEL, -1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The length tells the two forms apart; the input is cut or zero-filled to the nearer one.
  std::vector<uint8_t> stored(data, data + size);
  stored.resize(size >= MONSTER_PARTY_SIZE ? MONSTER_PARTY_SIZE : MONSTER_STORED_SIZE);

  NoErrors errors;
  const std::optional<MonsterSummary> summary = monster_summary(stored, errors);
  const std::optional<cli::PlaceReport> report = cli::report_stored_record(stored, 1);
  check(summary.has_value() && report.has_value());
  check(summary->species == report->species);
  check(gbk_to_utf8(summary->nickname) == report->nickname.view());
  check(summary->gender == report->gender);

  static NoShell shell;
  static ui::DialogHandler handler;
  static const ui::DialogTemplate column{99, "labels", ui::column({ui::label(LABEL, "")})};
  ui::Dialog dialog{column, nullptr, shell, handler};
  std::array<ui::Colour, 1> colours{};
  refresh_slot_labels(dialog, -1, 0, 0, stored, {0, static_cast<uint32_t>(stored.size()), 0, LABELS, colours},
                      errors);
  const std::string label = gbk_to_utf8(dialog.text(LABEL));
  if (report->empty) {
    check(label == "1: (空缺)" && colours[0] == LABEL_EMPTY);
  } else {
    check(label == "1: " + std::string(report->nickname.view()));
    const ui::Colour expected =
        report->gender == 0 ? LABEL_MALE : report->gender == 1 ? LABEL_FEMALE : LABEL_GENDERLESS;
    check(colours[0] == expected);
  }

  cli::JsonWriter json;
  cli::write_place_json(json, *report);
  check(fuzz::valid_json(json.text()));
  check(fuzz::valid_utf8(cli::place_line(*report)));
  return 0;
}

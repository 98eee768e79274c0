#include "editors/status_editor.h"

#include <algorithm>

#include "base/le.h"
#include "monster/derived_values.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"

namespace tanager {

namespace {

using namespace status_editor_ids;

constexpr int GROUP_STATUS = 9001;
constexpr int DIGITS = 3;
constexpr uint32_t LEVEL_MAX = 100;
constexpr uint32_t STAT_MAX = 999;

// The numbers of the party tail: the level byte, then the current HP and the six stats as words.
struct TailNumber {
  int id;
  const char* caption;
  int label;
  std::size_t offset;
  bool is_word;
  uint32_t max;
};
constexpr TailNumber TAIL_NUMBERS[] = {
    {LEVEL, "Lv", 9101, FIELD_LEVEL, false, LEVEL_MAX},
    {CURRENT_HP, "现在 HP", 9102, FIELD_CURRENT_HP, true, STAT_MAX},
    {MAX_HP, "最大 HP", 9103, FIELD_STATS + 2 * STAT_HP, true, STAT_MAX},
    {ATTACK, "物攻", 9104, FIELD_STATS + 2 * STAT_ATTACK, true, STAT_MAX},
    {DEFENSE, "物防", 9105, FIELD_STATS + 2 * STAT_DEFENSE, true, STAT_MAX},
    {SPEED, "速度", 9106, FIELD_STATS + 2 * STAT_SPEED, true, STAT_MAX},
    {SP_ATTACK, "特攻", 9107, FIELD_STATS + 2 * STAT_SP_ATTACK, true, STAT_MAX},
    {SP_DEFENSE, "特防", 9108, FIELD_STATS + 2 * STAT_SP_DEFENSE, true, STAT_MAX},
};

// A status box: the bits that check it, and the bits it writes (a sleep counter comes back as 1, bad
// poison as poison).
struct StatusBox {
  int id;
  const char* caption;
  uint8_t shown_by;
  uint8_t written_as;
};
constexpr StatusBox STATUS_BOXES[] = {
    {SLEEP, "睡眠", STATUS_SLEEP_MASK, 1},
    {POISON, "中毒", STATUS_POISON | STATUS_BAD_POISON, STATUS_POISON},
    {BURN, "烧伤", STATUS_BURN, STATUS_BURN},
    {FREEZE, "冰冻", STATUS_FREEZE, STATUS_FREEZE},
    {PARALYSIS, "麻痹", STATUS_PARALYSIS, STATUS_PARALYSIS},
};

ui::DialogTemplate make_template() {
  ui::LayoutNode numbers = ui::grid(2, {});
  for (const TailNumber& number : TAIL_NUMBERS) {
    numbers.children.push_back(ui::label(number.label, number.caption));
    numbers.children.push_back(ui::edit(number.id, ui::STYLE_DIGITS));
  }
  ui::LayoutNode boxes = ui::column({});
  for (const StatusBox& box : STATUS_BOXES) boxes.children.push_back(ui::check_box(box.id, box.caption));
  boxes.children.push_back(ui::check_box(FAINTED, "战斗不能"));

  ui::DialogTemplate dialog_template;
  dialog_template.number = STATUS_EDITOR_TEMPLATE;
  dialog_template.caption = "精灵现在的状态编辑";
  dialog_template.layout = ui::column({
      ui::row({numbers, ui::group(GROUP_STATUS, "状态", boxes)}),
      ui::row({ui::button(STANDARD_VALUES, "标准值"), ui::stretch(), ui::button(ui::ID_OK, "确定", ui::STYLE_DEFAULT),
               ui::button(ui::ID_CANCEL, "取消")}),
  });
  return dialog_template;
}

uint32_t read_number(std::span<const uint8_t> record, const TailNumber& number) {
  return number.is_word ? read_u16(record, number.offset) : read_u8(record, number.offset);
}

class StatusEditor : public ui::DialogHandler {
 public:
  explicit StatusEditor(std::span<uint8_t> working) : working_(working) {}

  void on_init(ui::Dialog& dialog) override {
    for (const TailNumber& number : TAIL_NUMBERS) {
      dialog.set_limit(number.id, DIGITS);
      dialog.set_uint(number.id, read_number(working_, number));
    }
    const uint8_t status = read_u8(working_, FIELD_STATUS);
    for (const StatusBox& box : STATUS_BOXES) dialog.set_check(box.id, check_of((status & box.shown_by) != 0));
    dialog.set_check(FAINTED, check_of(read_u8(working_, FIELD_FAINTED) != 0));
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification notification) override {
    if (notification != ui::Notification::Clicked) return;
    switch (id) {
      case STANDARD_VALUES: show_standard_values(dialog); return;
      case ui::ID_OK:
        store(dialog);
        dialog.end(ui::ID_OK);
        return;
      case ui::ID_CANCEL: dialog.end(ui::ID_CANCEL); return;
      default: return;
    }
  }

 private:
  static int check_of(bool set) { return set ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED; }

  // What species, experience, nature, individual and effort values of the working copy give.
  void show_standard_values(ui::Dialog& dialog) const {
    const int32_t species = record_species(working_);
    const int32_t level = level_for_experience(species, record_experience(working_));
    const uint32_t iv_word = read_u32(working_, FIELD_IV_WORD);
    StatValues individual{};
    StatValues effort{};
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
      individual[stat] = individual_value(iv_word, static_cast<Stat>(stat));
      effort[stat] = read_u8(working_, FIELD_EFFORT + static_cast<std::size_t>(stat));
    }
    const StatValues stats = compute_stats(species, pid_nature(record_pid(working_)), level, individual, effort);
    dialog.set_uint(LEVEL, static_cast<uint32_t>(level));
    dialog.set_uint(CURRENT_HP, stats[STAT_HP]);
    dialog.set_uint(MAX_HP, stats[STAT_HP]);
    dialog.set_uint(ATTACK, stats[STAT_ATTACK]);
    dialog.set_uint(DEFENSE, stats[STAT_DEFENSE]);
    dialog.set_uint(SPEED, stats[STAT_SPEED]);
    dialog.set_uint(SP_ATTACK, stats[STAT_SP_ATTACK]);
    dialog.set_uint(SP_DEFENSE, stats[STAT_SP_DEFENSE]);
  }

  // The status byte holds a sleep counter and bad poison that the boxes cannot show, and byte 141 is
  // in the game the seal capsule of the monster's ball, not a fainted mark: each is written only when
  // the person clicked one of its boxes. The three bytes after the status byte are never touched. When
  // the person touched nothing at all, nothing is written, so a tail beyond the clamps keeps its bytes.
  void store(const ui::Dialog& dialog) {
    if (!dialog.touched_any_but({ui::ID_OK})) return;
    for (const TailNumber& number : TAIL_NUMBERS) {
      const uint32_t value = std::min(dialog.get_uint_or_zero(number.id), number.max);
      if (number.is_word) {
        write_u16(working_, number.offset, static_cast<uint16_t>(value));
      } else {
        write_u8(working_, number.offset, static_cast<uint8_t>(value));
      }
    }
    if (std::any_of(std::begin(STATUS_BOXES), std::end(STATUS_BOXES),
                    [&](const StatusBox& box) { return dialog.touched(box.id); })) {
      uint8_t status = 0;
      for (const StatusBox& box : STATUS_BOXES) {
        if (dialog.checked(box.id)) status = static_cast<uint8_t>(status | box.written_as);
      }
      write_u8(working_, FIELD_STATUS, status);
    }
    if (dialog.touched(FAINTED)) write_u8(working_, FIELD_FAINTED, dialog.checked(FAINTED) ? 1 : 0);
  }

  std::span<uint8_t> working_;
};

}  // namespace

const ui::DialogTemplate& status_editor_template() {
  static const ui::DialogTemplate dialog_template = make_template();
  return dialog_template;
}

void run_status_editor(ui::Shell& shell, ui::Dialog* owner, MonsterEditContext& context) {
  if (context.working.size() != MONSTER_PARTY_SIZE) return;
  StatusEditor editor(context.working);
  shell.run_modal(status_editor_template(), owner, editor);
}

}  // namespace tanager

#include "app/records_editor.h"

#include <algorithm>
#include <array>

#include "app/record_counters.h"
#include "base/le.h"
#include "save/game_date.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"

namespace tanager {

namespace {

// One part of the first-clear time: its edit, typing limit and the range it is clamped to.
struct TimePart {
  int edit;
  const char* unit;  // UTF-8 label after the edit
  int unit_label;
  int digits;
  uint32_t low;
  uint32_t high;
};

constexpr int GROUP_FIRST_CLEAR = 128;
enum TimeIndex { YEAR, MONTH, DAY, HOUR, MINUTE, SECOND };
constexpr std::array<TimePart, 6> TIME_PARTS = {{
    {136, "年", 9001, 4, 2000, 2099},
    {137, "月", 9002, 2, 1, 12},
    {138, "日", 9003, 2, 1, 31},
    {139, "时", 9004, 2, 0, 23},
    {129, "分", 9005, 2, 0, 59},
    {142, "秒", 9006, 2, 0, 59},
}};

// Shown for completeness and disabled: the save keeps these counts elsewhere, and nothing reads them.
struct UnusedRecord {
  int edit;
  const char* caption;
  int digits;
};
constexpr UnusedRecord UNUSED_RECORDS[] = {
    {102, "所打败的精灵数", 6}, {104, "所捕捉到的精灵数", 6}, {106, "所得到的蛋数", 6},
    {108, "钓起来的精灵数", 6}, {110, "华丽大赛的优胜次数", 4}, {112, "缎带的获得数", 4},
};

// Labels carry no behaviour; they get ids from 9000 on, and a label beside an edit the id of its edit
// plus this step.
constexpr int LABEL_ID_STEP = 9100;
constexpr int GROUP_GENERAL = 9010;
constexpr int GROUP_UNDERGROUND = 9011;
constexpr int GROUP_BATTLE = 9012;

// A label and its edit as two cells of a grid, so the edits of a group line up.
void add_labelled_edit(ui::LayoutNode& grid, int edit, const char* caption, uint32_t styles = 0) {
  grid.children.push_back(ui::label(edit + LABEL_ID_STEP, caption));
  grid.children.push_back(ui::edit(edit, ui::STYLE_DIGITS | styles));
}

ui::LayoutNode first_clear_group() {
  ui::LayoutNode parts = ui::row({});
  for (const TimePart& part : TIME_PARTS) {
    parts.children.push_back(ui::edit(part.edit, ui::STYLE_DIGITS));
    parts.children.push_back(ui::label(part.unit_label, part.unit));
  }
  return ui::group(GROUP_FIRST_CLEAR, "第一次通关时间", parts);
}

// The two groups side by side hold six and seven rows; each keeps its rows at the top, so the rows of the
// two line up instead of the shorter one spreading over the height of the taller.
ui::LayoutNode rows_at_top(ui::LayoutNode rows) { return ui::column({std::move(rows), ui::stretch()}); }

ui::LayoutNode general_group() {
  ui::LayoutNode body = ui::grid(2, {});
  for (const UnusedRecord& record : UNUSED_RECORDS)
    add_labelled_edit(body, record.edit, record.caption, ui::STYLE_DISABLED);
  return ui::group(GROUP_GENERAL, "一般记录", rows_at_top(body));
}

ui::LayoutNode underground_group() {
  ui::LayoutNode body = ui::grid(2, {});
  for (const RecordCounter& counter : underground_counters()) add_labelled_edit(body, counter.edit, counter.caption);
  return ui::group(GROUP_UNDERGROUND, "地下通路", rows_at_top(body));
}

// Best and last streak of one battle style side by side; the battle points on a row of their own.
ui::LayoutNode battle_group() {
  ui::LayoutNode body = ui::grid(4, {});
  for (const RecordCounter& counter : battle_counters()) add_labelled_edit(body, counter.edit, counter.caption);
  return ui::group(GROUP_BATTLE, "对战设施", body);
}

ui::DialogTemplate make_template() {
  ui::DialogTemplate dialog_template;
  dialog_template.number = RECORDS_EDITOR_TEMPLATE;
  dialog_template.caption = "记录类型编辑";
  dialog_template.layout = ui::column({
      first_clear_group(),
      ui::row({general_group(), underground_group()}),
      battle_group(),
      ui::row({ui::stretch(), ui::button(ui::ID_OK, "确定", ui::STYLE_DEFAULT), ui::button(ui::ID_CANCEL, "取消")}),
  });
  return dialog_template;
}

class RecordsEditor : public ui::DialogHandler {
 public:
  explicit RecordsEditor(SaveImage& image) : image_(image) {}

  void on_init(ui::Dialog& dialog) override {
    for (const TimePart& part : TIME_PARTS) clear_edit(dialog, part.edit, part.digits);
    for (const UnusedRecord& record : UNUSED_RECORDS) clear_edit(dialog, record.edit, record.digits);
    for (const RecordCounter& counter : underground_counters()) clear_edit(dialog, counter.edit, counter.digits);
    for (const RecordCounter& counter : battle_counters()) clear_edit(dialog, counter.edit, counter.digits);
    if (!image_.present) return;

    const GameDate date = seconds_to_date(read_u32(image_.general(), TRAINER_FIRST_CLEAR_TIME));
    dialog.set_uint(TIME_PARTS[YEAR].edit, date.year);
    dialog.set_uint(TIME_PARTS[MONTH].edit, date.month + 1);
    dialog.set_uint(TIME_PARTS[DAY].edit, date.day + 1);
    dialog.set_uint(TIME_PARTS[HOUR].edit, date.hour);
    dialog.set_uint(TIME_PARTS[MINUTE].edit, date.minute);
    dialog.set_uint(TIME_PARTS[SECOND].edit, date.second);
    for (const RecordCounter& counter : underground_counters())
      dialog.set_uint(counter.edit, read_counter(image_, counter));
    for (const RecordCounter& counter : battle_counters()) dialog.set_uint(counter.edit, read_counter(image_, counter));
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification) override {
    if (id == ui::ID_OK) {
      if (image_.present) store(dialog);
      dialog.end(ui::ID_OK);
    } else if (id == ui::ID_CANCEL) {
      dialog.end(ui::ID_CANCEL);
    }
  }

 private:
  static void clear_edit(ui::Dialog& dialog, int id, int digits) {
    dialog.set_text(id, "");
    dialog.set_limit(id, digits);
  }

  static uint32_t time_part(const ui::Dialog& dialog, TimeIndex index) {
    const TimePart& part = TIME_PARTS[index];
    return std::clamp(dialog.get_uint_or_zero(part.edit), part.low, part.high);
  }

  void store(const ui::Dialog& dialog) {
    const uint32_t time =
        date_to_seconds(time_part(dialog, YEAR), time_part(dialog, MONTH) - 1, time_part(dialog, DAY) - 1,
                        time_part(dialog, HOUR), time_part(dialog, MINUTE), time_part(dialog, SECOND));
    write_u32(image_.general(), TRAINER_FIRST_CLEAR_TIME, time);
    for (const RecordCounter& counter : underground_counters())
      write_counter(image_, counter, dialog.get_uint_or_zero(counter.edit));
    for (const RecordCounter& counter : battle_counters())
      write_counter(image_, counter, dialog.get_uint_or_zero(counter.edit));
  }

  SaveImage& image_;
};

}  // namespace

const ui::DialogTemplate& records_editor_template() {
  static const ui::DialogTemplate dialog_template = make_template();
  return dialog_template;
}

void run_records_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image) {
  RecordsEditor editor(image);
  shell.run_modal(records_editor_template(), owner, editor);
}

}  // namespace tanager

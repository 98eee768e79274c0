#include "editors/poffin_case_editor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "base/gbk.h"
#include "editors/dialog_choice_list.h"
#include "editors/list_cells.h"
#include "editors/working_copy.h"
#include "monster/name_choice.h"
#include "monster/name_tables.h"
#include "save/poffin_case.h"
#include "save/save_image.h"

namespace tanager {

namespace {

using namespace poffin_ids;

constexpr int KIND_COLUMN = 0;
constexpr int KIND_LABEL = 9001;
constexpr int FIRST_VALUE_LABEL = 9002;

// The list's headers keep the blanks the system pads them with.
constexpr const char* KIND_HEADER = "面包名    ";
constexpr std::array<const char*, POFFIN_VALUES> VALUE_HEADERS = {
    "辣        ", "涩        ", "甜      ", "苦      ", "酸        ", "爽口度    ",
};
constexpr std::array<const char*, POFFIN_VALUES> VALUE_CAPTIONS = {
    "辣/帅气度", "涩/美丽度", "甜/可爱度", "苦/聪明度", "酸/坚强度", "爽口度",
};
constexpr int VALUE_DIGITS = 2;

// The kind takes a quarter of the list's width and each value an eighth. Shares are whole percents, so
// each column ends where the running share rounds to: no boundary lies more than half a percent off.
constexpr int KIND_PERCENT = 25;
constexpr int EIGHTHS = 8;
constexpr int WHOLE_PERCENT = 100;

ui::DialogTemplate make_template() {
  ui::LayoutNode values = ui::row({});
  for (std::size_t v = 0; v < POFFIN_VALUES; ++v) {
    values.children.push_back(ui::label(FIRST_VALUE_LABEL + static_cast<int>(v), VALUE_CAPTIONS[v]));
    values.children.push_back(ui::edit(VALUES[v], ui::STYLE_DIGITS));
  }
  ui::DialogTemplate dialog_template;
  dialog_template.number = POFFIN_CASE_EDITOR_TEMPLATE;
  dialog_template.caption = "面包盒子编辑";
  dialog_template.layout = ui::column({
      ui::label(FRAME, "Rect1", ui::STYLE_HIDDEN),
      ui::list_view(LIST),
      ui::row({ui::label(KIND_LABEL, "面包名字"), ui::combo_box(KIND), ui::stretch()}),
      values,
      ui::row({ui::button(CHANGE, "更改"), ui::button(INSERT, "插入"), ui::button(REMOVE, "删除"), ui::stretch(),
               ui::button(ui::ID_OK, "确定", ui::STYLE_DEFAULT), ui::button(ui::ID_CANCEL, "取消")}),
  });
  return dialog_template;
}

// What a row of the list holds: the kind by its name (or unknown-number text) and the six values.
struct PoffinRow {
  std::string kind;
  std::array<uint32_t, POFFIN_VALUES> values{};
};

class PoffinCaseEditor : public ui::DialogHandler {
 public:
  explicit PoffinCaseEditor(SaveImage& image) : image_(image) {}

  void on_init(ui::Dialog& dialog) override {
    if (image_.present) copy_.emplace(image_.general());
    add_columns(dialog);
    DialogChoiceList kinds(dialog, KIND);
    fill_choice(kinds, poffin_flavour_names());
    for (int edit : VALUES) {
      dialog.set_text(edit, "");
      dialog.set_limit(edit, VALUE_DIGITS);
    }
    if (!copy_) return;
    for (uint32_t place = 0; place < POFFIN_CASE_PLACES; ++place) {
      const Poffin poffin = read_poffin(copy_->bytes(), place);
      PoffinRow row{name_of(poffin_flavour_names(), poffin.kind), {}};
      std::copy(poffin.values.begin(), poffin.values.end(), row.values.begin());
      set_row(dialog, dialog.insert_row(LIST, static_cast<int>(place), row.kind), row);
    }
  }

  void on_list_view(ui::Dialog& dialog, int id, int, bool) override {
    if (id == LIST) show_selected_row(dialog);
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification notification) override {
    if (notification != ui::Notification::Clicked) return;
    switch (id) {
      case CHANGE: change(dialog); break;
      case INSERT: insert(dialog); break;
      case REMOVE: remove(dialog); break;
      case ui::ID_OK:
        if (copy_) store(dialog);
        dialog.end(0);
        break;
      case ui::ID_CANCEL: dialog.end(0); break;
      default: break;
    }
  }

 private:
  static void add_columns(ui::Dialog& dialog) {
    dialog.add_column(LIST, ui::ListColumn{gbk(KIND_HEADER), KIND_PERCENT, true});
    int share = KIND_PERCENT;
    for (std::size_t v = 0; v < POFFIN_VALUES; ++v) {
      const int end = KIND_PERCENT + (WHOLE_PERCENT * static_cast<int>(v + 1) + EIGHTHS / 2) / EIGHTHS;
      dialog.add_column(LIST, ui::ListColumn{gbk(VALUE_HEADERS[v]), end - share, true});
      share = end;
    }
  }

  static void set_row(ui::Dialog& dialog, int row, const PoffinRow& content) {
    dialog.set_cell(LIST, row, KIND_COLUMN, content.kind);
    for (std::size_t v = 0; v < POFFIN_VALUES; ++v)
      dialog.set_cell(LIST, row, static_cast<int>(v + 1), std::to_string(content.values[v]));
  }

  static PoffinRow row_content(const ui::Dialog& dialog, int row) {
    PoffinRow content{dialog.cell(LIST, row, KIND_COLUMN), {}};
    for (std::size_t v = 0; v < POFFIN_VALUES; ++v)
      content.values[v] = number_of_cell(dialog.cell(LIST, row, static_cast<int>(v + 1)));
    return content;
  }

  // The chosen kind and the six edits; a value that is not a number is 0. Values the edits show from the
  // save (above 99, wider than typing allows) stay as they are.
  static PoffinRow chosen(ui::Dialog& dialog) {
    PoffinRow content{choice_text(DialogChoiceList(dialog, KIND)), {}};
    for (std::size_t v = 0; v < POFFIN_VALUES; ++v) content.values[v] = dialog.get_uint_or_zero(VALUES[v]);
    return content;
  }

  // A kind the choice list lacks (an unknown-number text) shows its first entry, "(空缺)".
  static void show_selected_row(ui::Dialog& dialog) {
    const int row = dialog.selected_row(LIST);
    if (row < 0) return;
    const PoffinRow content = row_content(dialog, row);
    DialogChoiceList kinds(dialog, KIND);
    select_choice_text(kinds, content.kind);
    for (std::size_t v = 0; v < POFFIN_VALUES; ++v) dialog.set_uint(VALUES[v], content.values[v]);
  }

  static void change(ui::Dialog& dialog) {
    const int row = dialog.selected_row(LIST);
    if (row >= 0) set_row(dialog, row, chosen(dialog));
  }

  // The new poffin pushes the last one out of the case, which keeps its 98 places.
  static void insert(ui::Dialog& dialog) {
    const int row = dialog.selected_row(LIST);
    if (row < 0) return;
    const PoffinRow content = chosen(dialog);
    dialog.insert_row(LIST, row, content.kind);
    set_row(dialog, row, content);
    dialog.select_row(LIST, row);
    while (dialog.row_count(LIST) > static_cast<int>(POFFIN_CASE_PLACES))
      dialog.delete_row(LIST, dialog.row_count(LIST) - 1);
  }

  static void remove(ui::Dialog& dialog) {
    const int row = dialog.selected_row(LIST);
    if (row < 0) return;
    dialog.delete_row(LIST, row);
    const PoffinRow empty{name_of(poffin_flavour_names(), POFFIN_EMPTY), {}};
    set_row(dialog, dialog.insert_row(LIST, dialog.row_count(LIST), empty.kind), empty);
    dialog.select_row(LIST, row);
  }

  // Each value goes in as its low byte; the eighth byte of every record keeps what the save held.
  void store(const ui::Dialog& dialog) {
    for (uint32_t place = 0; place < POFFIN_CASE_PLACES; ++place) {
      const PoffinRow content = row_content(dialog, static_cast<int>(place));
      Poffin poffin;
      poffin.kind = static_cast<uint8_t>(number_of(poffin_flavour_names(), content.kind));
      for (std::size_t v = 0; v < POFFIN_VALUES; ++v) poffin.values[v] = static_cast<uint8_t>(content.values[v]);
      write_poffin(copy_->bytes(), place, poffin);
    }
    copy_->commit();
  }

  SaveImage& image_;
  std::optional<WorkingCopy> copy_;
};

}  // namespace

const ui::DialogTemplate& poffin_case_editor_template() {
  static const ui::DialogTemplate dialog_template = make_template();
  return dialog_template;
}

void run_poffin_case_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image) {
  PoffinCaseEditor editor(image);
  shell.run_modal(poffin_case_editor_template(), owner, editor);
}

}  // namespace tanager

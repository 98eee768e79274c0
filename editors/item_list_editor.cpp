/*
 * Edits one fixed-length item list in a modal dialog: rows are built from the pocket's descriptor,
 * loaded from the image, changed in the list view and written back on OK. Row index equals entry
 * index throughout, so each operation has to leave exactly as many rows as the pocket has slots.
 * Cells hold text, and storing turns names back into numbers through the table that produced them,
 * so the names in that table need to be unique. Selecting a row copies it into the name choice and
 * the count edit, and the Change and Insert buttons copy those back.
 */
#include "editors/item_list_editor.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "editors/decimal_digits.h"
#include "editors/dialog_choice_list.h"
#include "editors/list_cells.h"
#include "monster/name_choice.h"
#include "save/save_image.h"

namespace tanager {

namespace {

using namespace item_list_ids;

constexpr int NAME_COLUMN = 0;
constexpr int COUNT_COLUMN = 1;
constexpr int NAME_SHARE_WITH_COUNTS = 80;  // percent of the list's width; the count takes the rest
constexpr int WHOLE_WIDTH = 100;

ui::DialogTemplate make_template() {
  ui::DialogTemplate dialog_template;
  dialog_template.number = ITEM_LIST_EDITOR_TEMPLATE;
  dialog_template.caption = "类型编辑";
  dialog_template.layout = ui::column({
      ui::label(FRAME, "Rect1", ui::STYLE_HIDDEN),
      ui::list_view(LIST),
      ui::row({ui::button(CHANGE, "更改"), ui::button(INSERT, "插入"), ui::button(REMOVE, "删除")}),
      ui::row({ui::label(NAME_LABEL, ""), ui::combo_box(NAME_CHOICE, ui::STYLE_EDITABLE), ui::label(COUNT_LABEL, ""),
               ui::edit(COUNT, ui::STYLE_DIGITS)}),
      ui::row({ui::stretch(), ui::button(ui::ID_OK, "确定", ui::STYLE_DEFAULT), ui::button(ui::ID_CANCEL, "取消")}),
  });
  return dialog_template;
}

// Keeps references to the image and the pocket, so both must outlive the dialog run; no other
// state is kept between events.
class ItemListEditor : public ui::DialogHandler {
 public:
  ItemListEditor(SaveImage& image, const ItemPocket& pocket) : image_(image), pocket_(pocket) {}

  void on_init(ui::Dialog& dialog) override {
    dialog.set_title(pocket_.title);
    dialog.set_text(NAME_LABEL, pocket_.name_caption);
    if (pocket_.has_counts()) {
      dialog.set_text(COUNT_LABEL, *pocket_.count_caption);
      dialog.set_text(COUNT, "");
      dialog.set_limit(COUNT, decimal_digits(pocket_.max_count));
    } else {
      dialog.show(COUNT_LABEL, false);
      dialog.show(COUNT, false);
    }
    DialogChoiceList choice(dialog, NAME_CHOICE);
    fill_choice(choice, items());

    add_columns(dialog);
    // The full number of rows exists before loading, because load and store address rows by entry
    // index and add none themselves. Without an image the rows simply stay empty.
    for (uint32_t entry = 0; entry < pocket_.slots; ++entry) append_empty_row(dialog);
    dialog.select_row(LIST, 0);
    if (image_.present) {
      load(dialog);
      // Row 0 was selected while it was still empty; without showing it again the choice would keep
      // the empty entry and a Change of the count alone would empty the row.
      show_selected_row(dialog);
    }
  }

  void on_list_view(ui::Dialog& dialog, int id, int, bool) override {
    if (id == LIST) show_selected_row(dialog);
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification notification) override {
    if (notification != ui::Notification::Clicked) return;
    switch (id) {
      case CHANGE:
        change(dialog);
        break;
      case INSERT:
        insert(dialog);
        break;
      case REMOVE:
        remove(dialog);
        break;
      case ui::ID_OK:
        // Cancel skips this and leaves the image alone, since all edits so far lived in the list
        // cells.
        if (image_.present) store(dialog);
        dialog.end(0);
        break;
      case ui::ID_CANCEL:
        dialog.end(0);
        break;
      default:
        break;
    }
  }

 private:
  const NameTable& items() const { return *pocket_.items; }

  // Overwrites whatever was chosen or typed, so code that still needs those values must read them
  // first. A negative row means that nothing is selected.
  void show_selected_row(ui::Dialog& dialog) const {
    const int row = dialog.selected_row(LIST);
    if (row < 0) return;
    DialogChoiceList choice(dialog, NAME_CHOICE);
    select_choice_text(choice, dialog.cell(LIST, row, NAME_COLUMN));
    if (pocket_.has_counts()) dialog.set_uint(COUNT, number_of_cell(dialog.cell(LIST, row, COUNT_COLUMN)));
  }

  void add_columns(ui::Dialog& dialog) const {
    const int name_width = pocket_.has_counts() ? NAME_SHARE_WITH_COUNTS : WHOLE_WIDTH;
    dialog.add_column(LIST, ui::ListColumn{pocket_.name_caption, name_width, true});
    if (pocket_.has_counts())
      dialog.add_column(LIST, ui::ListColumn{*pocket_.count_caption, WHOLE_WIDTH - name_width, true});
  }

  // The count is dropped for a list without counts, whose view has no second column to hold it.
  void set_row(ui::Dialog& dialog, int row, const std::string& name, uint32_t count) const {
    dialog.set_cell(LIST, row, NAME_COLUMN, name);
    if (pocket_.has_counts()) dialog.set_cell(LIST, row, COUNT_COLUMN, std::to_string(count));
  }

  void append_empty_row(ui::Dialog& dialog) const {
    const int row = dialog.insert_row(LIST, dialog.row_count(LIST), items().front().name);
    set_row(dialog, row, items().front().name, 0);
  }

  void load(ui::Dialog& dialog) const {
    for (uint32_t entry = 0; entry < pocket_.slots; ++entry) {
      const PocketEntry content = read_pocket_entry(image_, pocket_, entry);
      set_row(dialog, static_cast<int>(entry), name_of(items(), static_cast<int32_t>(content.value)), content.count);
    }
  }

  // The chosen entry of the list, not what may have been typed into the combo box's edit field.
  std::string chosen_name(ui::Dialog& dialog) const { return choice_text(DialogChoiceList(dialog, NAME_CHOICE)); }
  // Not capped here; store applies max_count when the list is written.
  uint32_t chosen_count(const ui::Dialog& dialog) const {
    return pocket_.has_counts() ? dialog.get_uint_or_zero(COUNT) : 0;
  }

  void change(ui::Dialog& dialog) const {
    const int row = dialog.selected_row(LIST);
    if (row < 0) return;
    set_row(dialog, row, chosen_name(dialog), chosen_count(dialog));
  }

  // The new row pushes the last entry off the list, which keeps its length.
  void insert(ui::Dialog& dialog) const {
    const int row = dialog.selected_row(LIST);
    if (row < 0) return;
    // Read before the list is altered, because a selection event would run show_selected_row and
    // replace both values.
    const std::string name = chosen_name(dialog);
    const uint32_t count = chosen_count(dialog);
    // With 40 slots, inserting at row 3 moves rows 3 to 39 down to 4 to 40, and the loop below
    // then deletes row 40.
    dialog.insert_row(LIST, row, name);
    set_row(dialog, row, name, count);
    dialog.select_row(LIST, row);
    while (dialog.row_count(LIST) > static_cast<int>(pocket_.slots)) dialog.delete_row(LIST, dialog.row_count(LIST) - 1);
  }

  void remove(ui::Dialog& dialog) const {
    const int row = dialog.selected_row(LIST);
    if (row < 0) return;
    dialog.delete_row(LIST, row);
    // The empty row at the end restores the row count, so the index selected next is valid even
    // when the last row was removed.
    append_empty_row(dialog);
    dialog.select_row(LIST, row);
  }

  // Rewrites each slot, changed or not. Counts are cut to max_count here because
  // write_pocket_entry stores them as given: a cell of 1200 in a bag pocket is stored as 999.
  void store(const ui::Dialog& dialog) const {
    for (uint32_t entry = 0; entry < pocket_.slots; ++entry) {
      const int row = static_cast<int>(entry);
      PocketEntry content;
      content.value = static_cast<uint32_t>(number_of(items(), dialog.cell(LIST, row, NAME_COLUMN)));
      if (pocket_.has_counts())
        content.count = std::min(number_of_cell(dialog.cell(LIST, row, COUNT_COLUMN)), pocket_.max_count);
      write_pocket_entry(image_, pocket_, entry, content);
    }
  }

  SaveImage& image_;
  const ItemPocket& pocket_;
};

}  // namespace

const ui::DialogTemplate& item_list_editor_template() {
  static const ui::DialogTemplate dialog_template = make_template();
  return dialog_template;
}

int run_item_list_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image, const ItemPocket& pocket) {
  // The editor lives on this stack frame, which is enough because the run is modal and ends before
  // the function returns.
  ItemListEditor editor(image, pocket);
  shell.run_modal(item_list_editor_template(), owner, editor);
  return 0;
}

}  // namespace tanager

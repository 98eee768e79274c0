#include "editors/counter_editor.h"

#include <optional>
#include <span>

#include "editors/decimal_digits.h"
#include "editors/working_copy.h"
#include "save/counter_fields.h"
#include "save/save_image.h"

namespace tanager {

namespace {

// A hundred rows in one column would run off the screen: the rows go down columns of at most this
// many, spread evenly, so the window stays within a 1366 x 768 screen.
constexpr int MOST_ROWS_PER_COLUMN = 15;
// Each column sits in a frame of its own, so an edit is not read as the next column's; frames carry no
// behaviour and take ids from 9000 on.
constexpr int FIRST_COLUMN_FRAME = 9001;

int label_of(const CounterField& field) { return field.control_id - 1; }

// Every row keeps its label and edit side by side; the columns read top to bottom, left to right, and
// the keyboard follows them in that order.
ui::LayoutNode field_columns(std::span<const CounterField> fields) {
  const int rows = static_cast<int>(fields.size());
  const int columns = (rows + MOST_ROWS_PER_COLUMN - 1) / MOST_ROWS_PER_COLUMN;
  const int per_column = (rows + columns - 1) / columns;
  ui::LayoutNode body = ui::row({});
  for (int first = 0; first < rows; first += per_column) {
    ui::LayoutNode cells = ui::grid(2, {});
    for (int row = first; row < rows && row < first + per_column; ++row) {
      const CounterField& field = fields[static_cast<std::size_t>(row)];
      cells.children.push_back(ui::label(label_of(field), field.caption));
      cells.children.push_back(ui::edit(field.control_id, ui::STYLE_DIGITS));
    }
    const int frame = FIRST_COLUMN_FRAME + first / per_column;
    body.children.push_back(ui::group(frame, "", ui::column({cells, ui::stretch()})));
  }
  return body;
}

ui::DialogTemplate make_template(int number, const char* caption, std::span<const CounterField> fields) {
  ui::DialogTemplate dialog_template;
  dialog_template.number = number;
  dialog_template.caption = caption;
  dialog_template.layout = ui::column({
      field_columns(fields),
      ui::row({ui::stretch(), ui::button(ui::ID_OK, "确定", ui::STYLE_DEFAULT), ui::button(ui::ID_CANCEL, "取消")}),
  });
  return dialog_template;
}

class CounterEditor : public ui::DialogHandler {
 public:
  CounterEditor(SaveImage& image, std::span<const CounterField> fields) : image_(image), fields_(fields) {}

  // Without a save the edits stay as the template made them.
  void on_init(ui::Dialog& dialog) override {
    if (!image_.present) return;
    copy_.emplace(image_.general());
    // A value above its max (a nibble of 15 where 10 is the most) shows as the save holds it.
    for (const CounterField& field : fields_) {
      dialog.set_limit(field.control_id, decimal_digits(field.max));
      dialog.set_uint(field.control_id, read_counter_field(copy_->bytes(), field));
    }
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification) override {
    if (id == ui::ID_OK) {
      if (copy_) store(dialog);
      dialog.end(0);
    } else if (id == ui::ID_CANCEL) {
      dialog.end(0);
    }
  }

 private:
  void store(const ui::Dialog& dialog) {
    for (const CounterField& field : fields_)
      write_counter_field(copy_->bytes(), field, dialog.get_uint_or_zero(field.control_id));
    copy_->commit();
  }

  SaveImage& image_;
  std::span<const CounterField> fields_;
  std::optional<WorkingCopy> copy_;
};

void run_counter_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image,
                        const ui::DialogTemplate& dialog_template, std::span<const CounterField> fields) {
  CounterEditor editor(image, fields);
  shell.run_modal(dialog_template, owner, editor);
}

}  // namespace

const ui::DialogTemplate& accessory_editor_template() {
  static const ui::DialogTemplate dialog_template =
      make_template(ACCESSORY_EDITOR_TEMPLATE, "装饰品编辑", accessory_fields());
  return dialog_template;
}

const ui::DialogTemplate& seal_editor_template() {
  static const ui::DialogTemplate dialog_template = make_template(SEAL_EDITOR_TEMPLATE, "贴纸编辑", seal_fields());
  return dialog_template;
}

void run_accessory_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image) {
  run_counter_editor(shell, owner, image, accessory_editor_template(), accessory_fields());
}

void run_seal_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image) {
  run_counter_editor(shell, owner, image, seal_editor_template(), seal_fields());
}

}  // namespace tanager

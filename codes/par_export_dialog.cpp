/*
 * Shows a check box for each export row and writes the ticked ones to a file as code text. The
 * rows of par_export_rows() drive it three times: make_template() places the boxes by group,
 * on_init() clears them, and export_codes() reads them back in table order, so that tick r belongs
 * to row r. The ticks and the box number then go through par_codes() or par_xml() to
 * write_whole_file(). The template is built once and reused, while a handler serves one run of the
 * dialog.
 */
#include "codes/par_export_dialog.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/gbk.h"
#include "codes/par_codes.h"
#include "codes/par_export_table.h"
#include "save/image_messages.h"

namespace tanager {

namespace {

namespace g = par_groups;

// These ids share one number range with the rows' check boxes and the group boxes, so a new
// control needs a number free in all three. The last box row, for example, takes 216 + 29 = 245,
// and the second note follows at 246.
constexpr int EXPORT_BUTTON = 1;
constexpr int CLOSE_BUTTON = 2;
constexpr int NOTE_KEYS = 101;
constexpr int NOTE_TOO_MANY = 246;
constexpr int BOX_LABEL = 211;
constexpr int BOX_SPIN = 213;

// The filters of the save dialog in their order; the XML list is preselected.
enum ParFilter { FILTER_PLAIN, FILTER_XML, FILTER_TEKARIN, FILTER_ALL };

// The rows of one group's check boxes, `columns` to a line.
ui::LayoutNode rows_of(int group, int columns) {
  // Boxes appear in table order within their group, so moving a row in the table also moves its
  // box here. A group id that no row uses gives an empty grid.
  ui::LayoutNode cells = ui::grid(columns, {});
  for (const ParExportRow& row : par_export_rows()) {
    if (row.group != group) continue;
    const uint32_t styles = row.greyed() ? ui::STYLE_DISABLED : 0u;
    cells.children.push_back(ui::check_box(row.check_box, row.caption, styles));
  }
  return cells;
}

// `styles` goes to the group box alone; each check box inside still takes its own style from its
// row in rows_of().
ui::LayoutNode group_of(int group, const char* caption, int columns, uint32_t styles = 0) {
  return ui::group(group, caption, rows_of(group, columns), styles);
}

// A group whose own rows come before groups inside it.
ui::LayoutNode group_around(int group, const char* caption, std::initializer_list<ui::LayoutNode> inner) {
  ui::LayoutNode body = ui::column({rows_of(group, 1)});
  for (const ui::LayoutNode& node : inner) body.children.push_back(node);
  return ui::group(group, caption, body);
}

// Each group id that the rows use has to be placed once here, because on_init() and export_codes()
// address the check box of each row in the table, whatever its group.
ui::DialogTemplate make_template() {
  using namespace ui;
  // The box rows read the box chosen here; the number changes only through the arrows.
  LayoutNode box = group(g::BOX, "ボックス",
                         column({row({label(BOX_LABEL, "ボックス番号"),
                                      edit(PAR_BOX_NUMBER_EDIT, STYLE_READ_ONLY | STYLE_DIGITS),
                                      up_down(BOX_SPIN, PAR_BOX_NUMBER_EDIT)}),
                                 rows_of(g::BOX, 2), group_of(g::BOX_MONSTERS, "ポケモン", 3)}));
  LayoutNode gifts = group_around(g::MYSTERY_GIFT, "ふしぎなおくりもの",
                                  {group_of(g::GIFTS, "おくりもの", 4), group_of(g::CARDS, "カード", 3)});
  LayoutNode pal_park = group(g::PAL_PARK, "パルパーク", group_of(g::PAL_PARK_MONSTERS, "ポケモン", 3));
  DialogTemplate dialog_template;
  dialog_template.number = PAR_EXPORT_TEMPLATE;
  dialog_template.caption = "PAR コード出力";
  dialog_template.layout = column({
      row({
          column({group_of(g::MAIN, "メイン", 2), group_of(g::ITEMS, "アイテム", 2), group_of(g::POKEMON, "ポケモン", 2),
                  group_of(g::POKEDEX, "ずかん", 1), stretch()}),
          column({group_of(g::RECORDS, "記録系", 1, STYLE_DISABLED), stretch()}),
          column({group_of(g::UNDERGROUND, "地下通路", 1), group_of(g::EVENTS, "イベント", 1), stretch()}),
          column({gifts, pal_park, row({group_of(g::POSITION, "現在地座標", 1), group_of(g::REPEL, "スプレー残歩数", 1)}),
                  row({group_of(g::ACCESSORIES, "アクセサリー", 1), group_of(g::SEALS, "シール", 1),
                       group_of(g::POFFINS, "ポフィン", 1)}),
                  stretch()}),
          column({box, group_of(g::POKETCH, "ポケッチ", 1), stretch()}),
      }),
      row({label(NOTE_KEYS, "※ ゲーム中 L + R でオン"), label(NOTE_TOO_MANY, "※ 設定した出力項目が多すぎるとゲームが動作しません"),
           stretch(), button(EXPORT_BUTTON, "書き出し", STYLE_DEFAULT), button(CLOSE_BUTTON, "閉じる")}),
  });
  return dialog_template;
}

class ParExportDialog : public ui::DialogHandler {
 public:
  ParExportDialog(ui::Shell& shell, const SaveImage& image, ErrorSink& errors)
      : shell_(shell), image_(image), errors_(errors) {}

  // The edit and its arrows are set to the same first box, so that the number shown and the
  // arrows' position agree from the start.
  void on_init(ui::Dialog& dialog) override {
    dialog.set_uint(PAR_BOX_NUMBER_EDIT, PAR_FIRST_BOX);
    dialog.set_range(BOX_SPIN, PAR_FIRST_BOX, PAR_LAST_BOX);
    dialog.set_position(BOX_SPIN, PAR_FIRST_BOX);
    for (const ParExportRow& row : par_export_rows()) dialog.set_check(row.check_box, ui::CHECK_UNCHECKED);
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification) override {
    if (id == EXPORT_BUTTON) export_codes(dialog);
    if (id == CLOSE_BUTTON) dialog.end(CLOSE_BUTTON);
  }

  void on_close(ui::Dialog& dialog) override { dialog.end(CLOSE_BUTTON); }

 private:
  void export_codes(ui::Dialog& dialog) {
    ui::FileDialogOptions options;
    options.title = gbk("PAR 输出到文件代码      ");
    // The order must match ParFilter, since the chosen filter's position is what export_codes()
    // compares to pick the format.
    options.filters = {{gbk("文本格式     PAR 代码  (*.txt)"), "*.txt"},
                       {gbk("XML 格式 PAR 代码  (*.xml)"), "*.xml"},
                       {gbk("文本格式     TeKaRin 代码  (*.txt)"), "*.txt"},
                       {gbk("所有档案      (*.*)"), "*.*"}};
    options.selected_filter = FILTER_XML;
    options.default_extension = "txt";
    options.overwrite_prompt = true;
    options.folder_must_exist = true;
    const std::optional<ui::ChosenFile> chosen = shell_.choose_save_file(&dialog, options);
    // A cancelled file choice ends here, before any tick is read.
    if (!chosen) return;

    ParChoice choice;
    for (const ParExportRow& row : par_export_rows()) choice.ticked.push_back(dialog.checked(row.check_box));
    // A field that yields zero still gives a valid export, because par_codes() clamps the number
    // to 1-18 and so reads box 1.
    choice.box_number = dialog.get_uint_or_zero(PAR_BOX_NUMBER_EDIT);
    // The filter alone decides the format, not the extension of the chosen path. "All files" has
    // no case of its own and gets the plain block style.
    const std::string text = chosen->filter == FILTER_XML       ? par_xml(image_, choice)
                             : chosen->filter == FILTER_TEKARIN ? par_codes(image_, choice, ParStyle::words)
                                                                : par_codes(image_, choice, ParStyle::block);
    // This is a view into `text`, which therefore has to stay alive and unchanged until the write
    // returns.
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // Written whole or not at all, so a failed export never leaves a cut list that looks complete.
    switch (write_whole_file(chosen->path, bytes)) {
      case FileError::none: return;
      case FileError::open_failed: errors_.show_error(gbk(MESSAGE_CANNOT_OPEN)); return;
      default: errors_.show_error(gbk(MESSAGE_CANNOT_WRITE)); return;
    }
  }

  ui::Shell& shell_;
  const SaveImage& image_;
  ErrorSink& errors_;
};

}  // namespace

// Built on the first call, and the reference stays valid for the rest of the program.
const ui::DialogTemplate& par_export_template() {
  static const ui::DialogTemplate dialog_template = make_template();
  return dialog_template;
}

void open_par_export_dialog(ui::Shell& shell, ui::Dialog* owner, const SaveImage& image, ErrorSink& errors) {
  // The handler is a local that the dialog calls back into, so it has to outlive the whole modal
  // run.
  ParExportDialog handler(shell, image, errors);
  shell.run_modal(par_export_template(), owner, handler);
}

}  // namespace tanager

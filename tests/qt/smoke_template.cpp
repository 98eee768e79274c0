/*
 * Describes one dialog that holds the controls the tests drive, and fills a running Dialog with
 * known contents. The layout and the filling meet through the control ids, so fill_smoke needs a
 * dialog made from this template. A test may also use the template unfilled. Expected texts and
 * events in the tests depend on these ids, entries and start values, so a change here has to be
 * carried over there.
 */
#include "tests/qt/smoke_template.h"

#include "base/gbk.h"

namespace tanager::ui::qt_test {

// Built at the first call and kept until the program ends, so the reference stays valid for every
// window.
const DialogTemplate& smoke_template() {
  // The grid takes label and field in turn; the row with the count edit and its arrows fills one
  // cell.
  static const DialogTemplate dialog{
      900, "控件一览",
      column({
          group(TEXT_GROUP, "文字",
                grid(2, {
                            label(NAME_LABEL, "名字"), edit(NAME_EDIT),  //
                            label(COUNT_LABEL, "数量"),
                            row({edit(COUNT_EDIT, STYLE_DIGITS), up_down(COUNT_ARROWS, COUNT_EDIT)}),  //
                            label(106, "只读"), edit(READ_ONLY_EDIT, STYLE_READ_ONLY),                  //
                            label(108, "说明"), edit(NOTE_EDIT, STYLE_MULTILINE),                       //
                        })),
          row({check_box(THREE_STATE, "三态选项", STYLE_THREE_STATE), check_box(PLAIN_CHECK, "普通选项"),
               radio(FIRST_RADIO, "甲", STYLE_GROUP_START), radio(SECOND_RADIO, "乙"), stretch()}),
          // A radio without a caption and an edit with a suffix, as in "○ [3] 回  ○ 无限".
          group(SHARES_GROUP, "分享次数",
                row({radio(SHARES_RADIO, "", STYLE_GROUP_START), edit(SHARES_EDIT, STYLE_DIGITS),
                     label(SHARES_UNIT, "回"), radio(UNLIMITED_RADIO, "无限"), stretch()})),
          row({label(KIND_LABEL, "种类"), combo_box(KIND_COMBO), label(116, "输入"),
               combo_box(TYPED_COMBO, STYLE_EDITABLE)}),
          row({list_box(ENTRY_LIST), list_view(ROW_VIEW)}),
          progress(PROGRESS_BAR),
          label(HIDDEN_FRAME, "Rect1", STYLE_HIDDEN),
          row({button(DISABLED_BUTTON, "不可用", STYLE_DISABLED), stretch(), button(ID_OK, "确定", STYLE_DEFAULT),
               button(ID_CANCEL, "取消")}),
      })};
  return dialog;
}

void fill_smoke(Dialog& dialog) {
  for (const char* kind : {"火", "水", "草"}) dialog.add_entry(KIND_COMBO, gbk(kind));
  dialog.select_entry(KIND_COMBO, 0);
  for (const char* entry : {"一", "二"}) dialog.add_entry(TYPED_COMBO, gbk(entry));
  for (const char* entry : {"甲盒", "乙盒", "丙盒"}) dialog.add_entry(ENTRY_LIST, gbk(entry));
  dialog.add_column(ROW_VIEW, {gbk("名称"), 75, true});
  dialog.add_column(ROW_VIEW, {gbk("数"), 25, true});
  const char* const rows[][2] = {{"伤药", "3"}, {"好伤药", "1"}, {"全满药", "9"}};
  for (const auto& row : rows) {
    // Inserting at the current row count appends, and the returned index places the second cell in
    // the same row.
    const int at = dialog.insert_row(ROW_VIEW, dialog.row_count(ROW_VIEW), gbk(row[0]));
    dialog.set_cell(ROW_VIEW, at, 1, gbk(row[1]));
  }
  dialog.set_range(COUNT_ARROWS, 0, 999);
  // This also puts "5" into COUNT_EDIT, which gets no text of its own here.
  dialog.set_position(COUNT_ARROWS, 5);
  dialog.set_range(PROGRESS_BAR, 0, 100);
  dialog.set_position(PROGRESS_BAR, 30);
  dialog.set_limit(NAME_EDIT, 10);
  dialog.set_text(READ_ONLY_EDIT, gbk("不能改"));
  dialog.select_radio(FIRST_RADIO);
}

}  // namespace tanager::ui::qt_test

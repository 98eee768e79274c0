// The layout of the box editor: the box chooser with the name and the wallpaper on one line, the 30
// monster rows in three columns of ten (places 1-10, 11-20, 21-30, so the keyboard walks them in
// place order), the whole-box commands under them, then OK and Cancel.
#include "editors/box_editor.h"
#include "editors/box_editor_ids.h"

namespace tanager {
namespace {

using namespace ui;
using namespace box_ids;

LayoutNode box_chooser() {
  return row({label(NUMBER_LABEL, "箱子编号"), edit(NUMBER, STYLE_READ_ONLY | STYLE_DIGITS),
              up_down(NUMBER_ARROWS, NUMBER), label(NAME_LABEL, "箱子的名字"), edit(NAME),
              label(WALLPAPER_LABEL, "箱子壁纸"), combo_box(WALLPAPER), stretch()});
}

LayoutNode row_column(std::size_t first) {
  LayoutNode rows = grid(4, {});
  for (std::size_t place = first; place < first + ROWS_PER_COLUMN; ++place) {
    const BoxRow& box_row = BOX_ROWS[place];
    rows.children.push_back(label(box_row.label, ""));
    rows.children.push_back(button(box_row.export_button, "导出", STYLE_NAMED_WITH_ROW));
    rows.children.push_back(button(box_row.import_button, "导入", STYLE_NAMED_WITH_ROW));
    rows.children.push_back(button(box_row.edit_button, "编辑", STYLE_NAMED_WITH_ROW));
  }
  return rows;
}

LayoutNode monsters() {
  LayoutNode columns = row({});
  for (std::size_t first = 0; first < BOX_ROWS.size(); first += ROWS_PER_COLUMN)
    columns.children.push_back(row_column(first));
  return group(MONSTERS, "精灵",
               column({columns, row({button(EXPORT_BOX, "全部输入"), button(IMPORT_BOX, "全部导入"),
                                     button(CLEAR_BOX, "全部删除"), stretch()})}));
}

DialogTemplate make_template() {
  DialogTemplate dialog_template;
  dialog_template.number = TEMPLATE;
  dialog_template.caption = "精灵箱子编辑";
  dialog_template.layout = column({
      box_chooser(),
      monsters(),
      row({stretch(), button(ID_OK, "确定", STYLE_DEFAULT), button(ID_CANCEL, "取消")}),
  });
  return dialog_template;
}

}  // namespace

const ui::DialogTemplate& box_editor_template() {
  static const ui::DialogTemplate dialog_template = make_template();
  return dialog_template;
}

}  // namespace tanager

// The main window's template carries every control the trainer form, the commands and the other
// windows rely on, with its kind and caption.
#include <gtest/gtest.h>

#include <map>

#include "app/main_window_template.h"
#include "app/pocket_rows.h"
#include "app/templates.h"
#include "base/gbk.h"

namespace tanager {
namespace {

using ui::ControlKind;

// Compares the main window's template, as plain data and without opening a window, with the ids,
// kinds and captions written out here. The specs are indexed by id first, which also reports an id
// used twice, and the tests then look controls up in that map. The last test leaves the main
// window and walks the captions of the whole list of templates.
std::map<int, const ui::ControlSpec*> controls_by_id() {
  std::map<int, const ui::ControlSpec*> controls;
  for (const ui::ControlSpec* spec : ui::template_controls(main_window_template())) {
    // emplace keeps the first control of an id and returns false for a second one, so a duplicate
    // is reported instead of silently replacing the earlier entry. The map holds pointers to the
    // specs, not copies, and is usable only as long as the template they belong to.
    EXPECT_TRUE(controls.emplace(spec->id, spec).second) << "id " << spec->id << " twice";
  }
  return controls;
}

TEST(MainWindowTemplate, HasEveryControlWithItsKindAndCaption) {
  // The ids are written as numbers rather than taken from constants, so that renumbering a control
  // in the template shows up here. Captions are UTF-8.
  const struct {
    int id;
    ControlKind kind;
    const char* caption;  // null: any
  } expected[] = {
      {4142, ControlKind::Button, "读取存档"}, {4174, ControlKind::Button, "重新读取存档"},
      {4143, ControlKind::Button, "保存存档"}, {183, ControlKind::Button, "存档另存为"},
      {184, ControlKind::Button, "读取DRAVO-IF"}, {187, ControlKind::Button, "保存DRAVO-IF"},
      {157, ControlKind::Button, "输出PAR编码"}, {188, ControlKind::Button, "读取设置"},
      {9004, ControlKind::Group, "DRAVO-IF固件"}, {189, ControlKind::Button, "选择文件"},
      {139, ControlKind::Button, "记录类型编辑"}, {146, ControlKind::Group, "地下通路"},
      {148, ControlKind::Button, "陷阱编辑"}, {126, ControlKind::Button, "宝石编辑"},
      {147, ControlKind::Button, "物品编辑"}, {155, ControlKind::Button, "家具编辑"},
      {114, ControlKind::Group, "背包"}, {4160, ControlKind::Button, "选择全部"},
      {4161, ControlKind::Button, "编辑全部"}, {111, ControlKind::Group, "事件"},
      {4113, ControlKind::Button, "编辑"}, {118, ControlKind::Group, "POKEMON"},
      {218, ControlKind::Group, "精灵盒子"}, {4219, ControlKind::Button, "编辑"},
      {216, ControlKind::Group, "手表功能"}, {4217, ControlKind::Button, "编辑"},
      {170, ControlKind::Group, "面包盒子"}, {172, ControlKind::Button, "编辑"},
      {163, ControlKind::Group, "装饰品"}, {165, ControlKind::Button, "编辑"},
      {178, ControlKind::Group, "球贴纸"}, {179, ControlKind::Button, "编辑"},
      {166, ControlKind::Group, "联动公园"}, {169, ControlKind::Button, "编辑"},
      {112, ControlKind::Label, nullptr}, {140, ControlKind::Group, "游戏开始时间"},
      {127, ControlKind::Edit, nullptr}, {129, ControlKind::Edit, nullptr}, {131, ControlKind::Edit, nullptr},
      {133, ControlKind::Edit, nullptr}, {135, ControlKind::Edit, nullptr}, {138, ControlKind::Edit, nullptr},
      {5155, ControlKind::Edit, nullptr}, {5103, ControlKind::Edit, nullptr}, {5104, ControlKind::Edit, nullptr},
      {5117, ControlKind::Edit, nullptr}, {144, ControlKind::Group, "性別"}, {6140, ControlKind::Radio, "男"},
      {6141, ControlKind::Radio, "女"}, {176, ControlKind::Group, "通信对战的样子"},
      {174, ControlKind::Edit, nullptr}, {175, ControlKind::ComboBox, nullptr},
      {5146, ControlKind::Edit, nullptr}, {5147, ControlKind::Edit, nullptr}, {5148, ControlKind::Edit, nullptr},
      {5138, ControlKind::Edit, nullptr}, {167, ControlKind::Group, "现在坐标"}, {5172, ControlKind::Edit, nullptr},
      {162, ControlKind::Group, "图鉴"}, {160, ControlKind::CheckBox, "图鉴入手"},
      {161, ControlKind::CheckBox, "全国图鉴入手"}, {3163, ControlKind::CheckBox, "图鉴完成"},
      {5157, ControlKind::Edit, nullptr}, {5169, ControlKind::Edit, nullptr}, {5170, ControlKind::Edit, nullptr},
      {182, ControlKind::Edit, nullptr}, {141, ControlKind::Group, "杀虫剂剩余步数"},
      {142, ControlKind::Edit, nullptr}, {5139, ControlKind::Edit, nullptr}, {164, ControlKind::Group, "存档类型"},
      {6165, ControlKind::Radio, "256KB"}, {6166, ControlKind::Radio, "512KB"},
  };
  const auto controls = controls_by_id();
  for (const auto& control : expected) {
    const auto found = controls.find(control.id);
    // A missing control ends the test, because the iterator is dereferenced next. A wrong kind or
    // caption is only recorded, and the loop goes on to the remaining controls.
    ASSERT_NE(found, controls.end()) << "no control " << control.id;
    EXPECT_EQ(found->second->kind, control.kind) << control.id;
    // Edits, the combo box and label 112 have a null caption in the table, so only their presence
    // and kind are checked.
    if (control.caption) {
      EXPECT_EQ(found->second->caption, control.caption) << control.id;
    }
  }
  // at() throws for an id that is not in the map, which also fails the test, though without naming
  // the control.
  for (int id : {119, 120, 121, 122, 123, 124}) EXPECT_EQ(controls.at(id)->kind, ControlKind::Label);
  for (int id : {103, 104, 106, 107, 109, 110}) EXPECT_EQ(controls.at(id)->caption, "编辑");
  // Export and import ids alternate: 4125 exports and 4126 imports, up to 4135 and 4136.
  for (int id : {4125, 4127, 4129, 4131, 4133, 4135}) EXPECT_EQ(controls.at(id)->caption, "导出");
  for (int id : {4126, 4128, 4130, 4132, 4134, 4136}) EXPECT_EQ(controls.at(id)->caption, "导入");
  // These three are in the table above too; here the style bit is tested, as they have to start
  // out disabled.
  for (int id : {169, 5139, 3163}) EXPECT_TRUE(controls.at(id)->styles & ui::STYLE_DISABLED) << id;
}

// Radios exclude each other within a group, so a row that did not start its own group would share
// one choice with the row before it.
TEST(MainWindowTemplate, EachPocketRowIsARadioGroupOfItsOwn) {
  const auto controls = controls_by_id();
  for (const PocketRow& row : pocket_rows()) {
    EXPECT_EQ(controls.at(row.caption_id)->caption, row.caption);
    EXPECT_EQ(controls.at(row.all_radio)->caption, "全部");
    // The group begins at the "all" radio. The keep radio must not carry the style, or it would
    // form a second group and both could be checked at once.
    EXPECT_TRUE(controls.at(row.all_radio)->styles & ui::STYLE_GROUP_START);
    // The keep radio has no text of its own, and the empty caption is expected as such.
    EXPECT_EQ(controls.at(row.keep_radio)->caption, "");
    EXPECT_FALSE(controls.at(row.keep_radio)->styles & ui::STYLE_GROUP_START);
    EXPECT_EQ(controls.at(row.count_edit)->kind, ControlKind::Edit);
    EXPECT_EQ(controls.at(row.unit_label)->caption, "个");
    EXPECT_EQ(controls.at(row.edit_button)->caption, "编辑");
  }
}

// Every caption becomes GBK when a window is made; a character GBK lacks would show as '?'.
TEST(AllTemplates, EveryCaptionHasAGbkForm) {
  for (const ui::DialogTemplate* dialog_template : all_templates()) {
    // The window's own caption is checked apart from its controls, since it is not among the
    // control specs.
    EXPECT_TRUE(utf8_fits_gbk(dialog_template->caption)) << "template " << dialog_template->number;
    for (const ui::ControlSpec* spec : ui::template_controls(*dialog_template)) {
      // A failure does not stop the loop, so one run names the template and control of each
      // caption that does not fit.
      EXPECT_TRUE(utf8_fits_gbk(spec->caption)) << "template " << dialog_template->number << " control " << spec->id;
    }
  }
}

}  // namespace
}  // namespace tanager

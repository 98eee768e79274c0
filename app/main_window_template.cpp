/*
 * Describes the main window as a tree of layout nodes plus a list of keyboard shortcuts. The
 * helpers return parts of the tree by value, and main_window_template() sets them in four columns
 * with the credit label underneath. The bag takes its rows from pocket_rows() and the party from
 * parallel id arrays; the other helpers list their controls outright. Code elsewhere reaches the
 * controls by the ids given here.
 */
#include "app/main_window_template.h"

#include <vector>

#include "app/main_window_ids.h"
#include "app/pocket_rows.h"
#include "editors/slot_labels.h"

namespace tanager {
namespace {

using namespace ui;
namespace id = main_ids;

// Caption labels of the form that no code reads.
enum : int {
  // Explicit starts keep three runs apart: 9020 to 9026, 9030 to 9038 and 9040 to 9044. The bag's
  // unit labels hold 9010 to 9017, and the second run has just 9039 free before it meets
  // LABEL_MAP.
  LABEL_TRAINER_NAME = 9020,
  LABEL_TRAINER_ID,
  LABEL_SECRET_ID,
  LABEL_MONEY,
  LABEL_RIVAL_NAME,
  LABEL_PARTY_COUNT,
  LABEL_SCORE,
  LABEL_START_YEAR = 9030,
  LABEL_START_MONTH,
  LABEL_START_DAY,
  LABEL_START_HOUR,
  LABEL_START_MINUTE,
  LABEL_START_SECOND,
  LABEL_PLAY_HOURS,
  LABEL_PLAY_MINUTES,
  LABEL_PLAY_SECONDS,
  LABEL_MAP = 9040,
  LABEL_X,
  LABEL_Y,
  LABEL_Z,
  LABEL_REPEL_UNIT,
};

LayoutNode file_buttons() {
  return group(id::GROUP_FILES, "存档文件",
               grid(2, {button(id::OPEN, "读取存档"), button(id::RELOAD, "重新读取存档"),
                        button(id::SAVE, "保存存档"), button(id::SAVE_AS, "存档另存为"),
                        button(id::CARTRIDGE_READ, "读取DRAVO-IF"), button(id::CARTRIDGE_WRITE, "保存DRAVO-IF"),
                        button(id::LOAD_SETTING, "读取设置"), button(id::PAR_EXPORT, "输出PAR编码")}));
}

// STYLE_GROUP_START on the first radio opens a group that the second joins, so the two exclude
// each other. The stretch takes the spare width and keeps them at the left.
LayoutNode size_class() {
  return group(id::GROUP_SIZE_CLASS, "存档类型",
               row({radio(id::SIZE_256K, "256KB", STYLE_GROUP_START), radio(id::SIZE_512K, "512KB"), stretch()}));
}

// Cells fill row by row, so a label must come directly before its edit; one cell left out would
// shift the pairs after it. The two names take free text, the other edits digits.
LayoutNode trainer_fields() {
  return group(id::GROUP_TRAINER, "训练家",
               grid(2, {label(LABEL_TRAINER_NAME, "自己的名字"), edit(id::TRAINER_NAME),
                        label(LABEL_RIVAL_NAME, "劲敌的名字"), edit(id::RIVAL_NAME),
                        label(LABEL_TRAINER_ID, "ID"), edit(id::TRAINER_ID, STYLE_DIGITS),
                        label(LABEL_SECRET_ID, "里 ID"), edit(id::SECRET_ID, STYLE_DIGITS),
                        label(LABEL_MONEY, "金钱"), edit(id::MONEY, STYLE_DIGITS),
                        label(LABEL_PARTY_COUNT, "身上所带的精灵数"), edit(id::PARTY_COUNT, STYLE_DIGITS),
                        label(LABEL_SCORE, "SCORE"), edit(id::SCORE, STYLE_DIGITS | STYLE_DISABLED)}));
}

LayoutNode gender() {
  return group(id::GROUP_GENDER, "性別",
               row({radio(id::MALE, "男", STYLE_GROUP_START), radio(id::FEMALE, "女"), stretch()}));
}

LayoutNode appearance() {
  return group(id::GROUP_APPEARANCE, "通信对战的样子",
               row({edit(id::APPEARANCE_EDIT, STYLE_DIGITS), combo_box(id::APPEARANCE_COMBO)}));
}

// Six columns hold three pairs of edit and unit, so the twelve cells break into the date above and
// the time below.
LayoutNode start_time() {
  return group(id::GROUP_START_TIME, "游戏开始时间",
               grid(6, {edit(id::START_YEAR, STYLE_DIGITS), label(LABEL_START_YEAR, "年"),
                        edit(id::START_MONTH, STYLE_DIGITS), label(LABEL_START_MONTH, "月"),
                        edit(id::START_DAY, STYLE_DIGITS), label(LABEL_START_DAY, "日"),
                        edit(id::START_HOUR, STYLE_DIGITS), label(LABEL_START_HOUR, "时"),
                        edit(id::START_MINUTE, STYLE_DIGITS), label(LABEL_START_MINUTE, "分"),
                        edit(id::START_SECOND, STYLE_DIGITS), label(LABEL_START_SECOND, "秒")}));
}

LayoutNode play_time() {
  return group(id::GROUP_PLAY_TIME, "游戏时间",
               row({edit(id::PLAY_HOURS, STYLE_DIGITS), label(LABEL_PLAY_HOURS, "时"),
                    edit(id::PLAY_MINUTES, STYLE_DIGITS), label(LABEL_PLAY_MINUTES, "分"),
                    edit(id::PLAY_SECONDS, STYLE_DIGITS), label(LABEL_PLAY_SECONDS, "秒")}));
}

LayoutNode pokedex() {
  return group(id::GROUP_POKEDEX, "图鉴",
               column({check_box(id::POKEDEX, "图鉴入手"), check_box(id::NATIONAL_POKEDEX, "全国图鉴入手"),
                       check_box(id::POKEDEX_COMPLETE, "图鉴完成", STYLE_DISABLED)}));
}

LayoutNode position() {
  return group(id::GROUP_POSITION, "现在坐标",
               grid(2, {label(LABEL_MAP, "MAP"), edit(id::MAP, STYLE_DIGITS), label(LABEL_X, "X"),
                        edit(id::X, STYLE_DIGITS), label(LABEL_Y, "Y"), edit(id::Y, STYLE_DIGITS), label(LABEL_Z, "Z"),
                        edit(id::Z, STYLE_DIGITS)}));
}

LayoutNode repel() {
  return group(id::GROUP_REPEL, "杀虫剂剩余步数",
               row({edit(id::REPEL_STEPS, STYLE_DIGITS), label(LABEL_REPEL_UNIT, "歩"), stretch()}));
}

// The loop must add exactly as many cells per pocket as the grid has columns, six, or the rows run
// into each other. Eight pockets give 48 cells.
LayoutNode bag() {
  LayoutNode rows = grid(6, {});
  for (const PocketRow& pocket : pocket_rows()) {
    rows.children.push_back(label(pocket.caption_id, pocket.caption));
    // Each row starts a radio group of its own; otherwise a choice in one pocket would clear that
    // of another. The keep radio must follow to belong to it.
    rows.children.push_back(radio(pocket.all_radio, "全部", STYLE_GROUP_START));
    rows.children.push_back(radio(pocket.keep_radio, ""));
    rows.children.push_back(edit(pocket.count_edit, STYLE_DIGITS));
    rows.children.push_back(label(pocket.unit_label, "个"));
    rows.children.push_back(button(pocket.edit_button, "编辑"));
  }
  return group(id::GROUP_BAG, "背包",
               column({rows, row({button(id::SELECT_ALL_POCKETS, "选择全部"),
                                  button(id::KEEP_ALL_POCKETS, "编辑全部")})}));
}

LayoutNode underground() {
  return group(id::GROUP_UNDERGROUND, "地下通路",
               grid(2, {button(id::UNDERGROUND_TRAPS, "陷阱编辑"), button(id::UNDERGROUND_SPHERES, "宝石编辑"),
                        button(id::UNDERGROUND_GOODS, "物品编辑"),
                        button(id::UNDERGROUND_FURNITURE, "家具编辑")}));
}

// The ids follow no common step, so each place looks them up at its index: place 2 gets label 121
// and buttons 106, 4129 and 4130.
LayoutNode party() {
  LayoutNode places = grid(4, {});
  for (int place = 0; place < id::PARTY_PLACES; ++place) {
    places.children.push_back(label(id::PARTY_LABELS[place], "", 0, SLOT_LABEL_ROOM));
    places.children.push_back(button(id::PARTY_EDIT[place], "编辑", STYLE_NAMED_WITH_ROW));
    places.children.push_back(button(id::PARTY_EXPORT[place], "导出", STYLE_NAMED_WITH_ROW));
    places.children.push_back(button(id::PARTY_IMPORT[place], "导入", STYLE_NAMED_WITH_ROW));
  }
  return group(id::GROUP_PARTY, "POKEMON", places);
}

// The button caption is the same for each editor, so the group caption tells them apart. The
// styles go to the button, not the group.
LayoutNode editor_group(int group_id, const char* caption, int button_id, uint32_t styles = 0) {
  return group(group_id, caption, row({button(button_id, "编辑", styles)}));
}

// Nine cells in two columns leave the firmware group alone on the fifth row. The records button
// names its editor itself and needs no group.
LayoutNode editors() {
  return grid(2, {editor_group(id::GROUP_EVENTS, "事件", id::EVENTS),
                  editor_group(id::GROUP_BOXES, "精灵盒子", id::BOXES),
                  editor_group(id::GROUP_POKETCH, "手表功能", id::POKETCH),
                  editor_group(id::GROUP_POFFINS, "面包盒子", id::POFFINS),
                  editor_group(id::GROUP_ACCESSORIES, "装饰品", id::ACCESSORIES),
                  editor_group(id::GROUP_SEALS, "球贴纸", id::SEALS),
                  editor_group(id::GROUP_LINK_PARK, "联动公园", id::LINK_PARK, STYLE_DISABLED),
                  button(id::RECORDS, "记录类型编辑"),
                  group(id::GROUP_ADAPTER_FIRMWARE, "DRAVO-IF固件", row({button(id::ADAPTER_FIRMWARE, "选择文件")}))});
}

}  // namespace

// Built on the first call and kept until the program ends, so the address that all_templates()
// takes stays valid. The shortcuts carry the same ids as the file buttons; CLOSE_WINDOW alone has
// no control in the layout.
const ui::DialogTemplate& main_window_template() {
  static const DialogTemplate main_window{
      id::TEMPLATE, id::TITLE,
      column({row({column({file_buttons(), size_class(), trainer_fields(), gender(), appearance(), stretch()}),
                   column({start_time(), play_time(), pokedex(), position(), repel(), stretch()}),
                   column({bag(), underground(), stretch()}),
                   column({party(), editors(), stretch()})}),
              label(id::CREDIT, "")}),
      {{"Ctrl+O", id::OPEN},
       {"Ctrl+S", id::SAVE},
       {"Ctrl+Shift+S", id::SAVE_AS},
       {"F5", id::RELOAD},
       {"Ctrl+Q", ui::CLOSE_WINDOW}}};
  return main_window;
}

}  // namespace tanager

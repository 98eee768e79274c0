// The layout of the monster editor: two pages of columns of group boxes, each read top to bottom and
// left to right (the order Tab follows), and the buttons that act on the whole record below them.
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "editors/monster_editor.h"
#include "editors/monster_editor_fields.h"
#include "editors/monster_editor_ids.h"

namespace tanager {

namespace {

using namespace ui;
namespace id = monster_editor_ids;

// Group boxes and captions that no code reads.
enum : int {
  // Names without a value count on from the last explicit one, so GROUP_TRAINER is 9008, GROUP_RAW
  // 9017 and LABEL_EGG_DAY 9225. A name inserted in a run shifts the ids after it, which must stay
  // clear of the ids that other groups take from their tables.
  GROUP_MONSTER = 9001,
  GROUP_MARKINGS,
  GROUP_POKERUS,
  GROUP_EGG,
  GROUP_TRAINER_GENDER,
  GROUP_MET_DATE,
  GROUP_EGG_DATE,
  GROUP_TRAINER,
  GROUP_MOVES = 9014,
  GROUP_FORMS,
  GROUP_CONTEST_RIBBONS,
  GROUP_RAW,
  LABEL_SPECIES = 9201,
  LABEL_NICKNAME,
  LABEL_HELD_ITEM,
  LABEL_PID,
  LABEL_LEVEL,
  LABEL_EXPERIENCE,
  LABEL_FRIENDSHIP,
  LABEL_ABILITY,
  LABEL_BALL,
  LABEL_LANGUAGE,
  LABEL_ORIGIN_GAME,
  LABEL_HATCH_STEPS,
  LABEL_HATCH_UNIT,
  LABEL_OT_ID,
  LABEL_OT_SECRET_ID,
  LABEL_OT_NAME,
  LABEL_MET_LEVEL,
  LABEL_MET_LOCATION,
  LABEL_MET_YEAR,
  LABEL_MET_MONTH,
  LABEL_MET_DAY,
  LABEL_EGG_LOCATION,
  LABEL_EGG_YEAR,
  LABEL_EGG_MONTH,
  LABEL_EGG_DAY,
  LABEL_MOVE_FIRST = 9240,  // name, PP and PP Ups labels of each move row, three ids a row
  LABEL_CONTEST_FIRST = 9150,
};

// Matched by index with id::MARKINGS, whose length drives the loop in markings_group, so there
// must be a caption for each id there.
constexpr const char* MARKING_CAPTIONS[] = {"1", "2", "3", "4", "5", "6"};
// Indexed by move slot below FIELD_MOVE_COUNT, so a larger count needs more captions here.
constexpr const char* MOVE_CAPTIONS[] = {"技能1", "技能2", "技能3", "技能4"};

// Both arrays run year, month, day, and position alone ties an edit to its label, so callers must
// keep that order. The array references reject a list of more than three ids at compile time.
LayoutNode date(int group_id, const char* caption, const int (&edits)[3], const int (&labels)[3]) {
  return group(group_id, caption,
               row({edit(edits[0], STYLE_DIGITS), label(labels[0], "年"), edit(edits[1], STYLE_DIGITS),
                    label(labels[1], "月"), edit(edits[2], STYLE_DIGITS), label(labels[2], "日"), stretch()}));
}

// A field with the button that fills it, in one cell of a grid.
LayoutNode with_button(LayoutNode field, LayoutNode filler) { return row({std::move(field), std::move(filler)}); }

// Lines of a caption (or nothing) and its field, their fields lined up.
struct Line {
  LayoutNode caption;
  LayoutNode field;
};
// The grid is two cells wide and fills left to right, so a line must add exactly two children, or
// the captions and fields after it would swap columns. A line without a caption passes stretch()
// to keep its first cell occupied.
LayoutNode lines(std::initializer_list<Line> content) {
  LayoutNode cells = grid(2, {});
  for (const Line& line : content) {
    cells.children.push_back(line.caption);
    cells.children.push_back(line.field);
  }
  return cells;
}

LayoutNode monster_fields() {
  return lines({
      {label(LABEL_SPECIES, "种类"), combo_box(id::SPECIES, STYLE_EDITABLE)},
      {label(LABEL_NICKNAME, "名字"), with_button(edit(id::NICKNAME), button(id::COPY_SPECIES_NAME, "精灵种类"))},
      {stretch(), check_box(id::NICKNAMED, "名字变更标志")},
      {label(LABEL_HELD_ITEM, "所带道具"), combo_box(id::HELD_ITEM, STYLE_EDITABLE)},
      {label(LABEL_PID, "性格值"), with_button(edit(id::PID, STYLE_DIGITS), button(id::GENERATE_PID, "生成"))},
      {label(LABEL_LEVEL, "等级"), edit(id::LEVEL, STYLE_DIGITS)},
      {label(LABEL_EXPERIENCE, "经验值"), edit(id::EXPERIENCE, STYLE_DIGITS)},
      {label(LABEL_FRIENDSHIP, "亲密度"), edit(id::FRIENDSHIP, STYLE_DIGITS)},
      {label(LABEL_ABILITY, "特性"), combo_box(id::ABILITY)},
      {label(LABEL_BALL, "精灵球"), combo_box(id::BALL)},
      {label(LABEL_LANGUAGE, "出身国"), combo_box(id::LANGUAGE)},
      {label(LABEL_ORIGIN_GAME, "出身地"), row({edit(id::ORIGIN_GAME, STYLE_DIGITS), combo_box(id::ORIGIN_GAME_LIST)})},
      {stretch(), check_box(id::FATEFUL_ENCOUNTER, "命运的邂逅")},
  });
}

LayoutNode markings_group() {
  LayoutNode boxes = row({});
  for (std::size_t i = 0; i < std::size(id::MARKINGS); ++i)
    boxes.children.push_back(check_box(id::MARKINGS[i], MARKING_CAPTIONS[i]));
  boxes.children.push_back(stretch());
  return group(GROUP_MARKINGS, "标记", boxes);
}

LayoutNode pokerus_and_egg_groups() {
  return row({group(GROUP_POKERUS, "状态",
                    column({check_box(id::POKERUS_INFECTED, "病毒感染"), check_box(id::POKERUS_IMMUNE, "病毒免疫")})),
              group(GROUP_EGG, "蛋",
                    column({check_box(id::EGG, "蛋"),
                            row({label(LABEL_HATCH_STEPS, "孵化剩余步数"), edit(id::HATCH_STEPS, STYLE_DIGITS),
                                 label(LABEL_HATCH_UNIT, "x256+α[歩]")})}))});
}

// The gender group follows the grid instead of joining it, as it is no caption and field pair.
// Only the first radio carries STYLE_GROUP_START, so the second belongs to the same set.
LayoutNode trainer_group() {
  return group(
      GROUP_TRAINER, "捕获者",
      column({lines({
                  {label(LABEL_OT_ID, "ID"),
                   with_button(edit(id::OT_ID, STYLE_DIGITS), button(id::COPY_TRAINER_ID, "主人公的ID"))},
                  {label(LABEL_OT_SECRET_ID, "里ID"), edit(id::OT_SECRET_ID, STYLE_DIGITS)},
                  {label(LABEL_OT_NAME, "捕获者名字"),
                   with_button(edit(id::OT_NAME), button(id::COPY_TRAINER_NAME, "主人公名字"))},
              }),
              group(GROUP_TRAINER_GENDER, "捕获者性别",
                    row({radio(id::OT_MALE, "男", STYLE_GROUP_START), radio(id::OT_FEMALE, "女"), stretch()}))}));
}

// Where and when the monster was met, and where and when its egg was received: the captions say which,
// and only the dates have group boxes of their own.
LayoutNode met_and_egg_fields() {
  return column({
      lines({{label(LABEL_MET_LEVEL, "捕获时等级"), edit(id::MET_LEVEL, STYLE_DIGITS)},
             {label(LABEL_MET_LOCATION, "捕获的地点"),
              row({edit(id::MET_LOCATION, STYLE_DIGITS), combo_box(id::MET_LOCATION_LIST)})}}),
      date(GROUP_MET_DATE, "捕获的时间", {id::MET_YEAR, id::MET_MONTH, id::MET_DAY},
           {LABEL_MET_YEAR, LABEL_MET_MONTH, LABEL_MET_DAY}),
      lines({{label(LABEL_EGG_LOCATION, "取得蛋的地点"),
              row({edit(id::EGG_LOCATION, STYLE_DIGITS), combo_box(id::EGG_LOCATION_LIST)})}}),
      date(GROUP_EGG_DATE, "取得蛋的时间", {id::EGG_YEAR, id::EGG_MONTH, id::EGG_DAY},
           {LABEL_EGG_YEAR, LABEL_EGG_MONTH, LABEL_EGG_DAY}),
  });
}

LayoutNode moves_group() {
  LayoutNode rows = grid(6, {});
  // Each slot adds six children to match the six columns of the grid; adding or dropping one here
  // without changing the grid would shift the rows after it.
  for (std::size_t slot = 0; slot < FIELD_MOVE_COUNT; ++slot) {
    // Slot 0 takes label ids 9240 to 9242 and slot 3 takes 9249 to 9251, so a fourth label in a
    // row needs a larger factor as well.
    const int labels = LABEL_MOVE_FIRST + 3 * static_cast<int>(slot);
    rows.children.push_back(label(labels, MOVE_CAPTIONS[slot]));
    rows.children.push_back(combo_box(id::MOVE_LISTS[slot], STYLE_EDITABLE));
    rows.children.push_back(label(labels + 1, "PP"));
    rows.children.push_back(edit(id::MOVE_PP[slot], STYLE_DIGITS));
    rows.children.push_back(label(labels + 2, "PP增加药"));
    rows.children.push_back(edit(id::MOVE_PP_UPS[slot], STYLE_DIGITS));
  }
  return group(GROUP_MOVES, "技能", column({rows, row({stretch(), button(id::PP_UPS_ALL_MAX, "最大値")})}));
}

// The buttons of a group that set all its numbers, in a row under it.
LayoutNode set_all_row(const int* ids) {
  LayoutNode buttons = row({stretch()});
  for (const SetAllButton& button_row : set_all_buttons()) {
    // This compares addresses, not contents: the button table must point at the very array that
    // the group passes as values.ids. An equal copy elsewhere would match nothing and leave the
    // row with its stretch alone.
    if (button_row.ids == ids) buttons.children.push_back(button(button_row.id, button_row.caption));
  }
  return buttons;
}

LayoutNode six_value_group(const SixValueGroup& values) {
  // Four columns hold two label and edit pairs, so values 0 and 1 share the first line and 2 and 3
  // the second. The labels take STAT_COUNT consecutive ids from first_label, which no other
  // control may use.
  LayoutNode numbers = grid(4, {});
  for (int i = 0; i < STAT_COUNT; ++i) {
    numbers.children.push_back(label(values.first_label + i, values.labels[i]));
    numbers.children.push_back(edit(values.ids[i], STYLE_DIGITS));
  }
  return group(values.group, values.caption, column({numbers, set_all_row(values.ids)}));
}

LayoutNode forms_group() {
  LayoutNode lists = lines({});
  for (const FormList& list : form_lists()) {
    lists.children.push_back(label(list.label, list.caption));
    lists.children.push_back(combo_box(list.id));
  }
  return group(GROUP_FORMS, "形态", lists);
}

LayoutNode contest_ribbons_group() {
  LayoutNode boxes = grid(1 + id::CONTEST_RANKS, {});
  const auto ribbons = contest_ribbons();
  for (int category = 0; category < CONTEST_CATEGORIES; ++category) {
    boxes.children.push_back(label(LABEL_CONTEST_FIRST + category, CONTEST_CATEGORY_CAPTIONS[category]));
    // The ribbons are one flat table ordered by category and then by rank: category 1, rank 2 is
    // entry CONTEST_RANKS + 2. Another order in the table would put boxes under the wrong
    // captions.
    for (int rank = 0; rank < id::CONTEST_RANKS; ++rank)
      boxes.children.push_back(check_box(ribbons[category * id::CONTEST_RANKS + rank].id, CONTEST_RANK_CAPTIONS[rank]));
  }
  return group(GROUP_CONTEST_RIBBONS, "华丽大赛",
               column({boxes, row({stretch(), button(id::CONTEST_RIBBONS_ALL, "全部选择"),
                                   button(id::CONTEST_RIBBONS_NONE, "全部取消")})}));
}

LayoutNode raw_group() {
  // A byte needs a label and an edit, so five bytes a line make ten columns, and the sixth byte
  // opens the second line.
  constexpr int PER_LINE = 5;
  LayoutNode fields = grid(2 * PER_LINE, {});
  for (const RawByte& raw : raw_bytes()) {
    fields.children.push_back(label(raw.label, raw.caption));
    // STYLE_DIGITS is left out, unlike in the decimal fields, because hex input needs the letters
    // A to F.
    fields.children.push_back(edit(raw.id));
  }
  return group(GROUP_RAW, "不明值 (hex)", fields);
}

DialogTemplate make_template() {
  // The order of this table decides the places on the second page: entries 0 and 1 fill the left
  // column and entry 2 goes under the moves. It must hold at least three entries.
  const auto values = six_value_groups();
  DialogTemplate dialog_template;
  dialog_template.number = id::TEMPLATE;
  dialog_template.caption = "精灵编辑";
  // The button row lies outside pages(), so it belongs to neither page and serves both.
  dialog_template.layout = column({
      pages({
          page("基本信息", row({column({group(GROUP_MONSTER, "精灵", monster_fields()), stretch()}),
                                column({trainer_group(), met_and_egg_fields(), stretch()}),
                                column({forms_group(), markings_group(), pokerus_and_egg_groups(), stretch()})})),
          page("能力与缎带", row({column({six_value_group(values[0]), six_value_group(values[1]), stretch()}),
                                  column({moves_group(), six_value_group(values[2]), stretch()}),
                                  column({contest_ribbons_group(), raw_group(), stretch()})})),
      }),
      row({button(id::STATUS, "现在的状态编辑"), button(id::RIBBONS, "缎带编辑"),
           button(id::DELETE_RECORD, "删除(慎用)"), stretch(), button(ID_OK, "确定", STYLE_DEFAULT),
           button(ID_CANCEL, "取消")}),
  });
  return dialog_template;
}

}  // namespace

const DialogTemplate& monster_editor_template() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const DialogTemplate dialog_template = make_template();
  return dialog_template;
}

}  // namespace tanager

// The event editor's window: the day-care egg, the mining museum, the badges and the buttons along the
// top, the six roaming monster slots below in three columns.
#include "editors/event_editor.h"
#include "editors/event_editor_ids.h"

namespace tanager {
namespace {

using namespace ui;
using namespace event_ids;

constexpr const char* BADGE_CAPTIONS[BADGE_COUNT] = {"岩石系徽章", "草系徽章",   "格斗系徽章", "水系徽章",
                                                     "鬼系徽章",   "钢铁系徽章", "冰系徽章",   "电系徽章"};
constexpr const char* IV_CAPTIONS[ROAMER_IV_COUNT] = {"HP", "物攻", "物防", "速度", "特攻", "特防"};
constexpr const char* STATUS_CAPTIONS[ROAMER_STATUS_BOXES] = {"睡眠", "中毒", "烧伤", "冰冻", "麻痹"};

LayoutNode day_care_egg() {
  return group(EGG_GROUP, "培育屋的蛋",
               row({check_box(HAS_EGG, "得到蛋"), label(EGG_PID_LABEL, "性格值"), edit(EGG_PID, STYLE_DIGITS),
                    button(EGG_GENERATE, "生成")}));
}

LayoutNode mining_museum() { return row({label(MUSEUM_LABEL, "炭矿博物馆的精灵"), combo_box(MUSEUM)}); }

LayoutNode badges() {
  LayoutNode boxes = grid(BADGE_COUNT / 2, {});
  for (int bit = 0; bit < BADGE_COUNT; ++bit)
    boxes.children.push_back(check_box(FIRST_BADGE + bit, BADGE_CAPTIONS[bit]));
  return group(BADGE_GROUP, "徽章", boxes);
}

// Each slot in three short lines over its individual values and its status boxes, so the six slots
// stand in three columns of two within the screen.
LayoutNode roamer(const RoamerRow& r) {
  LayoutNode ivs = grid(ROAMER_IV_COUNT, {});
  for (uint32_t k = 0; k < ROAMER_IV_COUNT; ++k) {
    ivs.children.push_back(label(r.iv_label(k), IV_CAPTIONS[k]));
    ivs.children.push_back(edit(r.ivs[k], STYLE_DIGITS));
  }
  LayoutNode statuses = grid(2, {});
  for (int k = 0; k < ROAMER_STATUS_BOXES; ++k)
    statuses.children.push_back(check_box(r.statuses[k], STATUS_CAPTIONS[k]));
  return group(r.group(), r.caption,
               column({row({check_box(r.present, "出现"), label(r.species_label(), "种类"), combo_box(r.species),
                            label(r.map_label(), "MAP"), edit(r.map(), STYLE_DIGITS)}),
                       row({label(r.pid_label(), "性格值"), edit(r.pid, STYLE_DIGITS), button(r.generate, "生成"),
                            label(r.level_label(), "等级"), edit(r.level, STYLE_DIGITS), label(r.hp_label(), "现在HP"),
                            edit(r.hp, STYLE_DIGITS)}),
                       row({group(r.iv_group(), "个体值", ivs), group(r.status_group(), "状态", statuses)})}));
}

LayoutNode roamers() {
  LayoutNode rows = grid(3, {});
  for (const RoamerRow& r : ROAMER_ROWS) rows.children.push_back(roamer(r));
  return group(ROAMER_GROUP, "在地图上乱跑的精灵", rows);
}

DialogTemplate make_template() {
  DialogTemplate dialog_template;
  dialog_template.number = EVENT_EDITOR_TEMPLATE;
  dialog_template.caption = "事件编辑";
  // The buttons stand at the top right, beside the egg and the badges, which leaves the screen's height to
  // the roaming monsters.
  dialog_template.layout = column({
      row({day_care_egg(), column({mining_museum(), stretch()}), badges(), stretch(),
           grid(2, {button(ID_OK, "确定", STYLE_DEFAULT), button(ID_CANCEL, "取消"),
                    button(GIFTS, "不可思议的礼物编辑"), button(STORY_EVENTS, "剧情事件编辑", STYLE_DISABLED)})}),
      roamers(),
  });
  return dialog_template;
}

}  // namespace

const DialogTemplate& event_editor_template() {
  static const DialogTemplate dialog_template = make_template();
  return dialog_template;
}

}  // namespace tanager

/*
 * Shows ribbon bits of a monster record as check boxes and packs the boxes into bits again. One
 * table, RIBBON_BOXES, drives the template, the loading in on_init and the saving in store, so a
 * row ties a control to its bit in both directions. While the dialog is open the boxes hold the
 * state; the record changes only when OK calls store. run_ribbon_editor checks the record's size
 * first, since the handler itself does not check offsets.
 */
#include "editors/ribbon_editor.h"

#include <algorithm>
#include <array>

#include "base/le.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"

namespace tanager {

namespace {

using namespace ribbon_editor_ids;

constexpr int GROUP_RIBBONS = 9001;
// Four boxes to a line put the 60 ribbons on 15 lines.
constexpr int COLUMNS = 4;

// Bytes 36-39 hold 28 ribbons, byte 39 only in its low four bits; bytes 60-63 hold 32. Box 152 is the
// "全部选择" button, so the ids skip it, and the three ribbons of byte 63 bits 1-3 are not in id order.
constexpr std::size_t SINNOH = FIELD_RIBBONS_SINNOH_A;
constexpr std::size_t HOENN = FIELD_RIBBONS_HOENN;
// Each row is box id, record offset, bit and caption. Box 111, for example, is bit 1 of the second
// Sinnoh byte, mask 2. A byte used here must also be in RIBBON_BYTES, or store could set its bits
// but not clear them.
constexpr RibbonBox RIBBON_BOXES[] = {
    {102, SINNOH + 0, 0, "新奥冠军缎带"}, {103, SINNOH + 0, 1, "才能缎带"},     {104, SINNOH + 0, 2, "超级才能缎带"},
    {105, SINNOH + 0, 3, "双人才能缎带"}, {106, SINNOH + 0, 4, "配合才能缎带"}, {107, SINNOH + 0, 5, "组队才能缎带"},
    {108, SINNOH + 0, 6, "世界才能缎带"}, {109, SINNOH + 0, 7, "惹事缎带"},     {110, SINNOH + 1, 0, "恶毒缎带"},
    {111, SINNOH + 1, 1, "丧气缎带"},     {112, SINNOH + 1, 2, "马虎缎带"},     {113, SINNOH + 1, 3, "舒畅缎带"},
    {114, SINNOH + 1, 4, "酣睡缎带"},     {115, SINNOH + 1, 5, "日光缎带"},     {116, SINNOH + 1, 6, "豪华缎带"},
    {117, SINNOH + 1, 7, "皇家缎带"},     {118, SINNOH + 2, 0, "皇家豪华缎带"}, {119, SINNOH + 2, 1, "足迹缎带"},
    {120, SINNOH + 2, 2, "纪录缎带"},     {121, SINNOH + 2, 3, "历史缎带"},     {122, SINNOH + 2, 4, "圣徒缎带"},
    {123, SINNOH + 2, 5, "红色缎带"},     {124, SINNOH + 2, 6, "绿色缎带"},     {125, SINNOH + 2, 7, "蓝色缎带"},
    {126, SINNOH + 3, 0, "节日缎带"},     {127, SINNOH + 3, 1, "狂欢缎带"},     {128, SINNOH + 3, 2, "经典缎带"},
    {129, SINNOH + 3, 3, "奖品缎带"},     {130, HOENN + 0, 0, "帅气缎带"},      {131, HOENN + 0, 1, "帅气超级缎带"},
    {132, HOENN + 0, 2, "帅气高级缎带"},  {133, HOENN + 0, 3, "帅气大师缎带"},  {134, HOENN + 0, 4, "美丽缎带"},
    {135, HOENN + 0, 5, "美丽超级缎带"},  {136, HOENN + 0, 6, "美丽高级缎带"},  {137, HOENN + 0, 7, "美丽大师缎带"},
    {138, HOENN + 1, 0, "可爱缎带"},      {139, HOENN + 1, 1, "可爱超级缎带"},  {140, HOENN + 1, 2, "可爱高级缎带"},
    {141, HOENN + 1, 3, "可爱大师缎带"},  {142, HOENN + 1, 4, "天才缎带"},      {143, HOENN + 1, 5, "天才超级缎带"},
    {144, HOENN + 1, 6, "天才高级缎带"},  {145, HOENN + 1, 7, "天才大师缎带"},  {146, HOENN + 2, 0, "力量缎带"},
    {147, HOENN + 2, 1, "力量超级缎带"},  {148, HOENN + 2, 2, "力量高级缎带"},  {149, HOENN + 2, 3, "力量大师缎带"},
    {150, HOENN + 2, 4, "芳缘冠军缎带"},  {151, HOENN + 2, 5, "成功缎带"},      {153, HOENN + 2, 6, "胜利缎带"},
    {154, HOENN + 2, 7, "照片缎带"},      {155, HOENN + 3, 0, "努力缎带"},      {158, HOENN + 3, 1, "海之缎带"},
    {156, HOENN + 3, 2, "陆之缎带"},      {157, HOENN + 3, 3, "空之缎带"},      {159, HOENN + 3, 4, "故乡缎带"},
    {160, HOENN + 3, 5, "国家缎带"},      {161, HOENN + 3, 6, "地球缎带"},      {162, HOENN + 3, 7, "世界缎带"},
};

// The eight bytes the editor rebuilds; the bits of byte 39 that no box shows are written as 0.
constexpr std::array<std::size_t, 8> RIBBON_BYTES = {SINNOH, SINNOH + 1, SINNOH + 2, SINNOH + 3,
                                                      HOENN,  HOENN + 1,  HOENN + 2,  HOENN + 3};

ui::DialogTemplate make_template() {
  ui::LayoutNode boxes = ui::grid(COLUMNS, {});
  // The boxes are laid out in table order, not id order, so box 158 stands between 155 and 156.
  for (const RibbonBox& box : RIBBON_BOXES) boxes.children.push_back(ui::check_box(box.id, box.caption));
  ui::DialogTemplate dialog_template;
  dialog_template.number = RIBBON_EDITOR_TEMPLATE;
  dialog_template.caption = "缎带编辑";
  dialog_template.layout = ui::column({
      ui::group(GROUP_RIBBONS, "缎带", boxes),
      ui::row({ui::button(ALL, "全部选择"), ui::button(NONE, "全部取消"), ui::stretch(),
               ui::button(ui::ID_OK, "确定", ui::STYLE_DEFAULT), ui::button(ui::ID_CANCEL, "取消")}),
  });
  return dialog_template;
}

class RibbonEditor : public ui::DialogHandler {
 public:
  explicit RibbonEditor(std::span<uint8_t> working) : working_(working) {}

  void on_init(ui::Dialog& dialog) override {
    for (const RibbonBox& box : RIBBON_BOXES) {
      // Shifts the wanted bit down to position 0 and masks off the rest: a first byte of 5 (bits 0
      // and 2) checks boxes 102 and 104 and leaves 103 unchecked.
      const bool set = (read_u8(working_, box.byte) >> box.bit) & 1;
      dialog.set_check(box.id, set ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
    }
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification) override {
    switch (id) {
      case ALL:
      case NONE:
        // Both buttons share this loop and differ only in the state they set. The record is left
        // alone, so Cancel still discards the change.
        for (const RibbonBox& box : RIBBON_BOXES)
          dialog.set_check(box.id, id == ALL ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
        return;
      case ui::ID_OK:
        // The boxes are read while the dialog is still running, so this comes before end.
        store(dialog);
        dialog.end(ui::ID_OK);
        return;
      case ui::ID_CANCEL: dialog.end(ui::ID_CANCEL); return;
      default: return;
    }
  }

 private:
  void store(const ui::Dialog& dialog) {
    // The loop below only sets bits, so the bytes start from 0; otherwise an unticked ribbon would
    // keep its old bit.
    for (const std::size_t byte : RIBBON_BYTES) write_u8(working_, byte, 0);
    // Several boxes share a byte, so each pass reads back what the earlier ones wrote: with only
    // 110 and 112 ticked, the second Sinnoh byte goes from 0 to 1 to 5.
    for (const RibbonBox& box : RIBBON_BOXES) {
      if (dialog.checked(box.id))
        write_u8(working_, box.byte, static_cast<uint8_t>(read_u8(working_, box.byte) | (1u << box.bit)));
    }
  }

  // A view of the caller's bytes, not a copy; they must outlive the editor.
  std::span<uint8_t> working_;
};

}  // namespace

// The span views a constant table with static storage, so callers may keep it.
std::span<const RibbonBox> ribbon_boxes() { return RIBBON_BOXES; }

const ui::DialogTemplate& ribbon_editor_template() {
  static const ui::DialogTemplate dialog_template = make_template();
  return dialog_template;
}

void run_ribbon_editor(ui::Shell& shell, ui::Dialog* owner, std::span<uint8_t> working) {
  // A record shorter than the stored size opens no dialog, which keeps the offsets up to byte 63
  // within the span. A longer party record passes.
  if (working.size() < MONSTER_STORED_SIZE) return;
  RibbonEditor editor(working);
  shell.run_modal(ribbon_editor_template(), owner, editor);
}

}  // namespace tanager

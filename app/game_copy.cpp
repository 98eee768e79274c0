/*
 * Compares the blocks on show with those game_choice() picks and words the difference for the
 * person. The notice after a load is built as UTF-8 and converted when shown. The question before
 * a save depends on the same comparison, but is asked only when there are changes to lose.
 */
#include "app/game_copy.h"

#include "app/unsaved_changes.h"
#include "base/gbk.h"

namespace tanager {

namespace {

constexpr const char* NOTICE_CAPTION = "注意";
constexpr const char* QUESTION_CAPTION = "确认";
constexpr const char* SKIPPED_COPY_QUESTION =
    "现在显示的不是游戏会读取的那一份存档，保存的修改游戏不会读取。\n仍然保存吗？";

// Halves as the load setting names them: "1 面" and "2 面".
std::string half_name(uint32_t offset) { return offset < HALF_LENGTH ? "1 面" : "2 面"; }

// Gives the same position in the other half: 0 becomes HALF_LENGTH, and HALF_LENGTH becomes 0
// again.
uint32_t other(uint32_t offset) { return offset < HALF_LENGTH ? offset + HALF_LENGTH : offset - HALF_LENGTH; }

}  // namespace

std::string game_copy_notice(const SaveImage& image) {
  // Other image sizes and an absent image give no notice, so no block choice is made for them.
  if (!image.present || !image.is512k) return {};
  const BlockChoice game = game_choice(image);
  const std::string shown = half_name(image.generalBase);
  if (image.generalBase != game.generalBase) {
    return "读取设置选择了 " + shown + "，但游戏会读取 " + half_name(game.generalBase) + "。\n现在显示的是 " + shown +
           "：保存时修改写入 " + shown + "，游戏不会读取这些修改。";
  }
  const std::string boxes = half_name(image.storageOffset);
  if (image.storageOffset != game.storageOffset) {
    return "读取设置选择的 " + shown + "使用 " + boxes + "的精灵盒子数据，但游戏会读取 " + half_name(game.storageOffset) +
           "的。\n保存时对精灵盒子的修改写入 " + boxes + "，游戏不会读取这些修改。";
  }
  // Both offsets now match the game's choice, so the half on show is the one the game loads and
  // the damaged one is its counterpart. The mismatch checks must stay first for these texts to be
  // true.
  if (game.reason == HalfReason::newest_damaged) {
    const std::string damaged = half_name(other(game.generalBase));
    return "最新的存档（" + damaged + "）已损坏，游戏会读取较旧的 " + shown + "。\n现在显示的就是 " + shown +
           "：保存时修改写入 " + shown + "，损坏的 " + damaged + "保持原样。";
  }
  if (game.reason == HalfReason::storage_damaged) {
    const std::string damaged = half_name(other(game.storageOffset));
    return "最新的精灵盒子数据（" + damaged + "）已损坏，游戏会读取较旧的 " + boxes +
           "的精灵盒子数据。\n现在显示的就是这一份：保存时修改写入 " + boxes + "，损坏的 " + damaged + "保持原样。";
  }
  return {};
}

void tell_game_copy(ui::Shell& shell, ui::Dialog* owner, const SaveImage& image) {
  const std::string notice = game_copy_notice(image);
  if (!notice.empty()) shell.message_box(owner, gbk(notice), gbk(NOTICE_CAPTION), ui::MessageKind::Warning);
}

bool confirm_copy_the_game_skips(ui::Shell& shell, ui::Dialog* owner, const SaveImage& image) {
  // Without unsaved changes there is no edit the game could miss, so saving goes on unasked;
  // otherwise any answer but yes stops it.
  if (shows_game_copy(image) || !has_unsaved_changes(image)) return true;
  return shell.message_box(owner, gbk(SKIPPED_COPY_QUESTION), gbk(QUESTION_CAPTION), ui::MessageKind::Question) ==
         ui::ID_YES;
}

}  // namespace tanager

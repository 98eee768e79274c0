/*
 * Builds a character rule from the game text conversion and the field's size, then hands it to the
 * dialog for the one edit named.
 */
#include "editors/game_text_edit.h"

#include "base/gbk.h"
#include "monster/game_text.h"

namespace tanager {

void make_game_text_edit(ui::Dialog& dialog, int edit, std::size_t field_size) {
  ui::CharacterRule rule;
  rule.accepts = [](std::string_view character) { return game_text_can_store(character); };
  rule.most_characters = static_cast<int>(game_text_capacity(field_size));
  rule.refusal_hint = gbk("游戏无法显示此字符");
  dialog.set_character_rule(edit, std::move(rule));
}

}  // namespace tanager

// Edits that show a field of game text (a trainer, rival or box name, a nickname, an original trainer's
// name, a gift's title or comment) take only what the field can store: characters of the game's
// character table, as many as the field holds before its terminator. Any other character, typed or
// pasted, is refused at the keyboard with the hint "游戏无法显示此字符" beside the edit, instead of
// becoming the game's ？ when the field is written; a ninth character is refused where eight fit, instead
// of being cut when the field is written. The edit's own typing limit in GBK bytes, where its window sets
// one, binds as well.
//
// A window calls it once for each such edit, with the size of the field the edit is written into:
//
//   make_game_text_edit(dialog, NICKNAME, NICKNAME_SIZE);
//
// What the character table can store is asked of the table's own conversion (game_text_can_store), so the
// edit follows the table. Text set by code (a name read from the save) is shown as it stands, whatever it
// holds.
#pragma once

#include <cstddef>

#include "ui/dialog.h"

namespace tanager {

void make_game_text_edit(ui::Dialog& dialog, int edit, std::size_t field_size);

}  // namespace tanager

// The current status editor "精灵现在的状态编辑" (template 9): the party tail of the monster editor's
// working copy (status conditions, level, the fainted box, current HP and the six stats), and
// "标准值", the stats that species, level, nature, individual and effort values give. Its OK writes
// into the working copy only; the status byte and byte 141 are written only when the person clicked one
// of their boxes.
#pragma once

#include "editors/monster_edit_context.h"
#include "ui/dialog.h"
#include "ui/shell.h"
#include "ui/template.h"

namespace tanager {

inline constexpr int STATUS_EDITOR_TEMPLATE = 9;

namespace status_editor_ids {
inline constexpr int LEVEL = 102;
inline constexpr int CURRENT_HP = 104;
inline constexpr int MAX_HP = 106;
inline constexpr int ATTACK = 108;
inline constexpr int DEFENSE = 110;
inline constexpr int SPEED = 112;
inline constexpr int SP_ATTACK = 114;
inline constexpr int SP_DEFENSE = 116;
inline constexpr int SLEEP = 118;
inline constexpr int POISON = 119;
inline constexpr int BURN = 120;
inline constexpr int FREEZE = 121;
inline constexpr int PARALYSIS = 122;
inline constexpr int FAINTED = 123;
inline constexpr int STANDARD_VALUES = 124;
}  // namespace status_editor_ids

const ui::DialogTemplate& status_editor_template();

// Opens nothing for a 136-byte record or without a working copy.
void run_status_editor(ui::Shell& shell, ui::Dialog* owner, MonsterEditContext& context);

}  // namespace tanager

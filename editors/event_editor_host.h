// What the event editor and the mystery gift editor it opens need from the window that opens them: the
// same as the monster editor they open in turn (the shell and the owner of their dialogs, the main
// window whose trainer IDs the PID generator and the copy buttons take, the application's one random
// generator and the error box).
#pragma once

#include "editors/monster_editor.h"

namespace tanager {

using EventEditorHost = MonsterEditorHost;

}  // namespace tanager

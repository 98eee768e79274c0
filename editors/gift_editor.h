// The mystery gift editor "ふしぎなおくりもの編集" (template 17): the receivable flag, the received card
// IDs, the eight gift slots and the three wonder card slots of a general block. It edits its own copy of
// the event editor's working copy and copies it back only on its OK, so what it changes reaches the save
// only when the event editor is confirmed in turn.
//
// A slot shown and stored without a change keeps its bytes: every field is written back only when the
// person changed the control that shows it during this showing of the slot (a title is rewritten only
// when typed into, the type byte only when another entry was picked, the parameter only when the type
// or the parameter's own control changed).
#pragma once

#include <cstdint>
#include <span>

#include "editors/event_editor_host.h"
#include "ui/template.h"

namespace tanager {

const ui::DialogTemplate& gift_editor_template();

// Runs the editor modally on the general block copy (GENERAL_BLOCK_LENGTH bytes); an empty span (no
// working copy) opens it showing and changing nothing.
void run_gift_editor(const EventEditorHost& host, std::span<uint8_t> general_copy);

}  // namespace tanager

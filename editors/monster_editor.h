// The monster editor "精灵编辑" (template 7): one monster record, field by field. It is the edit command
// of every monster place (a party place of the image, a box place of the box editor's copy of the
// storage area, the monster of a gift or card of the gift editor's copy of the general block). From the
// box editor, say:
//
//   const MonsterEditorHost host{app.shell(), &box_dialog, app.main_window(), app.random(), app};
//   open_monster_editor(host, box_place(storage_copy, box, slot));
//   refresh_slot_labels(box_dialog, slot, ...);  // the caller relabels its place, however the editor closed
//
// The place must stay valid while the editor runs (it is modal). The editor decodes the record into a
// private plain copy (a place whose bytes are all zero opens on the blank record), and only its OK
// writes back: the record, with a fresh checksum, in stored form, and only when something changed.
// Cancel, the close box and an OK without a change leave the place's bytes exactly as they were; a
// working copy of the caller's reaches the save only through the caller's own OK.
//
// What the controls cannot show whole is written only when the person touched one of its controls in
// this opening: the species, held item, moves, ball, ability and language (a number no list entry names
// shows as the first entry), the nickname and the original trainer's name (the game's characters, and the bytes after the
// end), the Pokérus byte (strain and days), the form number, the gender bits (derived again only when
// the PID or the species changed), and the met and egg places (kept twice, see location_pair.h).
// For a 136-byte place the party tail is neither read nor written and the status editor is disabled.
#pragma once

#include "base/error_sink.h"
#include "editors/monster_place.h"
#include "monster/random.h"
#include "ui/dialog.h"
#include "ui/shell.h"
#include "ui/template.h"

namespace tanager {

// What the editor needs from the window that opens it.
struct MonsterEditorHost {
  ui::Shell& shell;
  ui::Dialog* owner;              // the window the editor is opened from
  const ui::Dialog* main_window;  // its trainer fields feed the copy buttons; null: they copy nothing
  RandomGenerator& random;        // the application's one generator, for "生成"
  ErrorSink& errors;              // the error box
};

const ui::DialogTemplate& monster_editor_template();

// Runs the editor modally on the place (136 or 236 bytes; any other length closes it at once).
void open_monster_editor(const MonsterEditorHost& host, MonsterPlace place);

}  // namespace tanager

/*
 * Queues the script before opening the editor, which plays it, and then checks that no queued
 * script is left over.
 */
#include "tests/editors/monster_editing.h"

#include "editors/monster_editor_ids.h"

namespace tanager::testkit {

void MonsterEditing::edit(std::span<uint8_t> place, ScriptedShell::Script script, const ui::Dialog* main_window) {
  shell.queue(monster_editor_ids::TEMPLATE, std::move(script));
  const MonsterEditorHost host{shell, nullptr, main_window, random, errors};
  open_monster_editor(host, place);
  shell.expect_no_pending();
}

}  // namespace tanager::testkit

// The monster editor run through the scripted shell on a place of a buffer, as the tests of the editor
// and of its sub-windows drive it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "editors/monster_editor.h"
#include "monster/random.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/stored_monsters.h"

namespace tanager::testkit {

class MonsterEditing : public ::testing::Test {
 protected:
  MonsterEditing() { shell.set_time_out(std::chrono::milliseconds(500)); }

  // Runs the editor on the place with the script acting as the person; the script must close it.
  void edit(std::span<uint8_t> place, ScriptedShell::Script script, const ui::Dialog* main_window = nullptr);

  ScriptedShell shell;
  RecordingErrors errors;
  RandomGenerator random{20240101};
};

}  // namespace tanager::testkit

/*
 * Drives the status dialog with scripts and reads the results from the working copy in the edit
 * context. The tests cover computed standard values, clamping of typed numbers, and the two bytes
 * that OK leaves alone until a box of theirs is clicked. Several scripts in one test share the
 * working copy, so the order of the runs matters. The last test bypasses run, because no dialog is
 * meant to open and a queued script would stay unused.
 */
#include "editors/status_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/le.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/stored_monsters.h"

namespace tanager {
namespace {

using namespace status_editor_ids;
using testkit::plain_monster;

class StatusEditorTest : public testing::Test {
 protected:
  void run(testkit::ScriptedShell::Script script) {
    shell.queue(STATUS_EDITOR_TEMPLATE, std::move(script));
    run_status_editor(shell, nullptr, context);
    shell.expect_no_pending();
  }

  // Species 1 at level 50, every individual value 31, no effort, PID 0 (nature 0).
  std::vector<uint8_t> bulbasaur() {
    // 117360 is the experience for level 50 in this species' growth group. The word written next
    // has its low 30 bits set, which is six fields of five bits, each 31.
    std::vector<uint8_t> plain = plain_monster(MONSTER_PARTY_SIZE, 1, 0, 117360);
    write_u32(plain, FIELD_IV_WORD, 0x3FFFFFFF);
    return plain;
  }

  testkit::ScriptedShell shell;
  MonsterEditContext context;
};

TEST_F(StatusEditorTest, StandardValuesComeFromSpeciesExperienceNatureAndIndividualValues) {
  context.working = bulbasaur();
  const std::vector<uint8_t> before = context.working;
  run([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.text(LEVEL), "1");  // the blank record's tail
    EXPECT_EQ(dialog.limit(LEVEL), 3);
    EXPECT_TRUE(dialog.user_click(STANDARD_VALUES));
    EXPECT_EQ(dialog.text(LEVEL), "50");
    // With base HP 45 the usual formula gives (2 * 45 + 31) * 50 / 100 = 60, plus 50 and 10, so
    // 120. Attack with base 49 gives 64 plus 5, so 69, and nature 0 changes neither.
    EXPECT_EQ(dialog.text(CURRENT_HP), "120");
    EXPECT_EQ(dialog.text(MAX_HP), "120");
    EXPECT_EQ(dialog.text(ATTACK), "69");
    dialog.user_click(ui::ID_CANCEL);
  });
  // The button fills the edits only; the record stays as it was until OK.
  EXPECT_EQ(context.working, before);

  run([](ui::Dialog& dialog) {
    dialog.user_click(STANDARD_VALUES);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(read_u8(context.working, FIELD_LEVEL), 50);
  EXPECT_EQ(read_u16(context.working, FIELD_CURRENT_HP), 120);
  EXPECT_EQ(read_u16(context.working, FIELD_STATS + 2 * STAT_HP), 120);
  EXPECT_EQ(read_u16(context.working, FIELD_STATS + 2 * STAT_ATTACK), 69);
  EXPECT_EQ(read_u8(context.working, FIELD_STATUS), 0);
}

TEST_F(StatusEditorTest, NumbersAreClampedAndEmptyOnesWrittenAsZero) {
  context.working = bulbasaur();
  run([](ui::Dialog& dialog) {
    // Three digits pass the typing limit, so 150 reaches OK and is cut to 100 there. The attack
    // typed below is shortened to 150 while typing and then stored unclamped.
    EXPECT_TRUE(dialog.user_type(LEVEL, "150"));
    EXPECT_TRUE(dialog.user_type(ATTACK, "1500"));  // the typing limit keeps three digits
    EXPECT_EQ(dialog.text(ATTACK), "150");
    dialog.set_text(MAX_HP, "1500");  // only code can put more there
    EXPECT_TRUE(dialog.user_type(CURRENT_HP, ""));
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(read_u8(context.working, FIELD_LEVEL), 100);
  EXPECT_EQ(read_u16(context.working, FIELD_STATS + 2 * STAT_ATTACK), 150);
  EXPECT_EQ(read_u16(context.working, FIELD_STATS + 2 * STAT_HP), 999);
  EXPECT_EQ(read_u16(context.working, FIELD_CURRENT_HP), 0);
}

// Bad poison with a sleep counter of 5, and a ball capsule in byte 141, survive an OK that did not
// touch their boxes; a click writes them as the boxes say.
TEST_F(StatusEditorTest, TheStatusByteAndByte141AreWrittenOnlyWhenTheirBoxesWereClicked) {
  context.working = bulbasaur();
  write_u8(context.working, FIELD_STATUS, 0x85);
  // Marks the bytes between the status and the level, so a status write wider than one byte would
  // show.
  for (std::size_t byte = FIELD_STATUS + 1; byte < FIELD_LEVEL; ++byte) write_u8(context.working, byte, 0xA5);
  write_u8(context.working, FIELD_FAINTED, 3);
  const std::vector<uint8_t> before = context.working;
  run([](ui::Dialog& dialog) {
    EXPECT_TRUE(dialog.checked(SLEEP));
    EXPECT_TRUE(dialog.checked(POISON));
    EXPECT_FALSE(dialog.checked(BURN));
    EXPECT_TRUE(dialog.checked(FAINTED));
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(context.working, before);

  // Two clicks leave the box ticked but count as touching it. The byte is then rebuilt from the
  // boxes: 0x85 becomes 0x09, a sleep counter of 1 plus the ordinary poison bit, and the old
  // counter and bad poison are lost.
  run([](ui::Dialog& dialog) {
    dialog.user_click(SLEEP);
    dialog.user_click(SLEEP);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(read_u8(context.working, FIELD_STATUS), 0x09);
  // The fainted byte keeps its 3, because clicking a status box does not mark the fainted box as
  // touched.
  EXPECT_EQ(read_u8(context.working, FIELD_FAINTED), 3);
  for (std::size_t byte = FIELD_STATUS + 1; byte < FIELD_LEVEL; ++byte) EXPECT_EQ(read_u8(context.working, byte), 0xA5);

  run([](ui::Dialog& dialog) {
    dialog.user_click(FAINTED);
    dialog.user_click(BURN);
    dialog.user_click(PARALYSIS);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(read_u8(context.working, FIELD_FAINTED), 0);
  EXPECT_EQ(read_u8(context.working, FIELD_STATUS), 0x09 | STATUS_BURN | STATUS_PARALYSIS);

  // Ticking the box again writes 1; the earlier 3 does not return.
  run([](ui::Dialog& dialog) {
    dialog.user_click(FAINTED);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(read_u8(context.working, FIELD_FAINTED), 1);
}

TEST_F(StatusEditorTest, NothingOpensForABoxRecordOrWithoutAWorkingCopy) {
  // The context has no working copy yet, so this call covers that case; the next one has a record
  // of the stored size, without the party tail that holds these fields.
  run_status_editor(shell, nullptr, context);
  context.working = plain_monster(MONSTER_STORED_SIZE, 1, 0);
  run_status_editor(shell, nullptr, context);
  EXPECT_TRUE(shell.runs().empty());
}

}  // namespace
}  // namespace tanager

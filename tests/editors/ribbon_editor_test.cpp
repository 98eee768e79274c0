/*
 * Checks which record bit each ribbon box stands for, then clicks boxes in a scripted dialog and
 * compares the working record. The mapping test needs no dialog; the others use run, which queues
 * the script before opening the editor on the fixture's record. That record persists between runs
 * of one test, so a later script starts from the bytes an earlier OK wrote.
 */
#include "editors/ribbon_editor.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/le.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/stored_monsters.h"

namespace tanager {
namespace {

using namespace ribbon_editor_ids;

class RibbonEditorTest : public testing::Test {
 protected:
  void run(testkit::ScriptedShell::Script script) {
    shell.queue(RIBBON_EDITOR_TEMPLATE, std::move(script));
    run_ribbon_editor(shell, nullptr, working);
    shell.expect_no_pending();
  }

  testkit::ScriptedShell shell;
  std::vector<uint8_t> working = testkit::plain_monster(MONSTER_PARTY_SIZE, 1, 0x100);
};

// Box k stands for byte 36 + k / 8 for the first 28 boxes and byte 60 + (k - 28) / 8 after them, bit
// k mod 8 in both; the ids skip the two buttons.
TEST(RibbonBoxes, SixtyBoxesInBitOrderWithOwnIds) {
  const auto boxes = ribbon_boxes();
  ASSERT_EQ(boxes.size(), 60u);
  std::set<int> ids;
  // Box 27 is byte 39 bit 3, box 28 starts again at byte 60 bit 0, and box 59 ends at byte 63 bit
  // 7. The set's insert reports false for an id already seen, which catches duplicates.
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    SCOPED_TRACE(k);
    const std::size_t expected_byte = k < 28 ? 36 + k / 8 : 60 + (k - 28) / 8;
    const int expected_bit = static_cast<int>(k < 28 ? k % 8 : (k - 28) % 8);
    EXPECT_EQ(boxes[k].byte, expected_byte);
    EXPECT_EQ(boxes[k].bit, expected_bit);
    EXPECT_TRUE(ids.insert(boxes[k].id).second);
    EXPECT_NE(boxes[k].id, ALL);
    EXPECT_NE(boxes[k].id, NONE);
  }
  EXPECT_EQ(boxes[53].id, 158);  // byte 63 bit 1 comes before 156 and 157
}

TEST_F(RibbonEditorTest, Byte39ShowsItsFourRibbonsAndKeepsOnlyThem) {
  write_u8(working, 39, 0xFF);
  run([](ui::Dialog& dialog) {
    for (int id : {126, 127, 128, 129}) EXPECT_TRUE(dialog.checked(id)) << id;
    EXPECT_FALSE(dialog.checked(125));
    dialog.user_click(ui::ID_OK);
  });
  // Bits 4 to 7 have no box and are cleared by OK, even though no box was clicked.
  EXPECT_EQ(read_u8(working, 39), 0x0F);
}

TEST_F(RibbonEditorTest, SelectAllSetsEveryRibbonByteAndCancelKeepsThem) {
  const std::vector<uint8_t> before = working;
  run([](ui::Dialog& dialog) {
    dialog.user_click(ALL);
    dialog.user_click(ui::ID_OK);
  });
  for (std::size_t byte : {36, 37, 38, 60, 61, 62, 63}) EXPECT_EQ(read_u8(working, byte), 0xFF) << byte;
  EXPECT_EQ(read_u8(working, 39), 0x0F);
  std::vector<uint8_t> expected = before;
  for (std::size_t byte : {36, 37, 38, 60, 61, 62, 63}) expected[byte] = 0xFF;
  expected[39] = 0x0F;
  EXPECT_EQ(working, expected);  // nothing else of the record

  // With all ribbons now set, clearing them and cancelling would show at once if anything were
  // written.
  const std::vector<uint8_t> all = working;
  run([](ui::Dialog& dialog) {
    dialog.user_click(NONE);
    dialog.user_click(ui::ID_CANCEL);
  });
  EXPECT_EQ(working, all);

  // NONE clears the boxes first, so the single click on 158 leaves bit 1 alone in byte 63, which
  // is 0x02.
  run([](ui::Dialog& dialog) {
    dialog.user_click(NONE);
    dialog.user_click(158);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(read_u8(working, 63), 0x02);
  EXPECT_EQ(read_u8(working, 36), 0);
}

}  // namespace
}  // namespace tanager

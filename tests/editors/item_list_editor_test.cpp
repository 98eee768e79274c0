/*
 * Drives the item list editor through scripted user actions and checks both what the dialog shows
 * and what ends up in the save image. A typical test prepares entries in the image, hands a script
 * to `run`, and after the dialog has closed reads the entries back or compares the whole image
 * with a copy taken before. Edits live in the dialog's list until OK stores them, so the cell
 * checks inside a script and the image checks after it cover two separate steps. Pockets are
 * picked for their shape: with or without counts, with a limit of two or three digits, full or
 * empty. One test needs no dialog and reads the template alone.
 */
#include "editors/item_list_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/gbk.h"
#include "save/save_image.h"
#include "tests/testkit/dismiss.h"
#include "tests/testkit/image_builder.h"
#include "tests/testkit/scripted_shell.h"
#include "ui/template.h"

namespace tanager {
namespace {

using namespace item_list_ids;
using testkit::ImageBuilder;
using testkit::ScriptedShell;

// Holds one image and one shell per test. GoogleTest builds a new fixture object for each test, so
// entries written by one never reach another.
class ItemListEditorTest : public testing::Test {
 protected:
  void SetUp() override { shell.set_time_out(std::chrono::milliseconds(500)); }

  // Runs the editor on the pocket with the script acting as the user.
  void run(const ItemPocket& pocket, ScriptedShell::Script script) {
    // The script has to be queued before the editor is started, since the call below returns only
    // after the dialog has closed.
    shell.queue(ITEM_LIST_EDITOR_TEMPLATE, std::move(script));
    // The result is 0 however the dialog ends, by OK, by Cancel or by the close box, so it does
    // not tell whether anything was stored; tests must look at the image for that.
    EXPECT_EQ(run_item_list_editor(shell, nullptr, image, pocket), 0);
    // Catches an editor that returned without opening its dialog: the script would still be
    // waiting, and none of its checks would have run.
    shell.expect_no_pending();
  }

  // Writes straight into the image, past the editor and its limits, which is how a test plants a
  // sphere level of 150 or an item number the pocket does not list.
  void set_entry(const ItemPocket& pocket, uint32_t entry, uint32_t value, uint32_t count = 0) {
    write_pocket_entry(image, pocket, entry, {value, count});
  }
  // Reads the image, not the dialog, so a change made in the list shows here only after OK.
  uint32_t value_at(const ItemPocket& pocket, uint32_t entry) const {
    return read_pocket_entry(image, pocket, entry).value;
  }
  uint32_t count_at(const ItemPocket& pocket, uint32_t entry) const {
    return read_pocket_entry(image, pocket, entry).count;
  }
  // Sets every general block byte to a counting pattern, so a stray write shows.
  void pattern_general() {
    auto general = image.general();
    // Since 5 is odd, the low byte runs through all 256 values before it repeats: 1, 6, 11 and so
    // on, with 0 at index 51. Neighbouring bytes always differ, so a value written one place off
    // is noticed as well.
    for (std::size_t i = 0; i < general.size(); ++i) general[i] = static_cast<uint8_t>(i * 5 + 1);
  }

  // Finds the combo entry by its full name, so the caller need not assume that the combo keeps the
  // order of the pocket's item table.
  static int row_of_combo(ui::Dialog& dialog, const std::string& name) { return dialog.find_exact(NAME_CHOICE, name); }

  SaveImage image = ImageBuilder().image();
  ScriptedShell shell;
};

// The row counts in the pocket's table of possible items, not in the stored slots; the tests call
// the latter entries. The number is signed here and the stored value unsigned, hence the casts in
// the comparisons.
int32_t number(const ItemPocket& pocket, std::size_t row) { return (*pocket.items)[row].number; }
const std::string& name(const ItemPocket& pocket, std::size_t row) { return (*pocket.items)[row].name; }

TEST_F(ItemListEditorTest, OpensWithTheDescriptorsCaptionsAndEntries) {
  struct Case {
    const ItemPocket& pocket;
    // Read only for a pocket with counts, so the 0 given for the goods is never compared.
    int digits;
  };
  // One pocket for each layout: counts of three digits, counts of two digits, and no counts at
  // all, where a single column takes the full width.
  for (const Case& c : {Case{pocket_items(), 3}, Case{underground_spheres(), 2}, Case{underground_goods(), 0}}) {
    SCOPED_TRACE(c.pocket.offset);
    run(c.pocket, [&](ui::Dialog& dialog) {
      EXPECT_EQ(dialog.title(), c.pocket.title);
      EXPECT_EQ(dialog.text(NAME_LABEL), c.pocket.name_caption);
      EXPECT_EQ(dialog.entry_count(NAME_CHOICE), static_cast<int>(c.pocket.items->size()));
      EXPECT_EQ(dialog.selected_entry(NAME_CHOICE), 0);
      EXPECT_EQ(dialog.row_count(LIST), static_cast<int>(c.pocket.slots));
      EXPECT_EQ(dialog.selected_row(LIST), 0);
      EXPECT_FALSE(dialog.visible(FRAME));
      const auto& columns = dialog.state(LIST).columns;
      ASSERT_FALSE(columns.empty());
      EXPECT_EQ(columns[0].header, c.pocket.name_caption);
      for (const ui::ListColumn& column : columns) EXPECT_TRUE(column.centred);
      EXPECT_EQ(dialog.visible(COUNT), c.pocket.has_counts());
      EXPECT_EQ(dialog.visible(COUNT_LABEL), c.pocket.has_counts());
      if (c.pocket.has_counts()) {
        ASSERT_EQ(columns.size(), 2u);
        EXPECT_EQ(columns[0].width_percent, 80);
        EXPECT_EQ(columns[1].width_percent, 20);
        EXPECT_EQ(columns[1].header, *c.pocket.count_caption);
        EXPECT_EQ(dialog.text(COUNT_LABEL), *c.pocket.count_caption);
        EXPECT_EQ(dialog.limit(COUNT), c.digits);
      } else {
        ASSERT_EQ(columns.size(), 1u);
        EXPECT_EQ(columns[0].width_percent, 100);
      }
      dialog.user_click(ui::ID_CANCEL);
    });
  }
}

TEST_F(ItemListEditorTest, CountsTakeAsManyDigitsAsTheLargestCount) {
  run(pocket_medicine(), [](ui::Dialog& dialog) {
    // Four digits are typed and the limit of three keeps the first three; the spheres below,
    // limited to two, turn 150 into 15.
    EXPECT_TRUE(dialog.user_type(COUNT, "1234"));
    EXPECT_EQ(dialog.text(COUNT), "123");
    dialog.user_click(ui::ID_CANCEL);
  });
  run(underground_spheres(), [](ui::Dialog& dialog) {
    EXPECT_TRUE(dialog.user_type(COUNT, "150"));
    EXPECT_EQ(dialog.text(COUNT), "15");
    dialog.user_click(ui::ID_CANCEL);
  });
}

TEST_F(ItemListEditorTest, UnknownValuesShowTheirNumberAndComeBackUnchanged) {
  const ItemPocket& pocket = pocket_items();
  set_entry(pocket, 0, number(pocket, 5), 12);
  set_entry(pocket, 1, 600, 7);
  // The number is valid in the game's other pocket but missing from this one's table, so it must
  // show as unknown too, as its bare number 1.
  set_entry(pocket, 2, number(pocket_balls(), 1), 999);  // an item of another pocket
  const std::vector<uint8_t> before = image.data;
  run(pocket, [&](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.cell(LIST, 0, 0), name(pocket, 5));
    EXPECT_EQ(dialog.cell(LIST, 0, 1), "12");
    EXPECT_EQ(dialog.cell(LIST, 1, 0), "(???:[600])");
    EXPECT_EQ(dialog.cell(LIST, 1, 1), "7");
    EXPECT_EQ(dialog.cell(LIST, 2, 0), "(???:[1])");
    EXPECT_EQ(dialog.cell(LIST, 3, 0), gbk("(空缺)"));
    dialog.user_click(ui::ID_OK);
  });
  // Compares the whole image, so the two unknown values must be stored from their rows with number
  // and count intact, and no byte elsewhere may move.
  EXPECT_EQ(image.data, before);
}

// The template's own ids, kinds and captions; the window caption and the labels come from the pocket.
TEST(ItemListEditorTemplateTest, HasEveryControlWithItsCaption) {
  struct Control {
    int id;
    ui::ControlKind kind;
    const char* caption;
    uint32_t styles;
  };
  const Control expected[] = {
      {FRAME, ui::ControlKind::Label, "Rect1", ui::STYLE_HIDDEN},
      {LIST, ui::ControlKind::ListView, "", 0},
      {CHANGE, ui::ControlKind::Button, "更改", 0},
      {INSERT, ui::ControlKind::Button, "插入", 0},
      {REMOVE, ui::ControlKind::Button, "删除", 0},
      {NAME_LABEL, ui::ControlKind::Label, "", 0},
      {NAME_CHOICE, ui::ControlKind::ComboBox, "", ui::STYLE_EDITABLE},
      {COUNT_LABEL, ui::ControlKind::Label, "", 0},
      {COUNT, ui::ControlKind::Edit, "", ui::STYLE_DIGITS},
      {ui::ID_OK, ui::ControlKind::Button, "确定", 0},
      {ui::ID_CANCEL, ui::ControlKind::Button, "取消", 0},
  };
  const ui::DialogTemplate& dialog_template = item_list_editor_template();
  EXPECT_EQ(dialog_template.number, 2);
  const auto controls = ui::template_controls(dialog_template);
  // Equal sizes together with the search for each expected id leave no room for an extra control
  // in the template.
  ASSERT_EQ(controls.size(), std::size(expected));
  for (const Control& control : expected) {
    SCOPED_TRACE(control.id);
    auto found = std::find_if(controls.begin(), controls.end(),
                              [&](const ui::ControlSpec* spec) { return spec->id == control.id; });
    // Must stop the test on a missing control, as the lines below dereference the iterator.
    ASSERT_NE(found, controls.end());
    EXPECT_EQ((*found)->kind, control.kind);
    EXPECT_EQ((*found)->caption, control.caption);
    // Only the listed styles are required; others may be set as well, and an expected 0 accepts
    // any.
    EXPECT_EQ((*found)->styles & control.styles, control.styles);
  }
}

// Row 0 is selected before the list is loaded; the editor shows it again once loaded, so a Change of
// the count alone keeps the row's item.
TEST_F(ItemListEditorTest, ChangingTheCountOfTheFirstRowRightAwayKeepsItsItem) {
  const ItemPocket& pocket = pocket_medicine();
  set_entry(pocket, 0, number(pocket, 7), 12);
  run(pocket, [&](ui::Dialog& dialog) {
    // No row is selected first on purpose. If the name choice still stood at entry 0, Change would
    // store 0 in place of the item from table row 7.
    dialog.user_type(COUNT, "13");
    dialog.user_click(CHANGE);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(value_at(pocket, 0), static_cast<uint32_t>(number(pocket, 7)));
  EXPECT_EQ(count_at(pocket, 0), 13u);
}

// A count cell counts only when it holds exactly one unsigned number (blanks around it do not matter);
// anything else is 0, both when the row is shown and when it is stored.
TEST_F(ItemListEditorTest, CountCellsHoldExactlyOneNumber) {
  const ItemPocket& pocket = pocket_items();
  const std::vector<std::pair<std::string, uint32_t>> cells = {
      {"7", 7}, {" 7", 7}, {"7 ", 7}, {"007", 7}, {"7x", 0}, {"x7", 0}, {"7 8", 0}, {"", 0}, {"4294967296", 0},
  };
  // Starts every count at 5, so a 0 read back at the end must come from the cell's text and not
  // from a slot that was empty anyway.
  fill_pocket(image, pocket, 5);
  run(pocket, [&](ui::Dialog& dialog) {
    for (std::size_t row = 0; row < cells.size(); ++row) {
      // Deselecting first makes the next selection a real change, also for row 0, which is
      // selected from the start; the count edit is then filled from the new cell text.
      dialog.user_select_row(LIST, -1);
      dialog.set_cell(LIST, static_cast<int>(row), 1, cells[row].first);
      dialog.user_select_row(LIST, static_cast<int>(row));
      EXPECT_EQ(dialog.get_uint(COUNT), cells[row].second) << '"' << cells[row].first << '"';
    }
    dialog.user_click(ui::ID_OK);
  });
  // The same cells again, now as OK stored them. 4294967296 is one more than 32 bits can hold and
  // gives 0 rather than a wrapped or clamped number.
  for (std::size_t row = 0; row < cells.size(); ++row)
    EXPECT_EQ(count_at(pocket, static_cast<uint32_t>(row)), cells[row].second) << '"' << cells[row].first << '"';
}

TEST_F(ItemListEditorTest, ChangeOnAnUnknownValueEmptiesTheRow) {
  const ItemPocket& pocket = pocket_items();
  set_entry(pocket, 0, number(pocket, 5), 12);
  set_entry(pocket, 1, 600, 7);
  run(pocket, [&](ui::Dialog& dialog) {
    // The selected first row is shown from the start.
    EXPECT_EQ(dialog.selected_row(LIST), 0);
    EXPECT_EQ(dialog.selected_entry(NAME_CHOICE), 5);
    EXPECT_EQ(dialog.text(COUNT), "12");
    dialog.user_select_row(LIST, 1);
    // 600 has no entry in the choice, so it falls back to entry 0, the empty one. The count does
    // not depend on the item and still shows 7, which is why Change below clears the value but
    // keeps the count.
    EXPECT_EQ(dialog.selected_entry(NAME_CHOICE), 0);
    EXPECT_EQ(dialog.text(COUNT), "7");
    dialog.user_click(CHANGE);
    EXPECT_EQ(dialog.cell(LIST, 1, 0), gbk("(空缺)"));
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(value_at(pocket, 1), 0u);
  EXPECT_EQ(count_at(pocket, 1), 7u);
  EXPECT_EQ(value_at(pocket, 0), static_cast<uint32_t>(number(pocket, 5)));
}

TEST_F(ItemListEditorTest, ChangeWritesTheChosenEntryAndTheUnlimitedCount) {
  const ItemPocket& pocket = underground_spheres();
  run(pocket, [&](ui::Dialog& dialog) {
    dialog.user_select_row(LIST, 4);
    dialog.user_pick(NAME_CHOICE, 3);
    // Typed text that names no entry must not undo the pick: Change goes by the chosen entry 3.
    dialog.user_type(NAME_CHOICE, "typed, not chosen");
    dialog.set_text(COUNT, "150");  // wider than the edit takes by typing
    dialog.user_click(CHANGE);
    EXPECT_EQ(dialog.cell(LIST, 4, 0), name(pocket, 3));
    EXPECT_EQ(dialog.cell(LIST, 4, 1), "150");
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(value_at(pocket, 4), static_cast<uint32_t>(number(pocket, 3)));
  // The limit is applied when storing, not by Change: the cell held 150 and the image gets 99.
  EXPECT_EQ(count_at(pocket, 4), 99u);
}

TEST_F(ItemListEditorTest, SphereLevelsBeyondTheLimitAreStoredAs99) {
  const ItemPocket& pocket = underground_spheres();
  set_entry(pocket, 0, number(pocket, 2), 150);
  // The limit itself, which must pass unchanged.
  set_entry(pocket, 1, number(pocket, 1), 99);
  run(pocket, [](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.cell(LIST, 0, 1), "150");
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(count_at(pocket, 0), 99u);
  EXPECT_EQ(count_at(pocket, 1), 99u);
  EXPECT_EQ(value_at(pocket, 0), static_cast<uint32_t>(number(pocket, 2)));
}

TEST_F(ItemListEditorTest, ListsWithoutCountsWriteOnlyTheirValueBytes) {
  for (const ItemPocket* pocket : {&underground_traps(), &underground_furniture(), &underground_goods()}) {
    SCOPED_TRACE(pocket->offset);
    // Laid down afresh for each pocket, so the edit of the previous pass does not remain in the
    // image.
    pattern_general();
    std::vector<uint8_t> expected = image.data;
    // An entry of these lists is a single byte, and row 0 is selected at the start, so the
    // pocket's first byte is the only one allowed to change. The other slots hold pattern bytes
    // and must come back as they were.
    expected[image.generalBase + pocket->offset] = static_cast<uint8_t>(number(*pocket, 1));
    run(*pocket, [](ui::Dialog& dialog) {
      dialog.user_pick(NAME_CHOICE, 1);
      dialog.user_click(CHANGE);
      dialog.user_click(ui::ID_OK);
    });
    EXPECT_EQ(image.data, expected);
  }
}

TEST_F(ItemListEditorTest, InsertIntoAFullListDropsTheLastEntry) {
  const ItemPocket& pocket = pocket_balls();
  // Puts table row 1 into entry 0, row 2 into entry 1 and so on, each with count 5. The 15 slots
  // thus hold rows 1 to 15, and row 16, inserted below, is a ball not yet in the list.
  fill_pocket(image, pocket, 5);
  run(pocket, [&](ui::Dialog& dialog) {
    dialog.user_select_row(LIST, 2);
    dialog.user_pick(NAME_CHOICE, row_of_combo(dialog, name(pocket, 16)));
    dialog.user_type(COUNT, "42");
    dialog.user_click(INSERT);
    EXPECT_EQ(dialog.row_count(LIST), 15);
    EXPECT_EQ(dialog.selected_row(LIST), 2);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(value_at(pocket, 0), static_cast<uint32_t>(number(pocket, 1)));
  EXPECT_EQ(value_at(pocket, 1), static_cast<uint32_t>(number(pocket, 2)));
  EXPECT_EQ(value_at(pocket, 2), static_cast<uint32_t>(number(pocket, 16)));
  EXPECT_EQ(count_at(pocket, 2), 42u);
  // The rest moved down by one; the ball that stood last is gone.
  for (uint32_t entry = 3; entry < 15; ++entry) {
    // Entry 3 now holds table row 3, which stood in entry 2, and entry 14 holds row 14; row 15
    // fell off the end.
    EXPECT_EQ(value_at(pocket, entry), static_cast<uint32_t>(number(pocket, entry))) << entry;
    EXPECT_EQ(count_at(pocket, entry), 5u) << entry;
  }
}

TEST_F(ItemListEditorTest, DeleteMovesTheRestUpAndAddsAnEmptyRow) {
  const ItemPocket& pocket = pocket_balls();
  fill_pocket(image, pocket, 5);
  run(pocket, [&](ui::Dialog& dialog) {
    // The last row has nothing below it to move up, so the new empty row takes its place and the
    // controls must show that row.
    dialog.user_select_row(LIST, 14);
    dialog.user_click(REMOVE);
    EXPECT_EQ(dialog.row_count(LIST), 15);
    EXPECT_EQ(dialog.selected_row(LIST), 14);
    EXPECT_EQ(dialog.cell(LIST, 14, 0), gbk("(空缺)"));
    EXPECT_EQ(dialog.cell(LIST, 14, 1), "0");
    EXPECT_EQ(dialog.selected_entry(NAME_CHOICE), 0);
    EXPECT_EQ(dialog.text(COUNT), "0");

    dialog.user_select_row(LIST, 3);
    dialog.user_click(REMOVE);
    // The selection keeps its index while another item moves under it: table row 4 is gone and row
    // 5 stands there, so the controls have to be loaded again.
    EXPECT_EQ(dialog.selected_row(LIST), 3);
    EXPECT_EQ(dialog.selected_entry(NAME_CHOICE), row_of_combo(dialog, name(pocket, 5)));
    dialog.user_click(ui::ID_OK);
  });
  for (uint32_t entry = 0; entry < 3; ++entry)
    EXPECT_EQ(value_at(pocket, entry), static_cast<uint32_t>(number(pocket, entry + 1)));
  // The offset of 2 is one for the filling, which starts at table row 1, and one for the removed
  // entry 3. Entry 12 ends up with row 14.
  for (uint32_t entry = 3; entry < 13; ++entry)
    EXPECT_EQ(value_at(pocket, entry), static_cast<uint32_t>(number(pocket, entry + 2))) << entry;
  // Two removals leave two empty slots at the end, with their counts cleared too.
  for (uint32_t entry = 13; entry < 15; ++entry) {
    EXPECT_EQ(value_at(pocket, entry), 0u);
    EXPECT_EQ(count_at(pocket, entry), 0u);
  }
}

TEST_F(ItemListEditorTest, WithoutASelectedRowTheButtonsDoNothing) {
  const ItemPocket& pocket = pocket_mail();
  fill_pocket(image, pocket, 3);
  const std::vector<uint8_t> before = image.data;
  run(pocket, [&](ui::Dialog& dialog) {
    dialog.user_select_row(LIST, -1);
    // Differs from what the slots hold at the top, so a Change or Insert that fell back to the
    // first row would alter the image.
    dialog.user_pick(NAME_CHOICE, 4);
    for (int button : {CHANGE, INSERT, REMOVE}) dialog.user_click(button);
    EXPECT_EQ(dialog.row_count(LIST), 12);
    EXPECT_EQ(dialog.selected_row(LIST), -1);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(image.data, before);
}

TEST_F(ItemListEditorTest, CancelAndTheCloseBoxWriteNothing) {
  const ItemPocket& pocket = pocket_berries();
  fill_pocket(image, pocket, 9);
  const std::vector<uint8_t> before = image.data;
  // Both ways out can share one image, because the first must leave it untouched for the second.
  for (testkit::Dismissal how : testkit::BOTH_DISMISSALS) {
    run(pocket, [&](ui::Dialog& dialog) {
      dialog.user_select_row(LIST, 0);
      dialog.user_click(REMOVE);
      dialog.user_type(COUNT, "1");
      // By now the list differs from the image in several rows, so closing has something to
      // discard.
      dialog.user_click(CHANGE);
      testkit::dismiss(dialog, how);
      EXPECT_TRUE(dialog.ended());
    });
    EXPECT_EQ(image.data, before);
  }
}

TEST_F(ItemListEditorTest, WithoutAnImageTheRowsAreEmptyAndOkWritesNothing) {
  image = SaveImage{};
  const ItemPocket& pocket = pocket_key_items();
  run(pocket, [&](ui::Dialog& dialog) {
    // The number of rows comes from the pocket's slots and not from the image. The assertion stops
    // the script before it reads cells of rows that do not exist.
    ASSERT_EQ(dialog.row_count(LIST), 50);
    for (int row = 0; row < 50; ++row) {
      EXPECT_EQ(dialog.cell(LIST, row, 0), gbk("(空缺)"));
      EXPECT_EQ(dialog.cell(LIST, row, 1), "0");
    }
    dialog.user_pick(NAME_CHOICE, 1);
    // The list can still be edited without an image; OK then has to skip the storing, and the data
    // stays empty instead of growing to hold the entry.
    dialog.user_click(CHANGE);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_FALSE(image.present);
  EXPECT_TRUE(image.data.empty());
}

}  // namespace
}  // namespace tanager

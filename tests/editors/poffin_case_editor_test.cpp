/*
 * Plays a scripted user through the poffin case dialog and compares the save's bytes afterwards.
 * The template test reads the static description and opens nothing; the fixture tests arrange the
 * image, hand a script to run, and check inside the script what the open dialog shows and after
 * run what reached the image. Edits gather in the dialog's list and go to the save on OK, so the
 * two kinds of check cover different steps. The image outlives a single run, so a second opening
 * within one test starts from what the first left.
 */
#include "editors/poffin_case_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "monster/name_tables.h"
#include "save/poffin_case.h"
#include "save/save_image.h"
#include "tests/testkit/dismiss.h"
#include "tests/testkit/image_builder.h"
#include "tests/testkit/scripted_shell.h"
#include "ui/template.h"

namespace tanager {
namespace {

using namespace poffin_ids;
using testkit::ImageBuilder;
using testkit::ScriptedShell;

// Spelled out instead of taken from POFFIN_CASE_PLACES, so the row counts are checked against an
// independent number. The last row is therefore 97, which some tests use as a literal.
constexpr int PLACES = 98;

class PoffinCaseEditorTest : public testing::Test {
 protected:
  void SetUp() override { shell.set_time_out(std::chrono::milliseconds(500)); }

  // The script has to be queued before the editor opens, because the dialog opens and ends within
  // the editor call. When this returns, whatever OK writes is already in image and can be
  // compared.
  void run(ScriptedShell::Script script) {
    shell.queue(POFFIN_CASE_EDITOR_TEMPLATE, std::move(script));
    run_poffin_case_editor(shell, nullptr, image);
    shell.expect_no_pending();
  }

  // Place p holds kind p % 29 and values counting up from 10 p; byte 7 holds 0xA0 + p, so a place whose
  // record moved shows by its values and a write of byte 7 shows at once.
  void fill_case() {
    // Place 12 gets kind 12, values 121 to 126 and 0xAC in byte 7. The sums are cut to a byte, so
    // place 97 gets kind 10 and values 203 to 208. Kinds repeat after 29 places, but 10 p modulo
    // 256 repeats only after 128, so no two of the 98 places share a first value and a moved
    // record can be told from another of its kind.
    for (uint32_t place = 0; place < POFFIN_CASE_PLACES; ++place) {
      // The span is a view into the image, so these assignments change the save itself; its const
      // covers the view and not the bytes.
      const auto record = image.general().subspan(POFFIN_CASE + POFFIN_LENGTH * place, POFFIN_LENGTH);
      record[0] = static_cast<uint8_t>(place % 29);
      for (uint32_t v = 1; v <= 6; ++v) record[v] = static_cast<uint8_t>(place * 10 + v);
      record[7] = filled_eighth(place);
    }
  }
  // Shared by the filling and the checks, so both wrap alike: place 95 gives 0xFF, place 96 gives
  // 0x00 and place 97 gives 0x01.
  static uint8_t filled_eighth(uint32_t place) { return static_cast<uint8_t>(0xA0 + place); }
  Poffin poffin_at(uint32_t place) const { return read_poffin(image.general(), place); }
  uint8_t eighth_byte(uint32_t place) const { return image.general()[POFFIN_CASE + POFFIN_LENGTH * place + 7]; }

  // Finds the entry by its text, so the tests need not assume that a kind's number is its position
  // in the combo; entry 0 is the one for an empty place.
  static int entry_of(const ui::Dialog& dialog, int kind) {
    return dialog.find_exact(KIND, name_of(poffin_flavour_names(), kind));
  }

  // GoogleTest builds a new fixture for each test, so changes to these bytes stay within the test
  // that made them.
  SaveImage image = ImageBuilder().image();
  ScriptedShell shell;
};

// Both helpers yield the same vector type, so one comparison covers all six values and a failure
// prints them. The ints are narrowed to bytes here, so expected numbers must already lie in 0 to
// 255.
std::vector<uint8_t> values(std::initializer_list<int> list) { return {list.begin(), list.end()}; }
std::vector<uint8_t> values_of(const Poffin& poffin) { return {poffin.values.begin(), poffin.values.end()}; }

TEST(PoffinCaseEditorTemplateTest, HasEveryControlWithItsCaption) {
  struct Control {
    int id;
    ui::ControlKind kind;
    const char* caption;
    // Bits that must be set; 0 demands none. The comparison masks with this field, so further
    // styles on a control do not fail the test.
    uint32_t styles;
  };
  const Control expected[] = {
      {FRAME, ui::ControlKind::Label, "Rect1", ui::STYLE_HIDDEN},
      {LIST, ui::ControlKind::ListView, "", 0},
      {CHANGE, ui::ControlKind::Button, "更改", 0},
      {INSERT, ui::ControlKind::Button, "插入", 0},
      {REMOVE, ui::ControlKind::Button, "删除", 0},
      {KIND, ui::ControlKind::ComboBox, "", 0},
      {ui::ID_OK, ui::ControlKind::Button, "确定", 0},
      {ui::ID_CANCEL, ui::ControlKind::Button, "取消", 0},
  };
  const ui::DialogTemplate& dialog_template = poffin_case_editor_template();
  EXPECT_EQ(dialog_template.number, 16);
  // The template holds its caption as written in the source, while the open dialog reports it in
  // GBK; that is why the dialog tests wrap their expected texts in gbk and this one does not.
  EXPECT_EQ(dialog_template.caption, "面包盒子编辑");
  const auto controls = ui::template_controls(dialog_template);
  auto find = [&](int id) {
    return std::find_if(controls.begin(), controls.end(), [&](const ui::ControlSpec* spec) { return spec->id == id; });
  };
  for (const Control& control : expected) {
    SCOPED_TRACE(control.id);
    auto found = find(control.id);
    // A missing id yields the end iterator, so the test must stop here before the lines below
    // dereference it.
    ASSERT_NE(found, controls.end());
    EXPECT_EQ((*found)->kind, control.kind);
    EXPECT_EQ((*found)->caption, control.caption);
    EXPECT_EQ((*found)->styles & control.styles, control.styles);
  }
  // KIND is in the table above, so its absence would already have ended the test before this
  // dereference.
  EXPECT_FALSE((*find(KIND))->styles & ui::STYLE_EDITABLE);
  // Each value edit takes digits, its label just before it.
  const char* captions[] = {"辣/帅气度", "涩/美丽度", "甜/可爱度", "苦/聪明度", "酸/坚强度", "爽口度"};
  // VALUES and captions run in parallel: VALUES[0] belongs to the first caption and VALUES[5] to
  // the sixth.
  for (std::size_t v = 0; v < std::size(VALUES); ++v) {
    auto edit = find(VALUES[v]);
    ASSERT_NE(edit, controls.end());
    EXPECT_EQ((*edit)->kind, ui::ControlKind::Edit);
    EXPECT_TRUE((*edit)->styles & ui::STYLE_DIGITS);
    EXPECT_EQ((*(edit - 1))->caption, captions[v]);
  }
}

TEST_F(PoffinCaseEditorTest, OpensWithTheColumnsKindsAndEmptyEdits) {
  run([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.title(), gbk("面包盒子编辑"));
    EXPECT_FALSE(dialog.visible(FRAME));
    const auto& columns = dialog.state(LIST).columns;
    const char* headers[] = {"面包名    ", "辣        ", "涩        ", "甜      ", "苦      ", "酸        ", "爽口度    "};
    // Guards the loop, which indexes headers by column. Inside a script a failed ASSERT returns
    // from the lambda and not from the test.
    ASSERT_EQ(columns.size(), std::size(headers));
    int share = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      EXPECT_EQ(columns[c].header, gbk(headers[c])) << c;
      EXPECT_TRUE(columns[c].centred) << c;
      share += columns[c].width_percent;
      // A quarter, then an eighth each: every column ends within half a percent of its true place.
      if (c > 0) {
        // Column c should end at 25 + 12.5 c percent, and the factors 8 and 2 keep the check in
        // whole numbers. For c = 1 the true end is 37.5: a share of 37 gives 2 * |296 - 300| = 8
        // and passes, as does 38, while 39 gives 24 and fails.
        EXPECT_LE(std::abs(2 * (8 * share - 200 - 100 * static_cast<int>(c))), 8) << c;
      }
    }
    EXPECT_EQ(columns[0].width_percent, 25);
    EXPECT_EQ(share, 100);
    EXPECT_EQ(dialog.entry_count(KIND), static_cast<int>(poffin_flavour_names().size()));
    EXPECT_EQ(dialog.selected_entry(KIND), 0);
    EXPECT_EQ(dialog.selected_text(KIND), gbk("(空缺)"));
    EXPECT_EQ(dialog.row_count(LIST), PLACES);
    EXPECT_EQ(dialog.selected_row(LIST), -1);
    for (int edit : VALUES) {
      EXPECT_EQ(dialog.text(edit), "") << edit;
      EXPECT_EQ(dialog.limit(edit), 2) << edit;
    }
    // Typing past the limit still reports success; the surplus digit is dropped, so typed values
    // end at 99.
    EXPECT_TRUE(dialog.user_type(VALUES[0], "123"));
    EXPECT_EQ(dialog.text(VALUES[0]), "12");
    dialog.user_click(ui::ID_CANCEL);
  });
}

// Kinds the table lacks show by their number, empty places as (空缺), values above 99 as they are; an
// untouched case goes back byte for byte, the eighth bytes included.
TEST_F(PoffinCaseEditorTest, EveryPoffinShowsAndComesBackUnchanged) {
  fill_case();
  const auto record = [&](uint32_t place) {
    return image.general().subspan(POFFIN_CASE + POFFIN_LENGTH * place, POFFIN_LENGTH);
  };
  // These overrides must follow fill_case, which would overwrite them. Place 0 becomes empty but
  // keeps its values 1 to 6, so the final comparison also shows that an empty place is not zeroed.
  record(0)[0] = POFFIN_EMPTY;
  record(1)[0] = 29;
  record(2)[0] = 31;
  record(3)[0] = 255;
  record(4)[0] = 17;
  record(5)[1] = 255;
  const std::vector<uint8_t> before = image.data;
  run([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.cell(LIST, 0, 0), gbk("(空缺)"));
    EXPECT_EQ(dialog.cell(LIST, 1, 0), "(???:[29])");
    EXPECT_EQ(dialog.cell(LIST, 2, 0), "(???:[31])");
    EXPECT_EQ(dialog.cell(LIST, 3, 0), "(???:[255])");
    EXPECT_EQ(dialog.cell(LIST, 4, 0), gbk("苦甜"));
    EXPECT_EQ(dialog.cell(LIST, 6, 0), name_of(poffin_flavour_names(), 6));
    EXPECT_EQ(dialog.cell(LIST, 5, 1), "255");
    EXPECT_EQ(dialog.cell(LIST, 12, 3), "123");
    // Column 0 is the name and column v is value v, so this is the sixth value of the last place:
    // 976 modulo 256, or 208.
    EXPECT_EQ(dialog.cell(LIST, 97, 6), std::to_string((97 * 10 + 6) % 256));
    dialog.user_click(ui::ID_OK);
  });
  // Compares the whole image, so a write outside the case would fail as well.
  EXPECT_EQ(image.data, before);
}

// A row's kind selects its entry, or (空缺) for a kind the list lacks; its values go to the edits.
TEST_F(PoffinCaseEditorTest, SelectingARowShowsItAndChangeWritesTheControls) {
  fill_case();
  image.general()[POFFIN_CASE + POFFIN_LENGTH * 29] = 29;  // unknown kind
  run([](ui::Dialog& dialog) {
    dialog.user_select_row(LIST, 12);
    EXPECT_EQ(dialog.selected_entry(KIND), entry_of(dialog, 12));
    EXPECT_EQ(dialog.text(VALUES[0]), "121");
    EXPECT_EQ(dialog.text(VALUES[5]), "126");
    // A value from the save wider than typing allows stays, the typed ones go in.
    dialog.user_pick(KIND, entry_of(dialog, 25));
    // Typing replaces the whole text: 122 becomes 7, and the emptied edit is taken as 0 by the
    // change. VALUES[0] is left alone and keeps its three digits.
    dialog.user_type(VALUES[1], "7");
    dialog.user_type(VALUES[2], "");
    dialog.user_click(CHANGE);
    EXPECT_EQ(dialog.cell(LIST, 12, 0), name_of(poffin_flavour_names(), 25));
    EXPECT_EQ(dialog.cell(LIST, 12, 2), "7");
    EXPECT_EQ(dialog.cell(LIST, 12, 3), "0");

    // Selecting another row reloads the controls, so nothing typed for row 12 carries over.
    dialog.user_select_row(LIST, 29);
    EXPECT_EQ(dialog.selected_entry(KIND), 0);
    dialog.user_click(CHANGE);  // the list shows (空缺): the unknown kind becomes an empty place
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(poffin_at(12).kind, 25);
  EXPECT_EQ(values_of(poffin_at(12)), values({121, 7, 0, 124, 125, 126}));
  EXPECT_EQ(eighth_byte(12), filled_eighth(12));
  // Changing a place to the empty kind keeps its values, unlike deleting it, which leaves zeros.
  EXPECT_EQ(poffin_at(29).kind, POFFIN_EMPTY);
  EXPECT_EQ(values_of(poffin_at(29)), values({35, 36, 37, 38, 39, 40}));  // 291..296 as bytes
  EXPECT_EQ(poffin_at(11).kind, 11);
}

TEST_F(PoffinCaseEditorTest, InsertIntoAFullCaseDropsTheLastPoffin) {
  fill_case();
  run([](ui::Dialog& dialog) {
    dialog.user_select_row(LIST, 3);
    dialog.user_pick(KIND, entry_of(dialog, 28));
    for (int edit : VALUES) dialog.user_type(edit, "99");
    dialog.user_click(INSERT);
    EXPECT_EQ(dialog.row_count(LIST), PLACES);
    EXPECT_EQ(dialog.selected_row(LIST), 3);
    EXPECT_EQ(dialog.selected_entry(KIND), entry_of(dialog, 28));
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(poffin_at(2).kind, 2);
  EXPECT_EQ(poffin_at(3).kind, 28);
  EXPECT_EQ(values_of(poffin_at(3)), values({99, 99, 99, 99, 99, 99}));
  // The poffins from place 3 on each move down by one: place 4 now holds kind 3 with first value
  // 31, and place 97 holds what was in place 96. The old place 97 is gone.
  for (uint32_t place = 4; place < POFFIN_CASE_PLACES; ++place) {
    EXPECT_EQ(poffin_at(place).kind, (place - 1) % 29) << place;
    EXPECT_EQ(poffin_at(place).values[0], static_cast<uint8_t>((place - 1) * 10 + 1)) << place;
    EXPECT_EQ(eighth_byte(place), filled_eighth(place)) << place;  // the eighth byte stays with its place
  }
}

TEST_F(PoffinCaseEditorTest, DeleteMovesTheRestUpAndEndsTheCaseWithAnEmptyPlace) {
  fill_case();
  run([](ui::Dialog& dialog) {
    // The last row goes first, to show a deletion with nothing below it to move up; the second
    // deletion then shifts the emptied place from 97 to 96.
    dialog.user_select_row(LIST, 97);
    dialog.user_click(REMOVE);
    EXPECT_EQ(dialog.selected_row(LIST), 97);
    EXPECT_EQ(dialog.cell(LIST, 97, 0), gbk("(空缺)"));
    // The controls are reloaded after a deletion, and an empty place shows its stored zero, not
    // the blank edit seen before a row is selected.
    EXPECT_EQ(dialog.text(VALUES[0]), "0");

    dialog.user_select_row(LIST, 5);
    dialog.user_click(REMOVE);
    EXPECT_EQ(dialog.row_count(LIST), PLACES);
    EXPECT_EQ(dialog.selected_row(LIST), 5);
    EXPECT_EQ(dialog.selected_entry(KIND), entry_of(dialog, 6));
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(poffin_at(4).kind, 4);
  // Stops before 96, since place 95 is the last to receive a filled poffin, kind 9 from place 96.
  for (uint32_t place = 5; place < 96; ++place) EXPECT_EQ(poffin_at(place).kind, (place + 1) % 29) << place;
  for (uint32_t place : {96u, 97u}) {
    EXPECT_EQ(poffin_at(place).kind, POFFIN_EMPTY);
    EXPECT_EQ(values_of(poffin_at(place)), values({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(eighth_byte(place), filled_eighth(place));
  }
}

TEST_F(PoffinCaseEditorTest, WithoutASelectedRowTheButtonsDoNothing) {
  fill_case();
  const std::vector<uint8_t> before = image.data;
  run([](ui::Dialog& dialog) {
    // Puts a kind and a value into the controls, so a button that acted without a row would have
    // something to write.
    dialog.user_pick(KIND, 3);
    dialog.user_type(VALUES[0], "5");
    for (int button : {CHANGE, INSERT, REMOVE}) dialog.user_click(button);
    dialog.user_select_row(LIST, 4);
    // Row -1 clears the selection, which covers the state after a selection as well as the one
    // before any.
    dialog.user_select_row(LIST, -1);
    for (int button : {CHANGE, INSERT, REMOVE}) dialog.user_click(button);
    EXPECT_EQ(dialog.row_count(LIST), PLACES);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(image.data, before);
}

TEST_F(PoffinCaseEditorTest, CancelAndTheCloseBoxWriteNothing) {
  fill_case();
  const std::vector<uint8_t> before = image.data;
  for (testkit::Dismissal how : testkit::BOTH_DISMISSALS) {
    run([&](ui::Dialog& dialog) {
      dialog.user_select_row(LIST, 0);
      // The deletion brings place 1's poffin into row 0 and the insertion pushes it back down, so
      // the list differs from the save in row 0 when the dialog is dismissed.
      dialog.user_click(REMOVE);
      dialog.user_pick(KIND, 2);
      dialog.user_click(INSERT);
      testkit::dismiss(dialog, how);
      EXPECT_TRUE(dialog.ended());
    });
    EXPECT_EQ(image.data, before);
  }
}

TEST_F(PoffinCaseEditorTest, WithoutAnImageTheListIsEmptyAndOkWritesNothing) {
  // A default SaveImage is not present and holds no bytes. The kinds still fill the combo, because
  // they come from the name table and not from the save.
  image = SaveImage{};
  run([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.row_count(LIST), 0);
    EXPECT_EQ(dialog.entry_count(KIND), static_cast<int>(poffin_flavour_names().size()));
    EXPECT_FALSE(dialog.user_select_row(LIST, 0));
    dialog.user_pick(KIND, 1);
    for (int button : {CHANGE, INSERT, REMOVE}) dialog.user_click(button);
    EXPECT_EQ(dialog.row_count(LIST), 0);
    dialog.user_click(ui::ID_OK);
    EXPECT_TRUE(dialog.ended());
  });
  EXPECT_FALSE(image.present);
  EXPECT_TRUE(image.data.empty());
}

}  // namespace
}  // namespace tanager

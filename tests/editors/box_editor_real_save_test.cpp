// The box editor on the real save: every label of the 18 boxes as the core summarises its record, a
// browse that changes nothing, and box 1 moved into box 2 through its numbered files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/gbk.h"
#include "editors/box_editor.h"
#include "editors/box_editor_ids.h"
#include "editors/monster_editor_ids.h"
#include "editors/monster_place.h"
#include "monster/monster_record.h"
#include "monster/monster_summary.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using namespace box_ids;
using Bytes = std::vector<uint8_t>;

// Copies a view into the image, so that the bytes can be kept and compared after the image has
// changed.
Bytes bytes(std::span<const uint8_t> span) { return {span.begin(), span.end()}; }

// Loads the save afresh for each test and opens the box editor on it. The tests change only this
// copy in memory.
class BoxEditorRealSaveTest : public testing::Test {
 protected:
  void SetUp() override {
    crc16_init();
    image_load(image, testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav"));
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a loaded
    // image.
    ASSERT_TRUE(image.present);
    ASSERT_EQ(image.storage().size(), 209108u);
  }

  // Queues the script, then runs the editor, which plays it. A script that was never reached, or
  // an error message from the editor, fails the test.
  void run(testkit::ScriptedShell::Script script) {
    shell.queue(TEMPLATE, std::move(script));
    run_box_editor({shell, nullptr, image, random, errors});
    shell.expect_no_pending();
    EXPECT_TRUE(errors.messages.empty());
  }

  SaveImage image;
  testkit::ScriptedShell shell;
  testkit::RecordingErrors errors;
  RandomGenerator random{1};
  testkit::TempDir dir;
};

TEST_F(BoxEditorRealSaveTest, EveryLabelOfEveryBoxIsTheCoresSummaryOfItsRecordAndConfirmingChangesNothing) {
  // The save uses the sixteen plain wallpapers; two boxes get a special one and one no table names.
  image.storage()[BOX_WALLPAPERS + 16] = 29;
  // 40 lies outside the table's values 0-15 and 24-31. Browsing and OK must still leave it as it
  // is.
  image.storage()[BOX_WALLPAPERS + 17] = 40;
  // Taken after the two wallpapers are set, otherwise the final comparison would report them as
  // changes.
  const Bytes before = image.data;
  int monsters = 0;
  run([&](ui::Dialog& dialog) {
    for (uint32_t box = 0; box < BOX_COUNT; ++box) {
      SCOPED_TRACE(box + 1);
      EXPECT_EQ(dialog.text(NUMBER), std::to_string(box + 1));
      for (uint32_t place = 0; place < BOX_SLOTS; ++place) {
        // A recorder of its own keeps messages from this summary apart from the editor's, which
        // run() requires to be absent.
        testkit::RecordingErrors summary_errors;
        const auto summary = monster_summary(box_place(image.storage(), box, place), summary_errors);
        ASSERT_TRUE(summary);
        const std::string number = std::to_string(place + 1) + ": ";
        const int label = BOX_ROWS[place].label;
        if (summary->species == 0) {
          EXPECT_EQ(dialog.text(label), number + gbk("(空缺)"));
          EXPECT_EQ(dialog.label_colour(label), (ui::Colour{0, 0, 0}));
        } else {
          ++monsters;
          EXPECT_EQ(dialog.text(label), number + summary->nickname);
          // Dark blue for male, dark red for female and dark green for no gender; empty places
          // above are black.
          const ui::Colour expected = summary->gender == 0   ? ui::Colour{0, 0, 128}
                                      : summary->gender == 1 ? ui::Colour{128, 0, 0}
                                                             : ui::Colour{0, 128, 0};
          EXPECT_EQ(dialog.label_colour(label), expected);
        }
      }
      if (box == 16) {
        EXPECT_EQ(dialog.selected_text(WALLPAPER), gbk("皮卡秋  "));
      }
      // On the last pass the up-down is already at 18 and stays there, so the loop below needs 17
      // steps back to reach box 1.
      ASSERT_TRUE(dialog.user_move_updown(NUMBER_ARROWS, 1));
    }
    for (int box = static_cast<int>(BOX_COUNT); box > 1; --box) ASSERT_TRUE(dialog.user_move_updown(NUMBER_ARROWS, -1));
    dialog.user_click(ui::ID_OK);
  });
  // Guards against a hollow pass: with empty boxes the nickname and colour checks above would not
  // run at all.
  EXPECT_GT(monsters, 400) << "a finished game keeps hundreds of monsters in its boxes";
  EXPECT_EQ(image.data, before) << "browsed and confirmed without a change";
}

// Real box monsters opened in the monster editor and confirmed unchanged, in every column of the rows.
TEST_F(BoxEditorRealSaveTest, EditsConfirmedWithoutAChangeLeaveTheSaveAsItWas) {
  const Bytes before = image.data;
  run([&](ui::Dialog& dialog) {
    for (const uint32_t box : {0u, 8u, 17u}) {
      // Boxes count from 0 here and from 1 in the up-down. The list of boxes rises, so stepping
      // upwards is enough.
      while (dialog.position(NUMBER_ARROWS) < static_cast<int>(box + 1))
        ASSERT_TRUE(dialog.user_move_updown(NUMBER_ARROWS, 1));
      // Places 0, 14 and 29 lie in the first, second and third column of ten rows.
      for (const std::size_t place : {0u, 14u, 29u}) {
        // Queued before the click, because the click opens the monster editor and returns after it
        // has closed.
        shell.queue(monster_editor_ids::TEMPLATE, [](ui::Dialog& editor) { editor.user_click(ui::ID_OK); });
        dialog.user_click(BOX_ROWS[place].edit_button);
      }
    }
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(image.data, before);
}

// Moves a full box through files and compares the whole image, so damage outside box 2 shows as
// well.
TEST_F(BoxEditorRealSaveTest, BoxOneExportedAsBoxPkmAndImportedIntoBoxTwoMakesBoxTwoEqualBoxOne) {
  const Bytes box_one = bytes(whole_box(image.storage(), 0));
  std::vector<std::filesystem::path> files;
  for (unsigned n = 1; n <= BOX_SLOTS; ++n) {
    char name[16];
    // The export numbers its files from 01 to 30, with two digits, and the import below is given
    // them in that order.
    std::snprintf(name, sizeof name, "box_%02u.pkm", n);
    files.push_back(dir / name);
  }
  // The expected image is built by hand: the original with box 1's bytes laid over box 2, which
  // starts one stride after the first box.
  Bytes expected = image.data;
  const std::size_t box_two = image.storageOffset + BOX_FIRST + BOX_STRIDE;
  std::copy(box_one.begin(), box_one.end(), expected.begin() + static_cast<std::ptrdiff_t>(box_two));
  std::vector<std::string> labels;
  run([&](ui::Dialog& dialog) {
    // Read while box 1 is on show. Box 2 must show the same labels after the import, since the
    // number in a label is that of the place.
    for (const BoxRow& row : BOX_ROWS) labels.push_back(dialog.text(row.label));
    shell.queue_save(dir / "box");  // the dialog adds its default extension
    dialog.user_click(EXPORT_BOX);
    ASSERT_TRUE(dialog.user_move_updown(NUMBER_ARROWS, 1));
    shell.queue_open(files);
    dialog.user_click(IMPORT_BOX);
    for (std::size_t place = 0; place < BOX_SLOTS; ++place)
      EXPECT_EQ(dialog.text(BOX_ROWS[place].label), labels[place]);
    dialog.user_click(ui::ID_OK);
  });
  for (uint32_t place = 0; place < BOX_SLOTS; ++place) {
    SCOPED_TRACE(place + 1);
    Bytes plain(MONSTER_STORED_SIZE);
    // Files with the .pkm extension hold the decoded record, so the stored bytes must be decoded
    // before they can match the file.
    ASSERT_EQ(
        monster_crypt(plain, std::span<const uint8_t>(box_one).subspan(BOX_SLOT_STRIDE * place, MONSTER_STORED_SIZE),
                      MONSTER_DECODE),
        0);
    EXPECT_EQ(read_whole_file(files[place]).bytes, plain);
  }
  // The name picked in the save dialog serves as a stem for the numbered files and gets no file
  // itself.
  EXPECT_FALSE(std::filesystem::exists(dir / "box.pkm"));
  EXPECT_EQ(image.data, expected) << "box 2 equals box 1 byte for byte, and nothing else changed";
}

}  // namespace
}  // namespace tanager

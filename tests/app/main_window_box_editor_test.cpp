// The main window's box editor button: it opens the editor over the main window on the loaded save, and
// what the editor confirms reaches the image (and a save of it), what it cancels does not.
#include <filesystem>

#include "app/main_window_ids.h"
#include "base/le.h"
#include "editors/box_editor_ids.h"
#include "editors/monster_editor_ids.h"
#include "editors/monster_place.h"
#include "monster/game_text.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"
#include "tests/app/main_window_session.h"

namespace tanager::testkit {
namespace {

namespace id = main_ids;
using MainWindowBoxEditorTest = MainWindowSession;

// Drives the box editor, and the monster editor nested in it, over a real save. A script for a
// window is queued before the click that opens it, because the editor runs and ends inside that
// click and the image can be compared on the next line. Results are read from the image's storage
// part and, after a save, from the written file.
const std::filesystem::path PLATINUM = fixture("saves/platinum/rocs_Pokemon_Platinum.sav");

// Names lie BOX_NAME_STRIDE apart from BOX_NAMES on, so box 2 starts at BOX_NAMES + 2 *
// BOX_NAME_STRIDE; only BOX_NAME_SIZE bytes are decoded. The result is GBK, the form the editor's
// text is compared in.
std::string box_name(SaveImage& image, uint32_t box) {
  return game_text_to_gbk(image.storage().subspan(BOX_NAMES + BOX_NAME_STRIDE * box, BOX_NAME_SIZE));
}

TEST_F(MainWindowBoxEditorTest, TheBoxButtonOpensTheEditorWhoseOkReachesTheImageAndTheSavedFile) {
  run([&](ui::Dialog& window) {
    window.user_drop_files({PLATINUM});
    // A copy, not a reference: it must keep the old bytes while the editor works on the image.
    const std::vector<uint8_t> before = app.image().data;
    shell.queue(box_ids::TEMPLATE, [&](ui::Dialog& editor) {
      EXPECT_EQ(editor.owner(), &window);
      EXPECT_EQ(editor.text(box_ids::NAME), box_name(app.image(), 0));
      type(editor, box_ids::NAME, "GONE");
      click(editor, ui::ID_CANCEL);
    });
    click(window, id::BOXES);
    EXPECT_EQ(app.image().data, before);

    shell.queue(box_ids::TEMPLATE, [&](ui::Dialog& editor) {
      type(editor, box_ids::NAME, "KEPT");
      click(editor, ui::ID_OK);
    });
    click(window, id::BOXES);
    EXPECT_EQ(box_name(app.image(), 0), "KEPT");
    shell.queue_save(dir / "saved.sav");
    click(window, id::SAVE_AS);
  });
  EXPECT_EQ(shell.runs(), (std::vector<int>{id::TEMPLATE, box_ids::TEMPLATE, box_ids::TEMPLATE}));
  // A separate image read from the file, so the name found cannot come from the window's memory.
  SaveImage saved;
  image_load(saved, dir / "saved.sav");
  ASSERT_TRUE(saved.present);
  EXPECT_EQ(box_name(saved, 0), "KEPT");
  EXPECT_TRUE(shell.messages().empty());
}

// The monster editor opened from a box row copies the trainer of the main window, as typed there.
TEST_F(MainWindowBoxEditorTest, ABoxPlacesEditCopiesTheTrainerOfTheMainWindow) {
  namespace monster = monster_editor_ids;
  run([&](ui::Dialog& window) {
    window.user_drop_files({PLATINUM});
    type(window, id::TRAINER_ID, "12345");
    type(window, id::SECRET_ID, "54321");
    shell.queue(box_ids::TEMPLATE, [&](ui::Dialog& editor) {
      // Queued from inside the box editor's script, since the row's edit button opens this window
      // while the box editor is still running.
      shell.queue(monster::TEMPLATE, [&](ui::Dialog& monster_editor) {
        EXPECT_EQ(monster_editor.owner(), &editor);
        click(monster_editor, monster::COPY_TRAINER_ID);
        click(monster_editor, ui::ID_OK);
      });
      // Row 3 of box 0, the same place that box_place(storage, 0, 3) reads below.
      click(editor, box_ids::BOX_ROWS[3].edit_button);
      click(editor, ui::ID_OK);
    });
    click(window, id::BOXES);
    std::vector<uint8_t> plain(MONSTER_STORED_SIZE);
    // The place is stored encoded, so the ID fields can be read only after decoding; 0 means
    // success.
    ASSERT_EQ(monster_crypt(plain, box_place(app.image().storage(), 0, 3), MONSTER_DECODE), 0);
    EXPECT_EQ(read_u16(plain, FIELD_OT_ID), 12345);
    EXPECT_EQ(read_u16(plain, FIELD_OT_SECRET_ID), 54321);
  });
  EXPECT_TRUE(shell.messages().empty());
}

}  // namespace
}  // namespace tanager::testkit

// The six "编辑" buttons of the party: each opens the monster editor on its place of the image and
// relabels that place when the editor closes, and what the editor confirms is saved with the image.
#include <span>
#include <string>
#include <vector>

#include "app/main_window_ids.h"
#include "base/gbk.h"
#include "base/le.h"
#include "editors/monster_editor_ids.h"
#include "editors/monster_place.h"
#include "editors/ribbon_editor.h"
#include "monster/derived_values.h"
#include "monster/game_text.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "monster/name_tables.h"
#include "save/save_image.h"
#include "tests/app/main_window_session.h"
#include "tests/testkit/stored_monsters.h"

namespace tanager::testkit {
namespace {

namespace id = main_ids;
namespace editor = monster_editor_ids;

using PartyEditTest = MainWindowSession;

// Edits party monsters through the main window, first on a built save and then on a real one. The
// built party gives the places the nicknames A, B, C and so on, so place 2 holds C and a button
// wired to the wrong place shows the wrong letter. Editor scripts are queued before the click that
// opens the editor, and labels and image bytes are compared once that click returns. The second
// test goes on through the saved file and checks its checksums and decoded fields.
ImageBuilder party_of_six() {
  ImageBuilder image;
  for (uint32_t place = 0; place < PARTY_PLACES; ++place) {
    const std::vector<uint8_t> record =
        stored_monster(MONSTER_PARTY_SIZE, 25, 0xFF, gbk(std::string(1, static_cast<char>('A' + place))));
    for (std::size_t i = 0; i < record.size(); ++i)
      image.general_u8(Half::first, PARTY_FIRST + PARTY_STRIDE * place + static_cast<uint32_t>(i), record[i]);
  }
  return image;
}

TEST_F(PartyEditTest, EachEditButtonOpensItsPlaceAndRelabelsItAfterwards) {
  shell.queue_open({write_file("party.sav", party_of_six())});
  run([&](ui::Dialog& window) {
    click(window, id::OPEN);
    const std::vector<uint8_t> loaded = app.image().data;
    for (int place = 0; place < static_cast<int>(PARTY_PLACES); ++place) {
      SCOPED_TRACE(place);
      const std::string letter(1, static_cast<char>('A' + place));
      shell.queue(editor::TEMPLATE, [&](ui::Dialog& dialog) {
        EXPECT_EQ(dialog.owner(), &window);
        EXPECT_EQ(dialog.text(editor::NICKNAME), gbk(letter));
        dialog.user_click(ui::ID_CANCEL);
      });
      // Emptied first, so the text found afterwards must have been written when the editor closed,
      // even though it was cancelled.
      window.set_text(id::PARTY_LABELS[place], "");
      click(window, id::PARTY_EDIT[place]);
      // Labels count from 1 while places count from 0: place 0 reads "1: A".
      EXPECT_EQ(window.text(id::PARTY_LABELS[place]), std::to_string(place + 1) + ": " + letter);
    }
    EXPECT_EQ(app.image().data, loaded);

    shell.queue(editor::TEMPLATE, [](ui::Dialog& dialog) {
      type(dialog, editor::NICKNAME, gbk("Zed"));
      type(dialog, editor::PID, "30");  // female for Pikachu
      click(dialog, ui::ID_OK);
    });
    click(window, id::PARTY_EDIT[3]);
    EXPECT_EQ(window.text(id::PARTY_LABELS[3]), gbk("4: Zed"));
    // The colour goes with the female PID typed above; the import test expects the same one for
    // 0x1E, which is 30 too.
    EXPECT_EQ(window.label_colour(id::PARTY_LABELS[3]), (ui::Colour{128, 0, 0}));
    // Only place 3 changed.
    const std::vector<uint8_t>& now = app.image().data;
    // Offset in the whole image: the current half's general part, then the party, then three
    // places. Bytes outside this one stride must equal the loaded copy.
    const std::size_t first = app.image().generalBase + PARTY_FIRST + PARTY_STRIDE * 3;
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (i < first || i >= first + PARTY_STRIDE) {
        ASSERT_EQ(now[i], loaded[i]) << "byte " << i;
      }
    }
  });
}

// What a person does with a party monster of the real save, saved and read back as the game reads it.
TEST_F(PartyEditTest, ChangesToARealMonsterAreSavedWithValidChecksums) {
  shell.queue_open({fixture("saves/platinum/rocs_Pokemon_Platinum.sav")});
  shell.queue_save(path_of("edited.sav"));
  // Declared outside the script because the experience check after the run needs it.
  uint16_t species = 0;
  run([&](ui::Dialog& window) {
    click(window, id::OPEN);
    species = record_species(*monster_crypt(party_place(app.image().general(), 1), MONSTER_DECODE));
    shell.queue(editor::TEMPLATE, [&](ui::Dialog& dialog) {
      type(dialog, editor::NICKNAME, gbk("Hope"));
      type(dialog, editor::LEVEL, "60");
      // The entry is looked up by name, as its position in the list need not be the index 33 of
      // the name table. The check at the end compares the stored number with the same table entry.
      const int move = dialog.find_exact(editor::MOVE_LISTS[0], move_names()[33].name);
      EXPECT_TRUE(dialog.user_pick(editor::MOVE_LISTS[0], move));
      type(dialog, editor::INDIVIDUAL_VALUES[0], "3");
      // Must be queued before the click on the ribbons button, which opens this third window over
      // the monster editor.
      shell.queue(RIBBON_EDITOR_TEMPLATE, [](ui::Dialog& ribbons) {
        click(ribbons, ribbon_editor_ids::ALL);
        click(ribbons, ui::ID_OK);
      });
      click(dialog, editor::RIBBONS);
      click(dialog, ui::ID_OK);
    });
    click(window, id::PARTY_EDIT[1]);
    EXPECT_EQ(window.text(id::PARTY_LABELS[1]), gbk("2: Hope"));
    click(window, id::SAVE_AS);
  });

  SaveImage saved;
  image_load_bytes(saved, read_file("edited.sav"), path_of("edited.sav"));
  ASSERT_TRUE(saved.present);
  const auto general = saved.general();
  // The CRC is computed afresh over the checked length and compared with the one stored in the
  // file; the storage part has its own pair below.
  EXPECT_EQ(crc16(general.first(GENERAL_CHECKED_LENGTH)), read_u16(general, GENERAL_CRC));
  const auto storage = saved.storage();
  EXPECT_EQ(crc16(storage.first(STORAGE_CHECKED_LENGTH)), read_u16(storage, STORAGE_CRC));

  std::vector<uint8_t> plain = *monster_crypt(party_place(general, 1), MONSTER_DECODE);
  // Read before the update overwrites the field: if recomputing leaves the same value, the saved
  // checksum was already right.
  const uint16_t checksum = read_u16(plain, MONSTER_HEADER_CHECKSUM);
  monster_update_checksum(plain);
  EXPECT_EQ(read_u16(plain, MONSTER_HEADER_CHECKSUM), checksum);
  EXPECT_EQ(game_text_to_gbk(record_nickname(plain)), gbk("Hope"));
  // The typed level is checked through experience, whose amount for level 60 depends on the
  // species.
  EXPECT_EQ(record_experience(plain), experience_for_level(species, 60));
  EXPECT_EQ(read_u16(plain, FIELD_MOVES), move_names()[33].number);
  EXPECT_EQ(individual_value(read_u32(plain, FIELD_IV_WORD), STAT_HP), 3u);
  EXPECT_EQ(read_u8(plain, FIELD_RIBBONS_HOENN), 0xFF);
}

}  // namespace
}  // namespace tanager::testkit

// The party's export and import buttons of the main window on the real save: which place each button
// means, what reaches the file and the image, the message of a refused file and the relabelling.
#include <filesystem>

#include "app/main_window_ids.h"
#include "base/file_io.h"
#include "base/gbk.h"
#include "editors/monster_place.h"
#include "monster/monster_record.h"
#include "tests/app/main_window_session.h"
#include "tests/testkit/stored_monsters.h"

namespace tanager::testkit {
namespace {

namespace id = main_ids;

using Bytes = std::vector<uint8_t>;
using MainWindowPartyFilesTest = MainWindowSession;

// Exports and imports party places through files and checks both directions byte by byte. The
// answers of the file dialogs are queued before the click that asks for them, and the shell
// records the requests and messages for checking afterwards. The extension picks the exported
// form: .pkm holds the decoded record, .bin the bytes as stored in the image.
const std::filesystem::path PLATINUM = fixture("saves/platinum/rocs_Pokemon_Platinum.sav");

// The output has the size of the input. A failed decoding is recorded as a test failure, but the
// buffer is still returned.
Bytes decoded(std::span<const uint8_t> stored) {
  Bytes plain(stored.size());
  EXPECT_EQ(monster_crypt(plain, stored, MONSTER_DECODE), 0);
  return plain;
}

// Copies the view into a vector, so that it can be compared with a file's content.
Bytes bytes(std::span<const uint8_t> place) { return {place.begin(), place.end()}; }

TEST_F(MainWindowPartyFilesTest, EachExportButtonWritesItsOwnPartyPlaceInTheChosenForm) {
  run([&](ui::Dialog& window) {
    window.user_drop_files({PLATINUM});
    const Bytes image_before = app.image().data;
    for (uint32_t place = 0; place < id::PARTY_PLACES; ++place) {
      SCOPED_TRACE(place);
      const std::string stem = "party" + std::to_string(place + 1);
      shell.queue_save(dir / stem);  // the dialog adds the default extension pkm
      click(window, id::PARTY_EXPORT[place]);
      // The same button is pressed a second time; only the chosen name differs, and with it the
      // form written.
      shell.queue_save(dir / (stem + ".bin"));
      click(window, id::PARTY_EXPORT[place]);
      const auto stored = party_place(app.image().general(), place);
      EXPECT_EQ(read_file(stem + ".pkm"), decoded(stored));
      EXPECT_EQ(read_file(stem + ".bin"), bytes(stored));
    }
    EXPECT_EQ(app.image().data, image_before);
    // Stops here if nothing was requested, because back() on an empty list is undefined.
    ASSERT_FALSE(shell.save_requests().empty());
    EXPECT_EQ(shell.save_requests().back().owner_template, id::TEMPLATE);
  });
  EXPECT_TRUE(shell.messages().empty());
}

TEST_F(MainWindowPartyFilesTest, AnImportFillsTheButtonsPlaceAndRelabelsIt) {
  // Built in the stored form at party size, which is why the file is named .bin and its bytes are
  // expected unchanged in the image.
  const Bytes monster = stored_monster(MONSTER_PARTY_SIZE, 1, 0x0000001E, gbk("Mia"));
  const auto file = dir / "mia.bin";
  write_whole_file(file, monster);
  run([&](ui::Dialog& window) {
    window.user_drop_files({PLATINUM});
    // The expected image is the loaded one with the monster copied over its place, so a single
    // comparison covers both the written place and the bytes that must stay.
    Bytes expected = app.image().data;
    const std::size_t offset = app.image().generalBase + PARTY_FIRST + 2 * PARTY_STRIDE;
    std::copy(monster.begin(), monster.end(), expected.begin() + static_cast<std::ptrdiff_t>(offset));
    shell.queue_open({file});
    // Index 2 is the third place: its offset is 2 * PARTY_STRIDE and its label starts with "3:".
    click(window, id::PARTY_IMPORT[2]);
    EXPECT_EQ(app.image().data, expected) << "place 3 and nothing else";
    EXPECT_EQ(window.text(id::PARTY_LABELS[2]), gbk("3: Mia"));
    EXPECT_EQ(window.label_colour(id::PARTY_LABELS[2]), (ui::Colour{128, 0, 0}));
    EXPECT_EQ(shell.open_requests().back().owner_template, id::TEMPLATE);
  });
  EXPECT_TRUE(shell.messages().empty());
}

TEST_F(MainWindowPartyFilesTest, ABoxMonstersFileIsRefusedWithTheTwoLineMessageAndThePlaceKept) {
  const auto file = fixture("monsters/plain/rocs_010_010_-_Caterpie.pkm");
  run([&](ui::Dialog& window) {
    window.user_drop_files({PLATINUM});
    const Bytes before = app.image().data;
    // Kept to show that a refused import leaves the label alone as well as the image.
    const std::string label = window.text(id::PARTY_LABELS[0]);
    shell.queue_open({file});
    click(window, id::PARTY_IMPORT[0]);
    EXPECT_EQ(app.image().data, before);
    EXPECT_EQ(window.text(id::PARTY_LABELS[0]), label);
  });
  ASSERT_EQ(shell.messages().size(), 1u);
  const ShownMessage message = shell.last_message();
  // The window's text is GBK, so it is converted before the comparison. The runs of spaces belong
  // to the expected text and must match exactly.
  EXPECT_EQ(gbk_to_utf8(message.text), "无法读取文件                    .\n"
                                       "箱内的口袋怪兽的开头数据              , 请携带箱内的口袋怪兽                      .");
  EXPECT_EQ(message.caption, "Error");
  EXPECT_EQ(message.kind, ui::MessageKind::Error);
  EXPECT_EQ(message.owner_template, id::TEMPLATE);
}

TEST_F(MainWindowPartyFilesTest, WithoutALoadedSaveThePartyButtonsDoNothing) {
  run([&](ui::Dialog& window) {
    // The image is released by hand, since the window otherwise has one to work on even when no
    // file was opened.
    image_release(app.image());
    for (int place = 0; place < id::PARTY_PLACES; ++place) {
      // click itself fails the test if the button refuses it, so the buttons stay clickable here
      // and yet ask for no file.
      click(window, id::PARTY_EXPORT[place]);
      click(window, id::PARTY_IMPORT[place]);
    }
  });
  EXPECT_TRUE(shell.save_requests().empty());
  EXPECT_TRUE(shell.open_requests().empty());
  EXPECT_TRUE(shell.messages().empty());
}

}  // namespace
}  // namespace tanager::testkit

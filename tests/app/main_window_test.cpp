// The main window in the scripted shell: opening, the file commands, dropped files, the party labels,
// the editor buttons and closing.
#include <filesystem>

#include "app/file_commands.h"
#include "app/main_window_ids.h"
#include "app/records_editor.h"
#include "base/gbk.h"
#include "base/le.h"
#include "codes/par_export_dialog.h"
#include "editors/item_list_editor.h"
#include "monster/monster_record.h"
#include "save/image_messages.h"
#include "tests/app/main_window_session.h"
#include "tests/testkit/stored_monsters.h"
#include "tests/testkit/file_size_limit.h"

namespace tanager::testkit {
namespace {

namespace id = main_ids;

// Counts from the start of the general block. The tests also apply it unadjusted to whole files
// they read back, which works because the first half's general block starts at byte 0 of the file.
constexpr uint32_t TRAINER_ID_OFFSET = 0x78;
// Party place p, counted from 0, begins at PARTY_OFFSET + PARTY_RECORD * p, so place 2 is at 0xA0
// + 472 = 0x278. The records lie back to back, and one longer than PARTY_RECORD would run into the
// next place.
constexpr uint32_t PARTY_OFFSET = 0xA0;
constexpr uint32_t PARTY_RECORD = 236;
const std::string TITLE = id::TITLE;

// The trainer id doubles as a mark: files that differ in it let a test tell from one edit which
// file is on show, and from two bytes on disk what a save wrote.
ImageBuilder image_with_trainer_id(uint16_t trainer_id, uint32_t length = IMAGE_LENGTH_512K) {
  ImageBuilder image(length);
  image.general_u16(Half::first, TRAINER_ID_OFFSET, trainer_id);
  return image;
}

// Puts a stored record into a party place of the first half.
ImageBuilder& with_party_monster(ImageBuilder& image, int place, const std::vector<uint8_t>& record) {
  for (std::size_t i = 0; i < record.size(); ++i) {
    image.general_u8(Half::first, PARTY_OFFSET + PARTY_RECORD * place + static_cast<uint32_t>(i), record[i]);
  }
  return image;
}

// A path of exactly `length` bytes below the folder, with its folders made but not the file.
std::string path_of_length(const TempDir& dir, std::size_t length, const std::string& extension) {
  // The sums below are unsigned, so `length` has to exceed the temporary folder's path by more
  // than the slash and the extension; a smaller value would wrap round to a huge one.
  constexpr std::size_t FOLDER_NAME = 200;  // well below the longest name one folder may have
  // Folders are added until at most 250 characters are left for the slash and the name. From a
  // folder path of 30 characters to a length of 2100 there are 2070 to fill: ten folders with
  // their slashes take 2010, 60 remain, and the name gets 59, which is 55 times 'f' and ".sav".
  std::filesystem::path folder = dir.path();
  while (length - folder.string().size() > FOLDER_NAME + 50) folder /= std::string(FOLDER_NAME, 'd');
  std::filesystem::create_directories(folder);
  const std::size_t name = length - folder.string().size() - 1;  // the slash
  return (folder / (std::string(name - extension.size(), 'f') + extension)).string();
}

// The title as the window shows it: the program, then the file's path; an asterisk before the path (or,
// without one, before the program) marks unsaved changes.
void expect_title(const ui::Dialog& window, const std::filesystem::path& path, bool unsaved = false) {
  // The text and the path are compared apart. With a path, title() stops after " - " and the mark,
  // and the path itself comes from title_path(), so a name that GBK cannot hold is still compared
  // whole.
  const std::string mark = unsaved ? "*" : "";
  EXPECT_EQ(window.title(), path.empty() ? mark + TITLE : TITLE + " - " + mark);
  EXPECT_EQ(window.title_path(), path);
}

void expect_file_dialog_types(const ui::FileDialogOptions& options) {
  // Guards the indexing below. An ASSERT in a helper leaves the helper and not the test that
  // called it, so the test's later checks still run.
  ASSERT_EQ(options.filters.size(), 2u);
  EXPECT_EQ(options.filters[0].description, gbk("口袋白金存档  (*.sav,*.dat,*.0,*.nsd)"));
  EXPECT_EQ(options.filters[0].patterns, "*.sav;*.dat;*.0;*.nsd");
  EXPECT_EQ(options.filters[1].description, gbk("所有文件      (*.*)"));
  EXPECT_EQ(options.filters[1].patterns, "*.*");
}

using MainWindowTest = MainWindowSession;

TEST_F(MainWindowTest, OpensOnABlankImageWithTheFocusOnOpen) {
  run([&](ui::Dialog& window) {
    expect_title(window, {});
    EXPECT_EQ(window.focused(), id::OPEN);
    EXPECT_TRUE(window.accepts_files());
    // The credit names the program on one line; a '?' would be a character GBK lost.
    const std::string credit = gbk_to_utf8(window.text(id::CREDIT));
    EXPECT_NE(credit.find("TANAGER for Platinum"), std::string::npos) << credit;
    EXPECT_EQ(credit.find_first_of("\n?"), std::string::npos) << credit;
    EXPECT_TRUE(app.image().present);
    EXPECT_EQ(app.image().size, IMAGE_LENGTH_512K);
    // The size choice follows the length of the blank image, so it is usable and checked before
    // any file has been opened.
    EXPECT_TRUE(window.enabled(id::SIZE_512K));
    EXPECT_TRUE(window.checked(id::SIZE_512K));
    EXPECT_FALSE(window.enabled(id::LINK_PARK));
    EXPECT_FALSE(window.enabled(id::SCORE));
    EXPECT_FALSE(window.enabled(id::POKEDEX_COMPLETE));
    // Labels count places from 1 while PARTY_LABELS is indexed from 0. A place without a monster
    // shows the vacant text after its number.
    EXPECT_EQ(window.text(id::PARTY_LABELS[0]), gbk("1: (空缺)"));
  });
  EXPECT_TRUE(shell.messages().empty());
}

TEST_F(MainWindowTest, OpenLoadsTheChosenFileAndShowsItsPath) {
  // 4660 is 0x1234. Its two bytes differ, so reading them in the wrong order would show 13330
  // instead.
  const std::string path = write_file("a.sav", image_with_trainer_id(4660));
  // The answer has to be queued before the click, because the scripted shell takes it from the
  // queue when the window asks for a file.
  shell.queue_open({path});
  run([&](ui::Dialog& window) {
    click(window, id::OPEN);
    expect_title(window, path);
    EXPECT_EQ(window.text(id::TRAINER_ID), "4660");
    EXPECT_EQ(app.image().path, path);
  });
  ASSERT_EQ(shell.open_requests().size(), 1u);
  const FileRequest& request = shell.open_requests()[0];
  EXPECT_EQ(request.options.title, gbk("文件              "));
  EXPECT_TRUE(request.options.must_exist);
  EXPECT_FALSE(request.options.multiple);
  EXPECT_EQ(request.owner_template, id::TEMPLATE);
  expect_file_dialog_types(request.options);
}

// A missing file, one of 100 bytes and a folder give their message with the file's name, and the window
// still shows the save the person had, unsaved edits and path included.
TEST_F(MainWindowTest, AFailedOpenKeepsTheImageOnShow) {
  const std::filesystem::path path = write_file("a.sav", image_with_trainer_id(1));
  const std::filesystem::path missing = path_of("missing.sav");
  const std::filesystem::path tiny = write_file("tiny.sav", ImageBuilder(100));
  const struct {
    std::filesystem::path file;
    std::string_view message;
  } cases[] = {{missing, MESSAGE_CANNOT_OPEN}, {tiny, MESSAGE_UNRECOGNISED}, {dir.path(), MESSAGE_CANNOT_OPEN}};
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    // This goes straight into the image and past the form, so no edit control changes. The title
    // is still expected to carry the asterisk, which ties the mark to the image and not just to
    // typing.
    app.image().general()[0x100] = 0x5A;  // an editor's unsaved change
    // A copy, not a reference: it has to stay as it was while the failing opens run, or the
    // comparison below would hold whatever they did.
    const std::vector<uint8_t> shown = app.image().data;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.file);
      // Clearing here keeps the count below per case; otherwise the second case would find two
      // messages.
      shell.clear_messages();
      window.user_drop_files({c.file});
      // One message, the error, although an edit is unsaved: an open that fails replaces nothing,
      // so there is no question about saving first.
      ASSERT_EQ(shell.messages().size(), 1u);
      EXPECT_EQ(shell.messages()[0].text, gbk(c.message) + "\n" + gbk_display_path(c.file));
      EXPECT_EQ(shell.messages()[0].caption, "Error");
      EXPECT_EQ(shell.messages()[0].kind, ui::MessageKind::Error);
      EXPECT_EQ(shell.messages()[0].owner_template, id::TEMPLATE);
      EXPECT_EQ(app.image().data, shown);
      EXPECT_EQ(app.image().path, path);
      expect_title(window, path, true);
      EXPECT_EQ(window.text(id::TRAINER_ID), "1");
    }
  });
}

// `tanager FILE`: the file opens before the person can act, as if dropped; one that fails reports as an
// open does, over the blank image.
TEST_F(MainWindowTest, TheStartFileOfTheCommandLineOpensBeforeThePersonActs) {
  const std::filesystem::path path = write_file("start.sav", image_with_trainer_id(4242));
  run(
      [&](ui::Dialog& window) {
        expect_title(window, path);
        EXPECT_EQ(window.text(id::TRAINER_ID), "4242");
        EXPECT_EQ(app.image().path, path);
      },
      path);
  // Has to hold before the second run, since the count of one after it covers both runs.
  EXPECT_TRUE(shell.messages().empty());

  // The same fixture runs the window a second time. It must start from a blank image again, with
  // neither the path nor the trainer id of the first run left over.
  run(
      [&](ui::Dialog& window) {
        expect_title(window, {});
        EXPECT_TRUE(app.image().present);
        EXPECT_TRUE(app.image().path.empty());
      },
      path_of("missing.sav"));
  ASSERT_EQ(shell.messages().size(), 1u);
  EXPECT_EQ(shell.messages()[0].text, gbk(MESSAGE_CANNOT_OPEN) + "\n" + gbk_display_path(path_of("missing.sav")));
  EXPECT_EQ(shell.messages()[0].owner_template, id::TEMPLATE);
}

// A file another program replaced is read again as it is now; the edits are dropped once the person
// said so.
TEST_F(MainWindowTest, ReloadReadsTheFileAgainAndDropsUnsavedEditsWhenTold) {
  const std::filesystem::path path = write_file("a.sav", image_with_trainer_id(1));
  shell.queue_open({path});
  // Answers the question about unsaved changes that the reload raises; No discards the typed 999.
  shell.queue_answer(ui::ID_NO);
  run([&](ui::Dialog& window) {
    click(window, id::OPEN);
    type(window, id::TRAINER_ID, "999");
    // Three values are now in play: 1 as first loaded, 999 as typed and 2 on disk. Seeing 2 after
    // the reload rules out both a kept copy of the old file and a kept edit.
    write_file("a.sav", image_with_trainer_id(2));
    click(window, id::RELOAD);
    EXPECT_EQ(window.text(id::TRAINER_ID), "2");
    expect_title(window, path);
  });
  // One request belongs to the Open click. The reload adds none, because it uses the path it
  // already has.
  EXPECT_EQ(shell.open_requests().size(), 1u);
  EXPECT_EQ(shell.last_message().kind, ui::MessageKind::SaveChanges);
}

TEST_F(MainWindowTest, ReloadWithoutAPathOpensAFile) {
  const std::string path = write_file("a.sav", image_with_trainer_id(7));
  shell.queue_open({path});
  run([&](ui::Dialog& window) {
    // The window still shows the blank image, which has no path to read again, so Reload falls
    // back to the file dialog.
    click(window, id::RELOAD);
    EXPECT_EQ(window.text(id::TRAINER_ID), "7");
  });
  EXPECT_EQ(shell.open_requests().size(), 1u);
}

TEST_F(MainWindowTest, SaveWithAPathWritesThereWithoutAsking) {
  const std::string path = write_file("a.sav", image_with_trainer_id(1));
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    // Typing changes the edit control; the save is what carries the value through the image into
    // the file, where it is read back below.
    type(window, id::TRAINER_ID, "4660");
    click(window, id::SAVE);
    expect_title(window, path);
  });
  EXPECT_TRUE(shell.save_requests().empty());
  const std::vector<uint8_t> saved = read_file("a.sav");
  ASSERT_EQ(saved.size(), IMAGE_LENGTH_512K);
  EXPECT_EQ(read_u16(saved, TRAINER_ID_OFFSET), 4660);
}

TEST_F(MainWindowTest, SaveWithoutAPathAsksForOne) {
  const std::string path = path_of("new.sav");
  // The blank image has no path, so this answer must be waiting when Save asks where to write.
  shell.queue_save(path);
  run([&](ui::Dialog& window) {
    click(window, id::SAVE);
    expect_title(window, path);
  });
  EXPECT_EQ(read_file("new.sav").size(), IMAGE_LENGTH_512K);
  ASSERT_EQ(shell.save_requests().size(), 1u);
  const FileRequest& request = shell.save_requests()[0];
  EXPECT_EQ(request.options.title, gbk("储存存档          "));
  EXPECT_EQ(request.options.default_extension, "sav");
  EXPECT_TRUE(request.options.overwrite_prompt);
  EXPECT_TRUE(request.options.folder_must_exist);
  EXPECT_EQ(request.owner_template, id::TEMPLATE);
  expect_file_dialog_types(request.options);
}

TEST_F(MainWindowTest, SaveAsAddsTheDefaultExtensionAndCancelWritesNothing) {
  // Answers are used in the order queued: the first Save As is cancelled, the second gets a name
  // without an extension.
  shell.queue_save_cancel();
  shell.queue_save(path_of("test"));
  run([&](ui::Dialog& window) {
    click(window, id::SAVE_AS);
    expect_title(window, {});
    // Checks the whole folder and not one name, so a leftover file of any name would show as well.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    click(window, id::SAVE_AS);
    EXPECT_EQ(app.image().path, path_of("test.sav"));
  });
  EXPECT_EQ(read_file("test.sav").size(), IMAGE_LENGTH_512K);
  EXPECT_FALSE(std::filesystem::exists(dir / "test"));
}

TEST_F(MainWindowTest, SaveAsOntoTheLoadedFileWritesItInPlace) {
  const std::string path = write_file("a.sav", image_with_trainer_id(1));
  shell.queue_save(path);
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    type(window, id::TRAINER_ID, "5");
    click(window, id::SAVE_AS);
    EXPECT_EQ(app.image().path, path);
  });
  EXPECT_EQ(read_u16(read_file("a.sav"), TRAINER_ID_OFFSET), 5);
  // A default-made directory iterator is the end, so this counts the entries of the folder. One
  // entry means that writing in place left no helper or backup file beside a.sav.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(MainWindowTest, AFailedWriteKeepsThePathOfTheFileThatStillHoldsTheSave) {
  const std::string path = write_file("a.sav", image_with_trainer_id(1));
  // The two failures differ: the first file cannot be created at all, the second is created and
  // then breaks off midway. In both cases a.sav stays the current path.
  shell.queue_save(path_of("missing/b.sav"));
  shell.queue_save(path_of("b.sav"));
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    // Above what 16 bits hold. It must be clamped to 65535; cut to 16 bits it would become 4464.
    type(window, id::TRAINER_ID, "70000");
    click(window, id::SAVE_AS);  // its folder is missing, so the file cannot be created
    EXPECT_EQ(shell.last_message().text, gbk(MESSAGE_CANNOT_OPEN) + "\n" + gbk_display_path(path_of("missing/b.sav")) +
                                             "\nNo such file or directory");
    expect_title(window, path, true);
    {
      // The limit lasts as long as this block. It must be gone before the Save further down, which
      // writes the full image to a.sav.
      FileSizeLimit limit(HALF_LENGTH);  // half the image fits, the rest does not
      click(window, id::SAVE_AS);
    }
    EXPECT_EQ(shell.last_message().text,
              gbk(MESSAGE_CANNOT_WRITE) + "\n" + gbk_display_path(path_of("b.sav")) + "\nFile too large");
    // The form shows what the image holds now, under the path of the file that still holds the save.
    expect_title(window, path, true);
    EXPECT_EQ(window.text(id::TRAINER_ID), "65535");
    click(window, id::SAVE);
  });
  EXPECT_EQ(shell.messages().size(), 2u);
  // The part of b.sav that did fit has been removed, so no half-written save is left to be
  // mistaken for a whole one.
  EXPECT_FALSE(std::filesystem::exists(dir / "b.sav"));
  EXPECT_EQ(read_u16(read_file("a.sav"), TRAINER_ID_OFFSET), 65535);
}

// How long a path may be is the platform's business: a name deeper than 2047 characters, and names with
// characters GBK lacks, open, drop, save and save as they were chosen, the title shows them whole, and a
// file whose name would read the same in GBK ("x??.sav") is left alone.
TEST_F(MainWindowTest, FileNamesOfAnyLengthAndCharactersOpenAndSaveAsChosen) {
  const std::string deep = path_of_length(dir, 2100, ".sav");
  image_with_trainer_id(2).write_to(deep);
  const std::filesystem::path korean = write_file("x세이브.sav", image_with_trainer_id(3));
  const std::filesystem::path emoji = write_file("x😀.sav", image_with_trainer_id(5));
  const std::filesystem::path korean_copy = path_of("y세이브.sav");
  const std::filesystem::path emoji_copy = path_of("y😀.sav");
  write_file("x??.sav", image_with_trainer_id(9));
  // Opens and saves have queues of their own, each used in order. The Korean file is loaded,
  // changed from 3 to 4, saved and copied to the emoji name; then the emoji file is dropped,
  // changed from 5 to 6, saved and copied to the Korean name.
  shell.queue_open({deep});
  shell.queue_open({korean});
  shell.queue_save(emoji_copy);
  shell.queue_save(korean_copy);
  run([&](ui::Dialog& window) {
    click(window, id::OPEN);
    expect_title(window, deep);
    EXPECT_EQ(window.text(id::TRAINER_ID), "2");
    click(window, id::OPEN);
    expect_title(window, korean);
    EXPECT_EQ(window.text(id::TRAINER_ID), "3");
    type(window, id::TRAINER_ID, "4");
    click(window, id::SAVE);
    click(window, id::SAVE_AS);
    expect_title(window, emoji_copy);
    window.user_drop_files({emoji});
    expect_title(window, emoji);
    EXPECT_EQ(window.text(id::TRAINER_ID), "5");
    type(window, id::TRAINER_ID, "6");
    click(window, id::SAVE);
    click(window, id::SAVE_AS);
    expect_title(window, korean_copy);
  });
  EXPECT_TRUE(shell.messages().empty());
  EXPECT_EQ(read_u16(read_file("x세이브.sav"), TRAINER_ID_OFFSET), 4);
  EXPECT_EQ(read_u16(read_file("y😀.sav"), TRAINER_ID_OFFSET), 4);
  EXPECT_EQ(read_u16(read_file("x😀.sav"), TRAINER_ID_OFFSET), 6);
  EXPECT_EQ(read_u16(read_file("y세이브.sav"), TRAINER_ID_OFFSET), 6);
  EXPECT_EQ(read_u16(read_file("x??.sav"), TRAINER_ID_OFFSET), 9);
  // The deep file was only opened, so its length must be what it was when written.
  EXPECT_EQ(std::filesystem::file_size(deep), IMAGE_LENGTH_512K);
}

TEST_F(MainWindowTest, DroppingSeveralFilesLoadsOnlyTheFirst) {
  const std::string first = write_file("a.sav", image_with_trainer_id(1));
  const std::string second = write_file("b.sav", image_with_trainer_id(2));
  const std::string third = write_file("c.sav", image_with_trainer_id(3));
  run([&](ui::Dialog& window) {
    window.user_drop_files({first, second, third});
    EXPECT_EQ(window.text(id::TRAINER_ID), "1");
    expect_title(window, first);
  });
  EXPECT_TRUE(shell.messages().empty());
}

TEST_F(MainWindowTest, PartyLabelsShowNicknamesInGenderColours) {
  // Species 1 has the gender threshold 31, species 81 is genderless.
  const std::string male = gbk("ABC");
  const std::string female = gbk("Mia");
  const std::string genderless = gbk("Z");
  ImageBuilder image;
  // With threshold 31, the low byte of the PID decides: 0xFF is 255, not below 31, so male; 0x1E
  // is 30, just below, so female. Place index 1 is left vacant to show that a gap does not shift
  // the later labels.
  with_party_monster(image, 0, stored_monster(MONSTER_PARTY_SIZE, 1, 0x000000FF, male));
  with_party_monster(image, 2, stored_monster(MONSTER_PARTY_SIZE, 1, 0x0000001E, female));
  with_party_monster(image, 3, stored_monster(MONSTER_PARTY_SIZE, 81, 0x00000010, genderless));
  const std::string path = write_file("party.sav", image);
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    const struct {
      std::string text;
      ui::Colour colour;
    } expected[] = {
        {"1: " + male, {0, 0, 128}},       {gbk("2: (空缺)"), {0, 0, 0}}, {"3: " + female, {128, 0, 0}},
        {"4: " + genderless, {0, 128, 0}}, {gbk("5: (空缺)"), {0, 0, 0}}, {gbk("6: (空缺)"), {0, 0, 0}},
    };
    // The table above needs one entry for each of the PARTY_PLACES labels, vacant ones included.
    for (int place = 0; place < id::PARTY_PLACES; ++place) {
      SCOPED_TRACE(place);
      EXPECT_EQ(window.text(id::PARTY_LABELS[place]), expected[place].text);
      EXPECT_EQ(window.label_colour(id::PARTY_LABELS[place]), expected[place].colour);
    }
    // A label outside the party has no colour of its own, which is different from the explicit
    // black of a vacant place.
    EXPECT_EQ(window.label_colour(id::CREDIT), std::nullopt);
  });
  EXPECT_TRUE(shell.messages().empty());
}

TEST_F(MainWindowTest, ADroppedFileLoadsWhileNoImageIsLoaded) {
  const std::string path = write_file("a.sav", image_with_trainer_id(9));
  run([&](ui::Dialog& window) {
    image_release(app.image());  // as after the blank image found no memory
    window.user_drop_files({path});
    EXPECT_TRUE(app.image().present);
    EXPECT_EQ(window.text(id::TRAINER_ID), "9");
    expect_title(window, path);
  });
  EXPECT_TRUE(shell.messages().empty());
}

TEST_F(MainWindowTest, PartyLabelsFollowEveryLoadAndWrite) {
  ImageBuilder image;
  with_party_monster(image, 0, stored_monster(MONSTER_PARTY_SIZE, 1, 0x000000FF, gbk("ABC")));
  const std::string path = write_file("party.sav", image);
  const std::string empty_party = write_file("empty.sav", ImageBuilder());
  const std::vector<uint8_t> female = stored_monster(MONSTER_PARTY_SIZE, 1, 0x0000001E, gbk("Mia"));
  // Used by the Open click near the end, after the save, so no unsaved change is left that would
  // raise a question.
  shell.queue_open({empty_party});
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    EXPECT_EQ(window.text(id::PARTY_LABELS[0]), gbk("1: ABC"));
    EXPECT_EQ(window.label_colour(id::PARTY_LABELS[0]), (ui::Colour{0, 0, 128}));
    // An editor writes place 2 straight into the image; the form follows at the write.
    std::copy(female.begin(), female.end(), app.image().general().begin() + PARTY_OFFSET + PARTY_RECORD);
    // Still the old text: changing the image alone does not redraw the form.
    EXPECT_EQ(window.text(id::PARTY_LABELS[1]), gbk("2: (空缺)"));
    click(window, id::SAVE);
    EXPECT_EQ(window.text(id::PARTY_LABELS[1]), gbk("2: Mia"));
    EXPECT_EQ(window.label_colour(id::PARTY_LABELS[1]), (ui::Colour{128, 0, 0}));
    click(window, id::OPEN);
    for (int place = 0; place < id::PARTY_PLACES; ++place) {
      SCOPED_TRACE(place);
      EXPECT_EQ(window.text(id::PARTY_LABELS[place]), std::to_string(place + 1) + gbk(": (空缺)"));
      // The colour has to go back to black along with the text; otherwise a vacant place would
      // keep the blue or red of the monster shown before.
      EXPECT_EQ(window.label_colour(id::PARTY_LABELS[place]), (ui::Colour{0, 0, 0}));
    }
  });
}

TEST_F(MainWindowTest, ListButtonsOpenTheItemListEditorAndRecordsTheRecordsEditor) {
  const int list_buttons[] = {4179, 4184, 4191, 4197, 4203, 4209, 4215, 4110, 148, 126, 147, 155};
  // The main window's own run comes first, then one per list button, then the records editor: 14
  // entries for 12 buttons. All list buttons share a template, so this proves how many editors
  // opened and in what order, not which list each one showed.
  std::vector<int> expected_runs = {id::TEMPLATE};
  for (std::size_t i = 0; i < std::size(list_buttons); ++i) {
    shell.queue(ITEM_LIST_EDITOR_TEMPLATE, [](ui::Dialog& editor) { editor.user_close(); });
    expected_runs.push_back(ITEM_LIST_EDITOR_TEMPLATE);
  }
  shell.queue(RECORDS_EDITOR_TEMPLATE, [](ui::Dialog& editor) { editor.user_close(); });
  expected_runs.push_back(RECORDS_EDITOR_TEMPLATE);
  run([&](ui::Dialog& window) {
    for (int button : list_buttons) click(window, button);
    click(window, id::RECORDS);
  });
  EXPECT_EQ(shell.runs(), expected_runs);
}

// The export sees what the window shows: the form is stored, clamped, and shown again before it opens.
TEST_F(MainWindowTest, ParExportCommitsAndShowsTheFormBeforeItOpens) {
  run([&](ui::Dialog& window) {
    type(window, id::TRAINER_ID, "70000");
    // Queued inside the running script because the inner script needs `window`, to look at the
    // form at the moment the export opens.
    shell.queue(PAR_EXPORT_TEMPLATE, [&](ui::Dialog& dialog) {
      EXPECT_EQ(dialog.owner(), &window);
      // Form and image must agree by now. 65535 in the image but 70000 on show would mean the form
      // was stored without being shown again.
      EXPECT_EQ(window.text(id::TRAINER_ID), "65535");
      EXPECT_EQ(read_u16(app.image().general(), TRAINER_ID_OFFSET), 65535);
      dialog.user_close();
    });
    click(window, id::PAR_EXPORT);
  });
  EXPECT_EQ(shell.runs(), (std::vector<int>{id::TEMPLATE, PAR_EXPORT_TEMPLATE}));
}

TEST_F(MainWindowTest, ClosingWithoutSavingReleasesTheImage) {
  const std::string path = write_file("a.sav", image_with_trainer_id(1));
  // Answers the question that closing raises over the typed, unsaved id. No lets the window close
  // without writing, so the file keeps 1.
  shell.queue_answer(ui::ID_NO);
  const int result = run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    type(window, id::TRAINER_ID, "2");
    window.user_close();
    EXPECT_TRUE(window.ended());
  });
  EXPECT_EQ(result, 0);
  // Checked after run() has returned, when closing has released the image; anything a test needs
  // from it must be copied out inside the script.
  EXPECT_FALSE(app.image().present);
  EXPECT_TRUE(app.image().data.empty());
  EXPECT_TRUE(app.image().path.empty());
  EXPECT_EQ(app.main_window(), nullptr);
  EXPECT_EQ(read_u16(read_file("a.sav"), TRAINER_ID_OFFSET), 1);
  // Without the main window the error box has no owner.
  app.show_error(gbk("x"));
  EXPECT_EQ(shell.last_message().owner_template, std::nullopt);
}

}  // namespace
}  // namespace tanager::testkit

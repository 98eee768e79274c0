// The box editor as a person uses it, in the scripted shell: paging through the boxes, names and
// wallpapers that go back only when touched, the 30 rows and their buttons, the whole-box commands,
// and OK, Cancel and the close box over the working copy.
#include "editors/box_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/gbk.h"
#include "base/le.h"
#include "editors/box_editor_ids.h"
#include "editors/monster_editor_ids.h"
#include "editors/monster_place.h"
#include "monster/game_text.h"
#include "monster/monster_fields.h"
#include "monster/monster_files.h"
#include "monster/monster_record.h"
#include "monster/name_tables.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"
#include "tests/testkit/dismiss.h"
#include "tests/testkit/image_builder.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/stored_monsters.h"
#include "tests/testkit/testkit.h"
#include "ui/template.h"

namespace tanager {
namespace {

using namespace box_ids;
using Bytes = std::vector<uint8_t>;
using testkit::stored_monster;

constexpr uint16_t BULBASAUR = 1;   // female below PID byte 31, male above
constexpr uint16_t MAGNEMITE = 81;  // genderless

// Makes an owned copy of a view, which later changes to the image cannot alter and which gtest can
// compare and print.
Bytes bytes(std::span<const uint8_t> span) { return {span.begin(), span.end()}; }

// The form an empty place has in storage. The tests compare cleared and untouched places with it.
Bytes stored_blank() {
  Bytes blank(MONSTER_STORED_SIZE);
  // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in functions
  // that return void.
  EXPECT_EQ(monster_store_blank(blank), 0);
  return blank;
}

// Gives each test a built image with 18 empty boxes, and helpers that write straight to its
// storage without going through the editor. The image outlives a run, so a second run in the same
// test starts from what the first one confirmed.
class BoxEditorTest : public testing::Test {
 protected:
  // Empty places hold the stored blank record, as in the game's saves.
  void SetUp() override {
    shell.set_time_out(std::chrono::milliseconds(500));
    for (uint32_t box = 0; box < BOX_COUNT; ++box) clear_box(whole_box(storage(), box));
  }

  // Does not look at the recorded errors, because some tests expect a message. Those that expect
  // none check it themselves.
  void run(testkit::ScriptedShell::Script script) {
    shell.queue(TEMPLATE, std::move(script));
    run_box_editor({shell, nullptr, image, random, errors});
    shell.expect_no_pending();
  }

  std::span<uint8_t> storage() { return image.storage(); }
  // Writes the record as given, so it must already be in stored form and no longer than a place.
  void put(uint32_t box, uint32_t place, const Bytes& record) {
    std::copy(record.begin(), record.end(), box_place(storage(), box, place).begin());
  }
  // The whole 40-byte field of a name. Only its first 18 bytes hold text: eight two-byte
  // characters and an end mark.
  std::span<uint8_t> name_field(uint32_t box) {
    return storage().subspan(BOX_NAMES + BOX_NAME_STRIDE * box, BOX_NAME_STRIDE);
  }
  // Returns a reference, so tests both set and read the byte through it.
  uint8_t& wallpaper(uint32_t box) { return storage()[BOX_WALLPAPERS + box]; }
  void set_name(uint32_t box, const std::string& gbk_name) {
    // Writes the first 18 bytes and leaves the other 22 alone, which is also what the editor has
    // to do. That makes it fit for building expected images.
    gbk_to_game_text(name_field(box).first(BOX_NAME_SIZE), gbk_name, NAME_FILL);
  }
  // Every storage byte counts up, so a stray write shows; the boxes then hold no monsters to label.
  void pattern_storage() {
    // Byte 0 is 3, byte 1 is 10, byte 36 is 255 and byte 37 wraps to 6. As 7 is odd, the values
    // repeat only after 256 bytes, so shifted data does not match by chance.
    for (std::size_t i = 0; i < storage().size(); ++i) storage()[i] = static_cast<uint8_t>(i * 7 + 3);
  }

  SaveImage image = testkit::ImageBuilder().image();
  testkit::ScriptedShell shell;
  testkit::RecordingErrors errors;
  RandomGenerator random{1};
  testkit::TempDir dir;
};

// Moves the up-down from box `from` to box `to` as the person clicks its arrows.
void page(ui::Dialog& dialog, int from, int to) {
  const int step = to > from ? 1 : -1;
  // One click per box, so the boxes in between are shown and left again: page(dialog, 1, 3) passes
  // through box 2. Equal ends make no click.
  for (int box = from; box != to; box += step) ASSERT_TRUE(dialog.user_move_updown(NUMBER_ARROWS, step));
}

TEST(BoxEditorTemplateTest, HasEveryControlWithItsCaptionAndTheRowsInThreeColumnsOfTen) {
  const ui::DialogTemplate& dialog_template = box_editor_template();
  EXPECT_EQ(dialog_template.number, 5);
  EXPECT_EQ(dialog_template.caption, "精灵箱子编辑");
  const auto controls = ui::template_controls(dialog_template);
  // Finds a control by id and requires the id to be unique, since the editor addresses controls by
  // id alone. A missing one is reported and gives null.
  const auto spec = [&](int id) -> const ui::ControlSpec* {
    const auto found =
        std::find_if(controls.begin(), controls.end(), [&](const ui::ControlSpec* c) { return c->id == id; });
    EXPECT_NE(found, controls.end()) << id;
    EXPECT_EQ(std::count_if(controls.begin(), controls.end(), [&](const ui::ControlSpec* c) { return c->id == id; }), 1)
        << id;
    return found == controls.end() ? nullptr : *found;
  };
  struct Control {
    int id;
    ui::ControlKind kind;
    const char* caption;
    uint32_t styles;
  };
  const Control fixed[] = {
      {1, ui::ControlKind::Button, "确定", 0},
      {2, ui::ControlKind::Button, "取消", 0},
      {198, ui::ControlKind::Label, "箱子编号", 0},
      {5102, ui::ControlKind::Edit, "", ui::STYLE_READ_ONLY | ui::STYLE_DIGITS},
      {8101, ui::ControlKind::UpDown, "", 0},
      {103, ui::ControlKind::Label, "箱子的名字", 0},
      {5104, ui::ControlKind::Edit, "", 0},
      {196, ui::ControlKind::Label, "箱子壁纸", 0},
      {1197, ui::ControlKind::ComboBox, "", 0},
      {195, ui::ControlKind::Group, "精灵", 0},
      {147, ui::ControlKind::Button, "全部输入", 0},
      {148, ui::ControlKind::Button, "全部导入", 0},
      {150, ui::ControlKind::Button, "全部删除", 0},
  };
  // The styles are tested as required bits: a control may have more than those listed here, but
  // none fewer.
  for (const Control& control : fixed) {
    SCOPED_TRACE(control.id);
    const ui::ControlSpec* found = spec(control.id);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->kind, control.kind);
    EXPECT_EQ(found->caption, control.caption);
    EXPECT_EQ(found->styles & control.styles, control.styles);
  }
  // The buddy is the edit in which the up-down shows its position, here the read-only box number.
  EXPECT_EQ(spec(8101)->buddy, 5102);
  EXPECT_EQ(spec(1197)->styles & (ui::STYLE_EDITABLE | ui::STYLE_SORTED), 0u) << "a drop-down list, unsorted";

  // The rows where the numbering skips: place 0's import button, places 25-27.
  struct PinnedRow {
    std::size_t place;
    BoxRow row;
  };
  for (const PinnedRow& pinned : {PinnedRow{0, {105, 4106, 4184, 101}}, PinnedRow{25, {179, 4180, 4181, 139}},
                                  PinnedRow{26, {181, 4183, 4185, 141}}, PinnedRow{27, {186, 4187, 4188, 142}}}) {
    const BoxRow& row = BOX_ROWS[pinned.place];
    // Compared as vectors, so that a failure prints the four ids of both rows.
    EXPECT_EQ((std::vector<int>{row.label, row.export_button, row.import_button, row.edit_button}),
              (std::vector<int>{pinned.row.label, pinned.row.export_button, pinned.row.import_button,
                                pinned.row.edit_button}))
        << pinned.place;
  }

  // In template order, the rows go down the first column (places 0-9), then the second and the third.
  std::vector<int> row_ids;
  for (const ui::ControlSpec* control : controls) {
    // Collecting starts at 105, the label of place 0, and does not stop after the last row. Later
    // controls may follow, so only the front of the list is compared below.
    if (control->id == 105 || !row_ids.empty()) row_ids.push_back(control->id);
  }
  std::vector<int> expected;
  for (const BoxRow& row : BOX_ROWS)
    expected.insert(expected.end(), {row.label, row.export_button, row.import_button, row.edit_button});
  // Must hold before the next line, which forms an iterator 120 elements into row_ids.
  ASSERT_GE(row_ids.size(), expected.size());
  EXPECT_EQ(std::vector<int>(row_ids.begin(), row_ids.begin() + static_cast<std::ptrdiff_t>(expected.size())),
            expected);
  for (const BoxRow& row : BOX_ROWS) {
    EXPECT_EQ(spec(row.label)->kind, ui::ControlKind::Label);
    EXPECT_EQ(spec(row.export_button)->caption, "导出");
    EXPECT_EQ(spec(row.import_button)->caption, "导入");
    EXPECT_EQ(spec(row.edit_button)->caption, "编辑");
  }
  // 13 fixed controls and 4 * 30 in the rows make 133, so a control that none of the checks above
  // knows about is noticed.
  EXPECT_EQ(controls.size(), std::size(fixed) + 4 * BOX_ROWS.size());
}

TEST_F(BoxEditorTest, OpensOnBoxOneWithItsNameWallpaperAndColouredLabels) {
  set_name(0, gbk("ABC"));
  wallpaper(0) = 3;
  // BULBASAUR is female below 31, so the PID byte 0xFF makes Bob male and 0x1E, which is 30, makes
  // Mia female. MAGNEMITE has no gender whatever the byte.
  put(0, 0, stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0xFF, gbk("Bob")));
  put(0, 1, stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0x1E, gbk("Mia")));
  put(0, 29, stored_monster(MONSTER_STORED_SIZE, MAGNEMITE, 0x40, gbk("Zap")));
  run([&](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.position(NUMBER_ARROWS), 1);
    EXPECT_EQ(dialog.text(NUMBER), "1");
    EXPECT_EQ(dialog.text(NAME), "ABC");
    const NameTable& wallpapers = wallpaper_names();
    // Sixteen plain wallpapers and eight special ones. The order must be that of the table,
    // because an entry's position is used to find its value.
    ASSERT_EQ(dialog.entry_count(WALLPAPER), 24);
    for (int entry = 0; entry < 24; ++entry)
      EXPECT_EQ(dialog.entry_text(WALLPAPER, entry), wallpapers[static_cast<std::size_t>(entry)].name);
    EXPECT_EQ(dialog.selected_entry(WALLPAPER), 3);
    EXPECT_EQ(dialog.text(BOX_ROWS[0].label), "1: Bob");
    EXPECT_EQ(dialog.label_colour(BOX_ROWS[0].label), (ui::Colour{0, 0, 128}));
    EXPECT_EQ(dialog.text(BOX_ROWS[1].label), "2: Mia");
    EXPECT_EQ(dialog.label_colour(BOX_ROWS[1].label), (ui::Colour{128, 0, 0}));
    EXPECT_EQ(dialog.text(BOX_ROWS[29].label), "30: Zap");
    EXPECT_EQ(dialog.label_colour(BOX_ROWS[29].label), (ui::Colour{0, 128, 0}));
    // An empty place still has its number and is set to black, so it cannot keep the colour of a
    // monster from another box.
    EXPECT_EQ(dialog.text(BOX_ROWS[2].label), gbk("3: (空缺)"));
    EXPECT_EQ(dialog.label_colour(BOX_ROWS[2].label), (ui::Colour{0, 0, 0}));
    // Has no colour of its own: the colouring is meant for the labels of the 30 rows.
    EXPECT_EQ(dialog.label_colour(NAME_LABEL), std::nullopt);
    dialog.user_click(ui::ID_CANCEL);
  });
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(BoxEditorTest, TheUpDownStoresTheOldBoxAndShowsTheNewOneWithinOneToEighteen) {
  // Names that carry the box number tell which box is on show, apart from what the number edit
  // says.
  for (uint32_t box = 0; box < BOX_COUNT; ++box) set_name(box, "B" + std::to_string(box + 1));
  put(17, 4, stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0xFF, gbk("Last")));
  run([&](ui::Dialog& dialog) {
    // At the limit the click is accepted but the position stays, and the box on show must survive
    // it with its name.
    ASSERT_TRUE(dialog.user_move_updown(NUMBER_ARROWS, -1));
    EXPECT_EQ(dialog.position(NUMBER_ARROWS), 1) << "not below 1";
    EXPECT_EQ(dialog.text(NAME), "B1");
    page(dialog, 1, 18);
    EXPECT_EQ(dialog.text(NUMBER), "18");
    EXPECT_EQ(dialog.text(NAME), "B18");
    EXPECT_EQ(dialog.text(BOX_ROWS[4].label), "5: Last");
    ASSERT_TRUE(dialog.user_move_updown(NUMBER_ARROWS, 1));
    EXPECT_EQ(dialog.position(NUMBER_ARROWS), 18) << "not above 18";
    EXPECT_EQ(dialog.text(NAME), "B18");
    page(dialog, 18, 17);
    EXPECT_EQ(dialog.text(NAME), "B17");
    // Box 17 is empty, so the label left over from box 18 must be replaced and not just kept.
    EXPECT_EQ(dialog.text(BOX_ROWS[4].label), gbk("5: (空缺)"));
    dialog.user_click(ui::ID_CANCEL);
  });
}

// The wallpaper list holds the values of the wallpaper table: the sixteen plain ones and the eight
// special ones (24-31). A value no entry names shows the first entry and stays as it was unless the
// person picks one.
TEST_F(BoxEditorTest, WallpapersShowTheirEntryAndGoBackOnlyWhenPicked) {
  struct Case {
    uint8_t value;
    int shown;
  };
  // Values 0-15 are their own entry and 24-31 stand 8 entries lower, so 27 shows entry 19. The
  // values 16, 23, 32 and 255 lie beside or beyond these ranges and fall back to entry 0.
  const Case cases[] = {{0, 0}, {15, 15}, {24, 16}, {27, 19}, {31, 23}, {16, 0}, {23, 0}, {32, 0}, {255, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.value));
    // Three boxes with the same value cover the box shown on opening, one that is paged through
    // and one where the paging turns round.
    for (uint32_t box = 0; box < 3; ++box) wallpaper(box) = c.value;
    // For a value without an entry this comparison is the real check: storing the entry on show
    // would turn 16 into 0.
    const Bytes before = image.data;
    run([&](ui::Dialog& dialog) {
      EXPECT_EQ(dialog.selected_entry(WALLPAPER), c.shown);
      page(dialog, 1, 3);
      EXPECT_EQ(dialog.selected_entry(WALLPAPER), c.shown);
      page(dialog, 3, 1);
      dialog.user_click(ui::ID_OK);
    });
    EXPECT_EQ(image.data, before) << "browsed and confirmed";

    run([&](ui::Dialog& dialog) {
      ASSERT_TRUE(dialog.user_pick(WALLPAPER, 0));  // box 1: the entry shown, picked
      // Picking counts as a change even when the entry stays the same. With the value 16 entry 0
      // is already on show, and picking it must store 0.
      page(dialog, 1, 2);
      ASSERT_TRUE(dialog.user_pick(WALLPAPER, 20));  // box 2, stored when left
      page(dialog, 2, 3);                            // box 3 untouched, stored by OK
      dialog.user_click(ui::ID_OK);
    });
    EXPECT_EQ(wallpaper(0), 0);
    // Entry 20 is the fifth special wallpaper: 24 + (20 - 16) = 28.
    EXPECT_EQ(wallpaper(1), 28) << wallpaper_names()[20].name;
    EXPECT_EQ(wallpaper(2), c.value);
  }
}

TEST_F(BoxEditorTest, ATypedNameIsStoredAsItsFirstEightCharactersAndTheRestOfTheFieldKept) {
  // The whole field is marked first and the name written over its start. In the other order the
  // mark would wipe out the name.
  std::fill(name_field(0).begin(), name_field(0).end(), 0xAB);
  set_name(0, "OLD");
  Bytes expected_field(BOX_NAME_SIZE, 0);
  gbk_to_game_text(expected_field, "ABCDEFGH", NAME_FILL);
  // Ten characters each, one byte apiece in the first name and two in the second, to show that the
  // limit counts characters and not bytes.
  const std::vector<std::string> names = {"ABCDEFGHIJ", gbk("あいうえおかきくけこ")};
  for (const std::string& name : names) {
    run([&](ui::Dialog& dialog) {
      EXPECT_TRUE(dialog.user_type(NAME, name));
      dialog.user_click(ui::ID_OK);
    });
    const std::span<uint8_t> field = name_field(0);
    EXPECT_EQ(game_text_length(field.first(BOX_NAME_SIZE)), 8u);
    // Eight characters are 8 bytes of GBK for the letters but 16 for the kana.
    EXPECT_EQ(game_text_to_gbk(field.first(BOX_NAME_SIZE)), name.substr(0, name == names[0] ? 8 : 16));
    EXPECT_TRUE(std::all_of(field.begin() + BOX_NAME_SIZE, field.end(), [](uint8_t b) { return b == 0xAB; }))
        << "bytes 18-39 stay as they were";
  }
  // The field still holds the kana of the last run, so this also shows that nothing of an older
  // name remains in the 18 bytes.
  run([&](ui::Dialog& dialog) {
    EXPECT_TRUE(dialog.user_type(NAME, "ABCDEFGH"));
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(bytes(name_field(0).first(BOX_NAME_SIZE)), expected_field);
}

// The name edit takes what the name can hold: eight characters of the game's table.
TEST_F(BoxEditorTest, TheNameTakesOnlyWhatTheGameCanStore) {
  run([&](ui::Dialog& dialog) {
    // Neither character is in the game's table, so nothing is left to insert and the typing is
    // refused.
    EXPECT_FALSE(dialog.user_type(NAME, gbk("小智")));
    // The one character the table lacks is dropped and the rest goes in. Four kana leave room for
    // four digits, so the 5 is cut off.
    EXPECT_TRUE(dialog.user_type(NAME, gbk("ボックス小12345")));
    EXPECT_EQ(dialog.text(NAME), gbk("ボックス1234"));
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(game_text_to_gbk(name_field(0).first(BOX_NAME_SIZE)), gbk("ボックス1234"));
}

// A name with characters the table lacks, or words after its end, is shown as well as the table can;
// paging past it and confirming leaves it exactly as it was, also after a rename of the box before it.
TEST_F(BoxEditorTest, AnUntouchedNameStaysByteForByte) {
  const std::span<uint8_t> field = name_field(1);
  // Fills the 40 bytes with 0x30 to 0x57, so that any byte written back differently can be told
  // from its neighbours.
  for (std::size_t i = 0; i < field.size(); ++i) field[i] = static_cast<uint8_t>(0x30 + i);
  // Two bytes of 0xFF end the name after two characters. The words behind them are not shown, but
  // they must survive.
  field[4] = 0xFF;
  field[5] = 0xFF;
  const Bytes before = image.data;
  run([&](ui::Dialog& dialog) {
    // Renaming box 1 first sets a touched mark that must not carry over to box 2, or box 2's name
    // would be rewritten from its displayed text.
    EXPECT_TRUE(dialog.user_type(NAME, "ONE"));
    page(dialog, 1, 2);
    EXPECT_FALSE(dialog.text(NAME).empty());
    page(dialog, 2, 3);
    page(dialog, 3, 2);
    dialog.user_click(ui::ID_OK);
  });
  const Bytes renamed = image.data;
  // The result is set aside and the original image put back, so that the expected state can be
  // built on it: one rename and no other change.
  image.data = before;
  set_name(0, "ONE");
  EXPECT_EQ(renamed, image.data);
}

TEST_F(BoxEditorTest, ARenameThenAMoveIsDroppedByCancelAndTheCloseBoxAndKeptByOk) {
  // Overwrites the blank records from SetUp as well. The names go in afterwards, on top of the
  // pattern.
  pattern_storage();
  for (uint32_t box = 0; box < BOX_COUNT; ++box) set_name(box, "B" + std::to_string(box + 1));
  const Bytes before = image.data;
  // Ends on box 4, so the new name has already gone into the working copy when the dialog closes.
  // Dropping it must therefore discard the copy, and not merely an edit still on the screen.
  const auto rename_box_three = [&](ui::Dialog& dialog) {
    page(dialog, 1, 3);
    EXPECT_TRUE(dialog.user_type(NAME, "NEW"));
    page(dialog, 3, 4);
    EXPECT_EQ(dialog.text(NAME), "B4");
    page(dialog, 4, 3);
    EXPECT_EQ(dialog.text(NAME), "NEW") << "the copy keeps what was stored";
    page(dialog, 3, 4);
  };
  // Cancel and the close box must act alike. Both start from the same image, since neither may
  // change it.
  for (testkit::Dismissal how : testkit::BOTH_DISMISSALS) {
    run([&](ui::Dialog& dialog) {
      rename_box_three(dialog);
      testkit::dismiss(dialog, how);
    });
    EXPECT_EQ(image.data, before);
  }
  run([&](ui::Dialog& dialog) {
    rename_box_three(dialog);
    dialog.user_click(ui::ID_OK);
  });
  const Bytes renamed = image.data;
  image.data = before;
  set_name(2, "NEW");
  EXPECT_EQ(renamed, image.data) << "box 3's name and nothing else";
}

TEST_F(BoxEditorTest, AnImportShowsAfterPagingAwayAndBackAndIsDroppedByCancel) {
  // A .bin file holds the record in stored form, so these same bytes are expected in the box at
  // the end.
  const Bytes monster = stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0xFF, gbk("New"));
  const auto file = dir / "new.bin";
  ASSERT_EQ(write_whole_file(file, monster), FileError::none);
  const Bytes before = image.data;
  const auto import_into_box_five = [&](ui::Dialog& dialog) {
    page(dialog, 1, 5);
    shell.queue_open({file});
    dialog.user_click(BOX_ROWS[0].import_button);
    EXPECT_EQ(dialog.text(BOX_ROWS[0].label), "1: New");
    // Leaving the box and coming back fills the labels again from the working copy, which shows
    // that the import went there and not just into the label.
    page(dialog, 5, 6);
    EXPECT_EQ(dialog.text(BOX_ROWS[0].label), gbk("1: (空缺)"));
    page(dialog, 6, 5);
    EXPECT_EQ(dialog.text(BOX_ROWS[0].label), "1: New");
  };
  run([&](ui::Dialog& dialog) {
    import_into_box_five(dialog);
    dialog.user_click(ui::ID_CANCEL);
  });
  EXPECT_EQ(image.data, before);
  // The file dialog must belong to the box editor, so that it opens over it.
  EXPECT_EQ(shell.open_requests().back().owner_template, TEMPLATE);
  // The cancelled run left the image alone, so the same steps repeat from the same start and only
  // the closing button differs.
  run([&](ui::Dialog& dialog) {
    import_into_box_five(dialog);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(bytes(box_place(storage(), 4, 0)), monster);
  EXPECT_TRUE(errors.messages.empty());
}

// Each row's buttons mean their own place of the box on show.
TEST_F(BoxEditorTest, EveryRowExportsAndImportsItsOwnPlace) {
  // A different PID and name for each place make the 30 records distinguishable both in the labels
  // and in the bytes.
  for (uint32_t place = 0; place < BOX_SLOTS; ++place)
    put(1, place, stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0x100 + place, "M" + std::to_string(place)));
  run([&](ui::Dialog& dialog) {
    page(dialog, 1, 2);
    // The exports are finished before the first import. Otherwise a place could be exported after
    // it had already received another record.
    for (uint32_t place = 0; place < BOX_SLOTS; ++place) {
      shell.queue_save(dir / ("place" + std::to_string(place) + ".bin"));
      dialog.user_click(BOX_ROWS[place].export_button);
    }
    for (uint32_t place = 0; place < BOX_SLOTS; ++place) {
      // Each place gets the record of the place after it, so a row taking another row's place shows.
      shell.queue_open({dir / ("place" + std::to_string((place + 1) % BOX_SLOTS) + ".bin")});
      dialog.user_click(BOX_ROWS[place].import_button);
      EXPECT_EQ(dialog.text(BOX_ROWS[place].label),
                std::to_string(place + 1) + ": M" + std::to_string((place + 1) % BOX_SLOTS));
    }
    dialog.user_click(ui::ID_OK);
  });
  for (uint32_t place = 0; place < BOX_SLOTS; ++place) {
    SCOPED_TRACE(place);
    // A .bin export is the stored record unchanged, without decoding.
    EXPECT_EQ(read_whole_file(dir / ("place" + std::to_string(place) + ".bin")).bytes,
              stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0x100 + place, "M" + std::to_string(place)));
    EXPECT_EQ(bytes(box_place(storage(), 1, place)),
              stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0x100 + (place + 1) % BOX_SLOTS,
                             "M" + std::to_string((place + 1) % BOX_SLOTS)));
  }
  // Box 2 was on show, so a row that ignored the box number would have written here.
  EXPECT_EQ(bytes(box_place(storage(), 0, 0)), stored_blank()) << "box 1 untouched";
  EXPECT_TRUE(errors.messages.empty());
}

// Each row's edit button opens the monster editor over the box editor on its own 136-byte place; the
// label follows the edit, and only the box editor's OK takes it into the image.
TEST_F(BoxEditorTest, EveryRowEditsItsOwnPlaceAndTheLabelFollows) {
  namespace monster = monster_editor_ids;
  for (uint32_t place = 0; place < BOX_SLOTS; ++place)
    put(2, place, stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0x100 + place, "M" + std::to_string(place)));
  const Bytes before = image.data;
  const auto edit_every_place = [&](ui::Dialog& dialog) {
    page(dialog, 1, 3);
    for (uint32_t place = 0; place < BOX_SLOTS; ++place) {
      // Each edit needs its own queued script, which runs inside the click below. When the click
      // returns, the monster editor has closed and the label can be checked.
      shell.queue(monster::TEMPLATE, [&, place](ui::Dialog& editor) {
        EXPECT_EQ(editor.owner(), &dialog);
        EXPECT_EQ(editor.text(monster::NICKNAME), "M" + std::to_string(place));
        EXPECT_FALSE(editor.enabled(monster::STATUS)) << "a box place has no party tail";
        EXPECT_TRUE(editor.user_type(monster::NICKNAME, "E" + std::to_string(place)));
        editor.user_click(ui::ID_OK);
      });
      dialog.user_click(BOX_ROWS[place].edit_button);
      EXPECT_EQ(dialog.text(BOX_ROWS[place].label), std::to_string(place + 1) + ": E" + std::to_string(place));
    }
  };
  // Cancelling the box editor must also undo the 30 edits that were each confirmed with OK in the
  // monster editor, because those went into the working copy.
  run([&](ui::Dialog& dialog) {
    edit_every_place(dialog);
    dialog.user_click(ui::ID_CANCEL);
  });
  EXPECT_EQ(image.data, before);
  run([&](ui::Dialog& dialog) {
    edit_every_place(dialog);
    dialog.user_click(ui::ID_OK);
  });
  for (uint32_t place = 0; place < BOX_SLOTS; ++place) {
    SCOPED_TRACE(place);
    Bytes plain(MONSTER_STORED_SIZE);
    // Places hold encoded records, so the fields can be read only after decoding.
    ASSERT_EQ(monster_crypt(plain, box_place(storage(), 2, place), MONSTER_DECODE), 0);
    // The PID shows that each place still has its own monster and that the edit changed the
    // nickname in it.
    EXPECT_EQ(read_u32(plain, FIELD_PID), 0x100 + place);
    EXPECT_EQ(game_text_to_gbk(std::span<const uint8_t>(plain).subspan(FIELD_NICKNAME, NICKNAME_SIZE)),
              "E" + std::to_string(place));
    // The nickname is covered by the checksum, so the editor has to compute it again after the
    // change.
    EXPECT_EQ(read_u16(plain, FIELD_CHECKSUM), monster_checksum(plain));
  }
  // Two runs of the box editor with 30 monster editors in each make 62.
  EXPECT_EQ(shell.runs().size(), 2 + 2 * BOX_SLOTS);
  EXPECT_TRUE(errors.messages.empty());
}

// The label is refreshed however the monster editor closed; a cancelled edit changes nothing.
TEST_F(BoxEditorTest, ACancelledEditLeavesThePlaceAndStillRelabelsIt) {
  put(0, 9, stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0xFF, gbk("Ten")));
  const Bytes before = image.data;
  for (testkit::Dismissal how : testkit::BOTH_DISMISSALS) {
    run([&](ui::Dialog& dialog) {
      // A planted text makes the refresh visible. The label would otherwise already read "10: Ten"
      // and prove nothing.
      dialog.set_text(BOX_ROWS[9].label, "stale");
      shell.queue(monster_editor_ids::TEMPLATE, [&](ui::Dialog& editor) {
        EXPECT_TRUE(editor.user_type(monster_editor_ids::NICKNAME, "Gone"));
        testkit::dismiss(editor, how);
      });
      dialog.user_click(BOX_ROWS[9].edit_button);
      EXPECT_EQ(dialog.text(BOX_ROWS[9].label), "10: Ten");
      // OK and not Cancel, so that a change which slipped into the working copy would reach the
      // image and fail the comparison.
      dialog.user_click(ui::ID_OK);
    });
    EXPECT_EQ(image.data, before);
  }
}

TEST_F(BoxEditorTest, AFailedImportShowsItsMessageAndStillRelabelsThePlace) {
  const auto short_file = dir / "short.bin";
  // 100 bytes are too few for a stored record of 136, so the import has to fail.
  ASSERT_EQ(write_whole_file(short_file, Bytes(100, 1)), FileError::none);
  put(0, 7, stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0xFF, gbk("Kept")));
  const Bytes before = image.data;
  run([&](ui::Dialog& dialog) {
    // Planted for the same purpose as in the cancelled edit: it shows that the label is set again
    // although the import failed.
    dialog.set_text(BOX_ROWS[7].label, "stale");
    shell.queue_open({short_file});
    dialog.user_click(BOX_ROWS[7].import_button);
    EXPECT_EQ(dialog.text(BOX_ROWS[7].label), "8: Kept");
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(image.data, before);
  ASSERT_EQ(errors.messages.size(), 1u);
  // Messages are recorded in GBK and converted here, because the literals in this file are UTF-8.
  // The blanks are part of the text.
  EXPECT_EQ(gbk_to_utf8(errors.messages[0]), "无法读取文件                    .");
}

TEST_F(BoxEditorTest, WholeBoxExportAndImportWorkOnTheBoxOnShow) {
  for (uint32_t place = 0; place < BOX_SLOTS; ++place)
    put(2, place, stored_monster(MONSTER_STORED_SIZE, MAGNEMITE, 0x200 + place, "Z" + std::to_string(place)));
  // Sits in the last place of the box that receives the import, to show that importing a few files
  // does not clear the other places.
  put(3, 29, stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0xFF, gbk("Stays")));
  run([&](ui::Dialog& dialog) {
    page(dialog, 1, 3);
    // The chosen name is a stem: box.bin leads to box_01.bin up to box_30.bin.
    shell.queue_save(dir / "box.bin");
    dialog.user_click(EXPORT_BOX);
    page(dialog, 3, 4);
    std::vector<std::filesystem::path> files;
    // Five files for 30 places: they fill places 0 to 4 in the order given, and the import ends
    // there.
    for (unsigned n = 1; n <= 5; ++n) files.push_back(dir / ("box_0" + std::to_string(n) + ".bin"));
    shell.queue_open(files);
    dialog.user_click(IMPORT_BOX);
    EXPECT_EQ(dialog.text(BOX_ROWS[4].label), "5: Z4");
    // The first place after the imported ones is still empty, and below the record in place 29 is
    // still there.
    EXPECT_EQ(dialog.text(BOX_ROWS[5].label), gbk("6: (空缺)"));
    EXPECT_EQ(dialog.text(BOX_ROWS[29].label), "30: Stays");
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_FALSE(std::filesystem::exists(dir / "box.bin"));
  for (uint32_t place = 0; place < BOX_SLOTS; ++place) {
    char name[16];
    std::snprintf(name, sizeof name, "box_%02u.bin", place + 1);
    EXPECT_EQ(read_whole_file(dir / name).bytes, bytes(box_place(storage(), 2, place))) << name;
  }
  for (uint32_t place = 0; place < 5; ++place)
    EXPECT_EQ(bytes(box_place(storage(), 3, place)), bytes(box_place(storage(), 2, place)));
  EXPECT_EQ(bytes(box_place(storage(), 3, 5)), stored_blank());
  // No overwrite question for the picked name, as no file of that name is written.
  EXPECT_EQ(shell.save_requests().back().options.overwrite_prompt, false);
  EXPECT_EQ(shell.open_requests().back().options.multiple, true);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(BoxEditorTest, ClearingTheBoxAsksFirstAndOnYesEmptiesEveryPlace) {
  // Box 7 gets the same monsters as box 6, so clearing the neighbour too would show at the end.
  for (uint32_t place = 0; place < BOX_SLOTS; ++place)
    for (uint32_t box : {5u, 6u}) put(box, place, stored_monster(MONSTER_STORED_SIZE, BULBASAUR, 0x300 + place, "C"));
  const Bytes before = image.data;
  const Bytes box_seven = bytes(whole_box(storage(), 6));
  run([&](ui::Dialog& dialog) {
    page(dialog, 1, 6);
    // The answer is queued first, because the question appears during the click and the click
    // waits for it.
    shell.queue_answer(ui::ID_NO);
    dialog.user_click(CLEAR_BOX);
    EXPECT_EQ(dialog.text(BOX_ROWS[0].label), "1: C");
    // Confirmed after the No, so the image comparison covers the working copy as well and not just
    // the label.
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(image.data, before);
  ASSERT_EQ(shell.messages().size(), 1u);
  const testkit::ShownMessage question = shell.last_message();
  EXPECT_EQ(gbk_to_utf8(question.text), "是否消去这个号码箱的所有口袋怪兽?                      ");
  EXPECT_EQ(gbk_to_utf8(question.caption), "确认");
  EXPECT_EQ(question.kind, ui::MessageKind::Question);
  EXPECT_EQ(question.owner_template, TEMPLATE);

  run([&](ui::Dialog& dialog) {
    page(dialog, 1, 6);
    shell.queue_answer(ui::ID_YES);
    dialog.user_click(CLEAR_BOX);
    for (uint32_t place = 0; place < BOX_SLOTS; ++place) {
      // The labels and their colours must follow at once, without paging away and back.
      EXPECT_EQ(dialog.text(BOX_ROWS[place].label), std::to_string(place + 1) + gbk(": (空缺)"));
      EXPECT_EQ(dialog.label_colour(BOX_ROWS[place].label), (ui::Colour{0, 0, 0}));
    }
    dialog.user_click(ui::ID_OK);
  });
  // A cleared place must hold the stored blank record, the same form SetUp gives to empty places.
  for (uint32_t place = 0; place < BOX_SLOTS; ++place) EXPECT_EQ(bytes(box_place(storage(), 5, place)), stored_blank());
  EXPECT_EQ(bytes(whole_box(storage(), 6)), box_seven);
}

TEST_F(BoxEditorTest, WithoutASaveTheEditorOpensEmptyAndDoesNothing) {
  // Leaves an image without a save. The editor must still open and close, with nothing behind its
  // controls.
  image_release(image);
  run([&](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.text(NUMBER), "1");  // the up-down's buddy follows its position
    EXPECT_EQ(dialog.text(NAME), "");
    EXPECT_EQ(dialog.entry_count(WALLPAPER), 24);
    EXPECT_EQ(dialog.selected_entry(WALLPAPER), 0);
    // The label has no text at all, not even the number and the empty mark, because there is no
    // place to describe.
    EXPECT_EQ(dialog.text(BOX_ROWS[0].label), "");
    page(dialog, 1, 3);
    dialog.user_type(NAME, "X");
    // Clicks the 90 row buttons with no file, answer or second script queued: each must return
    // without opening anything.
    for (const BoxRow& row : BOX_ROWS) {
      dialog.user_click(row.export_button);
      dialog.user_click(row.import_button);
      dialog.user_click(row.edit_button);
    }
    for (int button : {EXPORT_BOX, IMPORT_BOX, CLEAR_BOX}) dialog.user_click(button);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_FALSE(image.present);
  // No message, file dialog or second editor may have appeared. The list of runs holds the box
  // editor alone, so the edit buttons opened nothing.
  EXPECT_TRUE(shell.messages().empty());
  EXPECT_TRUE(shell.open_requests().empty());
  EXPECT_TRUE(shell.save_requests().empty());
  EXPECT_EQ(shell.runs(), std::vector<int>{TEMPLATE});
}

}  // namespace
}  // namespace tanager

// The trainer form of the main window: what it shows of the image, what it stores on a save (clamped,
// converted, with the chosen pockets filled), and the link battle appearance chooser.
#include <algorithm>
#include <filesystem>

#include "app/main_window_ids.h"
#include "base/file_io.h"
#include "base/gbk.h"
#include "base/le.h"
#include "editors/item_pocket.h"
#include "monster/game_text.h"
#include "save/game_date.h"
#include "tests/app/main_window_session.h"

namespace tanager::testkit {
namespace {

namespace id = main_ids;

// These offsets count from the start of a general block. The tests also use them as plain file
// offsets, which works because the general block of the first half starts at byte 0 of the file.
constexpr uint32_t START_TIME_OFFSET = 0x34;
constexpr uint32_t TRAINER_NAME_OFFSET = 0x68;
constexpr uint32_t TRAINER_ID_OFFSET = 0x78;
constexpr uint32_t MONEY_OFFSET = 0x7C;
constexpr uint32_t APPEARANCE_OFFSET = 0x83;
constexpr uint32_t PARTY_COUNT_OFFSET = 0x9C;
constexpr uint32_t PARTY_OFFSET = 0xA0;
// Six records of 236 bytes make 1416, so the party runs from 0xA0 up to, but not including, 0x628.
constexpr uint32_t PARTY_LENGTH = 6 * 236;
constexpr uint32_t RIVAL_NAME_OFFSET = 0x27E8;

// What a field of the general block holds after a save: the little-endian number of its width.
uint32_t stored(const std::vector<uint8_t>& file, uint32_t offset, int width, uint32_t base = 0) {
  switch (width) {
    case 1: return read_u8(file, base + offset);
    case 2: return read_u16(file, base + offset);
    // Any width other than 1 or 2 reads four bytes, so a table row must give 1, 2 or 4 to be
    // checked as it says.
    default: return read_u32(file, base + offset);
  }
}

// Encodes a GBK name as game text, padded with the fill, and puts it into the first half byte by
// byte. The rival's name goes through the same buffer, so both name fields must have the same
// size; FORM_FIELDS gives 16 bytes for each.
ImageBuilder& with_name(ImageBuilder& image, uint32_t offset, const std::string& gbk_name) {
  std::vector<uint8_t> field(TRAINER_NAME_SIZE);
  gbk_to_game_text(field, gbk_name, NAME_FILL);
  for (uint32_t i = 0; i < field.size(); ++i) image.general_u8(Half::first, offset + i, field[i]);
  return image;
}

// The session of the main window plus one round trip through a file. Tests that check stored bytes
// go through save_after; tests that look at the window or at the image in memory call run
// themselves.
class TrainerFormTest : public MainWindowSession {
 protected:
  // Loads the image from a file, lets the script edit the form, saves to the same file and returns it.
  std::vector<uint8_t> save_after(const ImageBuilder& image, const std::function<void(ui::Dialog&)>& edit) {
    // Every call writes the given image again under the same name, so a test may call this in a
    // loop without the edits of one case reaching the next.
    const std::string path = write_file("form.sav", image);
    run([&](ui::Dialog& window) {
      // Loading fills the form from the image, so the edits must come after it and before the
      // save.
      window.user_drop_files({path});
      edit(window);
      click(window, id::SAVE);
    });
    // The result is read back from disk, not taken from the image in memory, so the tests see what
    // the save really wrote.
    return read_file("form.sav");
  }
};

TEST_F(TrainerFormTest, ShowsEveryFieldOfTheImage) {
  ImageBuilder image;
  // The start time counts seconds from 2000-01-01. 5184000 is 60 days, the 31 of January and the
  // 29 of February 2000, so the date is March 1, and the rest adds 13:14:15. The 1 at 0x80 selects
  // female, 0x1642 holds the Pokédex flag and 0x1643 the national one.
  image.general_u16(Half::first, 0x78, 7251)
      .general_u16(Half::first, 0x7A, 50902)
      .general_u32(Half::first, 0x7C, 556559)
      .general_u8(Half::first, 0x80, 1)
      .general_u8(Half::first, 0x83, 14)
      .general_u16(Half::first, 0x8A, 74)
      .general_u8(Half::first, 0x8C, 5)
      .general_u8(Half::first, 0x8D, 59)
      .general_u8(Half::first, 0x9C, 3)
      .general_u16(Half::first, 0x1280, 339)
      .general_u8(Half::first, 0x1642, 1)
      .general_u8(Half::first, 0x1643, 0)
      .general_u16(Half::first, 0x287E, 100)
      .general_u16(Half::first, 0x2882, 200)
      .general_u16(Half::first, 0x2886, 3)
      .general_u8(Half::first, 0x8073, 250)
      .general_u32(Half::first, START_TIME_OFFSET, 5184000 + 3600 * 13 + 60 * 14 + 15);
  with_name(image, TRAINER_NAME_OFFSET, gbk("RoC"));
  with_name(image, RIVAL_NAME_OFFSET, gbk("Andrew"));
  const std::string path = write_file("a.sav", image);
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    // Numbers are expected without leading zeros: the month shows as 3 and the minutes as 5.
    const struct {
      int edit;
      std::string text;
    } shown[] = {
        {id::TRAINER_ID, "7251"}, {id::SECRET_ID, "50902"},  {id::MONEY, "556559"},      {id::APPEARANCE_EDIT, "14"},
        {id::PLAY_HOURS, "74"},   {id::PLAY_MINUTES, "5"},   {id::PLAY_SECONDS, "59"},   {id::PARTY_COUNT, "3"},
        {id::MAP, "339"},         {id::X, "100"},            {id::Y, "200"},             {id::Z, "3"},
        {id::REPEL_STEPS, "250"}, {id::START_YEAR, "2000"},  {id::START_MONTH, "3"},     {id::START_DAY, "1"},
        {id::START_HOUR, "13"},   {id::START_MINUTE, "14"},  {id::START_SECOND, "15"},   {id::TRAINER_NAME, "RoC"},
        {id::RIVAL_NAME, "Andrew"},
    };
    for (const auto& field : shown) EXPECT_EQ(window.text(field.edit), field.text) << "edit " << field.edit;
    // 14 is one of the numbers the list knows, so its row is selected beside the number in the
    // edit.
    EXPECT_EQ(window.selected_text(id::APPEARANCE_COMBO), gbk("大师级训练家(女)"));
    EXPECT_TRUE(window.checked(id::FEMALE));
    EXPECT_FALSE(window.checked(id::MALE));
    EXPECT_TRUE(window.checked(id::POKEDEX));
    EXPECT_FALSE(window.checked(id::NATIONAL_POKEDEX));
    // No value of the image reaches the score edit on a load, and FORM_FIELDS has no entry for it.
    EXPECT_TRUE(window.text(id::SCORE).empty());
  });
}

TEST_F(TrainerFormTest, StoresTypedNumbersClampedToTheirFields) {
  // Two limits act one after the other. The typing limit cuts the text first: 1234567 becomes
  // 123456 in the six-digit money edit, and 1000 hours become 100. What is left is then clamped on
  // the save: 60 minutes give 59, a party count of 9 gives 6, and 70000 in a 16-bit field gives
  // 65535.
  const struct {
    int edit;
    std::string typed;
    uint32_t offset;
    int width;
    uint32_t stored;
  } cases[] = {
      {id::TRAINER_ID, "70000", 0x78, 2, 65535},   {id::SECRET_ID, "65535", 0x7A, 2, 65535},
      {id::MONEY, "", 0x7C, 4, 0},                 {id::MONEY, "1234567", 0x7C, 4, 123456},
      {id::APPEARANCE_EDIT, "300", 0x83, 1, 255},  {id::PLAY_HOURS, "1000", 0x8A, 2, 100},
      {id::PLAY_HOURS, "999", 0x8A, 2, 999},       {id::PLAY_MINUTES, "60", 0x8C, 1, 59},
      {id::PLAY_SECONDS, "99", 0x8D, 1, 59},       {id::PARTY_COUNT, "9", 0x9C, 1, 6},
      {id::MAP, "70000", 0x1280, 2, 65535},        {id::X, "65536", 0x287E, 2, 65535},
      {id::Y, "12", 0x2882, 2, 12},                {id::Z, "99999", 0x2886, 2, 65535},
      {id::REPEL_STEPS, "999", 0x8073, 1, 255},
  };
  ImageBuilder image;
  // The money starts at 500, so the case with the empty edit shows that empty stores 0 and does
  // not just keep the old value.
  image.general_u32(Half::first, MONEY_OFFSET, 500);
  for (const auto& field : cases) {
    SCOPED_TRACE(field.edit);
    // One control is edited per save, so hours and money can appear twice in the table with
    // different results.
    const auto file = save_after(image, [&](ui::Dialog& window) { type(window, field.edit, field.typed); });
    EXPECT_EQ(stored(file, field.offset, field.width), field.stored);
  }
}

TEST_F(TrainerFormTest, EveryEditTakesTheTypingLimitOfItsField) {
  // The limit of 10 on the names is not what fits them to their fields: eight letters pass it, yet
  // only seven are kept, as NamesTakeOnlyWhatTheGameCanStoreAndSaveItAsShown checks. Of the bare
  // ids at the end, 5194 is the quantity of the TM pocket, where three digits allow up to 999.
  const struct {
    int edit;
    int limit;
  } limits[] = {
      {id::TRAINER_ID, 5},    {id::SECRET_ID, 5},    {id::APPEARANCE_EDIT, 3}, {id::MONEY, 6},
      {id::TRAINER_NAME, 10}, {id::RIVAL_NAME, 10},  {id::SCORE, 9},           {id::PLAY_HOURS, 3},
      {id::PLAY_MINUTES, 2},  {id::PLAY_SECONDS, 2}, {id::START_YEAR, 4},      {id::START_MONTH, 2},
      {id::START_DAY, 2},     {id::START_HOUR, 2},   {id::START_MINUTE, 2},    {id::START_SECOND, 2},
      {id::MAP, 5},           {id::X, 5},            {id::Y, 5},               {id::Z, 5},
      {id::REPEL_STEPS, 3},   {id::PARTY_COUNT, 1},  {5176, 3}, {5182, 3}, {5188, 3}, {5194, 3},
      {5200, 3},              {5206, 3},             {5212, 3}, {5107, 3},
  };
  run([&](ui::Dialog& window) {
    for (const auto& edit : limits) EXPECT_EQ(window.limit(edit.edit), edit.limit) << "edit " << edit.edit;
  });
}

// Every byte a commit may write: the fields of the form, as general block offsets and widths.
struct FormField {
  uint32_t offset;
  uint32_t width;
};
// This holds for a form nobody has edited. The second copies of the position at 0x1288 and 0x128C
// and the flag byte at 0x85 are not listed, because they are written only after the person changed
// the matching control. A field that a plain commit starts to write needs an entry here, or the
// next test fails.
constexpr FormField FORM_FIELDS[] = {
    {0x34, 4},   {0x68, 16},  {0x78, 2},   {0x7A, 2},   {0x7C, 4},   {0x80, 1},   {0x83, 1},
    {0x8A, 2},   {0x8C, 1},   {0x8D, 1},   {0x9C, 1},   {0x1280, 2}, {0x1642, 1}, {0x1643, 1},
    {0x27E8, 16}, {0x287E, 2}, {0x2882, 2}, {0x2886, 2}, {0x8073, 1},
};

// The end of a field is exclusive: {0x68, 16} covers 0x68 to 0x77, and 0x78 already belongs to the
// next entry.
bool written_by_the_form(uint32_t general_offset) {
  return std::any_of(std::begin(FORM_FIELDS), std::end(FORM_FIELDS), [&](const FormField& field) {
    return general_offset >= field.offset && general_offset < field.offset + field.width;
  });
}

TEST_F(TrainerFormTest, ACommitWritesNothingOutsideTheFieldsOfTheForm) {
  // Every byte differs from its neighbours, and most fields hold values the commit must clamp.
  ImageBuilder image;
  image.pattern_from(0);
  const std::string path = write_file("a.sav", image);
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    // The export opens a dialog of its own, so its closing has to be arranged before the click.
    // The export commits the form to the image in memory, which lets the test compare the image
    // without a save in between.
    close_par_export_when_opened();
    click(window, id::PAR_EXPORT);
    const SaveImage& committed = app.image();
    // Proves that the commit took place. Without it, the loop below would also pass if the click
    // had written nothing at all.
    EXPECT_EQ(read_u32(committed.general(), MONEY_OFFSET), 999999u) << "the form was committed";
    for (uint32_t offset = 0; offset < committed.size; ++offset) {
      // The offset is compared with the base before the subtraction, because the unsigned
      // difference would wrap around for bytes in front of the general block.
      const bool in_general = offset >= committed.generalBase && offset - committed.generalBase < GENERAL_BLOCK_LENGTH;
      if (in_general && written_by_the_form(offset - committed.generalBase)) continue;
      // Stops at the first difference, since a shifted write could otherwise report many thousands
      // of bytes.
      ASSERT_EQ(committed.data[offset], image.bytes()[offset]) << "file offset 0x" << std::hex << offset;
    }
  });
}

TEST_F(TrainerFormTest, AValueWiderThanItsFieldIsShownAsItIsAndStoredClamped) {
  ImageBuilder image;
  // Both values are above what the form may store: money ends at 999999 and the party count at 6.
  image.general_u32(Half::first, MONEY_OFFSET, 1234567).general_u8(Half::first, PARTY_COUNT_OFFSET, 9);
  // The pattern starts behind the money and the party count, so it leaves both as set above, and
  // it gives the party bytes content that a stray write would change.
  image.pattern_from(PARTY_OFFSET, 7);
  std::string money_shown;
  // The script types nothing, so any change comes from the save alone. All seven digits are shown
  // although the edit takes six, because the typing limit does not bind text set by the program.
  const auto file = save_after(image, [&](ui::Dialog& window) { money_shown = window.text(id::MONEY); });
  EXPECT_EQ(money_shown, "1234567");
  EXPECT_EQ(read_u32(file, MONEY_OFFSET), 999999u);
  EXPECT_EQ(read_u8(file, PARTY_COUNT_OFFSET), 6);
  // The party records are not the form's: a party count of 6 leaves them as they were.
  EXPECT_TRUE(std::equal(file.begin() + PARTY_OFFSET, file.begin() + PARTY_OFFSET + PARTY_LENGTH,
                         image.bytes().begin() + PARTY_OFFSET));
}

TEST_F(TrainerFormTest, ShowsTheStoredValuesAfterASaveAndKeepsThePocketChoice) {
  const std::string path = write_file("a.sav", ImageBuilder());
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    type(window, id::TRAINER_ID, "70000");
    type(window, id::START_MONTH, "13");
    // 6193 sets the TM pocket to all and 6196 sets it to keep. The choice is not part of the
    // image, so showing the form again after the save must not reset it.
    click(window, 6193);
    click(window, id::SAVE);
    EXPECT_EQ(window.text(id::TRAINER_ID), "65535");
    EXPECT_EQ(window.text(id::START_MONTH), "12");
    EXPECT_TRUE(window.checked(6193));
    EXPECT_FALSE(window.checked(6196));
  });
}

TEST_F(TrainerFormTest, StoresTheStartDateClampedToTheGamesRange) {
  // Each part is clamped by itself, then the seconds since 2000-01-01 are counted. 1999, 0, 0, 30,
  // 75, 99 becomes 2000-01-01 23:59:59, which is 86399. The year 2000 has 366 days, so 2001 starts
  // at 366 * 86400 = 31622400. The last day of 2099 is day 36524 when the first day is 0. Empty
  // edits give the start of the range.
  const struct {
    const char* typed[6];  // year, month, day, hour, minute, second
    uint32_t seconds;
  } cases[] = {
      {{"2000", "1", "1", "0", "0", "0"}, 0},
      {{"2000", "3", "1", "0", "0", "0"}, 5184000},
      {{"2001", "1", "1", "0", "0", "0"}, 31622400},
      {{"1999", "0", "0", "30", "75", "99"}, 86399},
      {{"2150", "13", "40", "0", "0", "0"}, 36524u * 86400},  // 2099-12-31
      {{"", "", "", "", "", ""}, 0},
  };
  // The order must match the order of the typed texts, since the loop pairs them by index.
  const int edits[] = {id::START_YEAR, id::START_MONTH, id::START_DAY, id::START_HOUR, id::START_MINUTE, id::START_SECOND};
  for (const auto& date : cases) {
    SCOPED_TRACE(date.seconds);
    const auto file = save_after(ImageBuilder(), [&](ui::Dialog& window) {
      for (int i = 0; i < 6; ++i) type(window, edits[i], date.typed[i]);
    });
    EXPECT_EQ(read_u32(file, START_TIME_OFFSET), date.seconds);
  }
}

TEST_F(TrainerFormTest, AStartTimeBeyond2099IsStoredAs2099) {
  // A 256 KB image, so the mark of a blank half plays no part in the choice of the half.
  ImageBuilder image(HALF_LENGTH);
  // The largest 32-bit count falls in early February 2136. That day also exists in 2099, so
  // clamping the year can leave the month, the day and the time as they were.
  image.general_u32(Half::first, START_TIME_OFFSET, 0xFFFFFFFF);
  std::string year_shown;
  const auto file = save_after(image, [&](ui::Dialog& window) { year_shown = window.text(id::START_YEAR); });
  const GameDate shown = seconds_to_date(0xFFFFFFFF);
  EXPECT_EQ(year_shown, std::to_string(shown.year));
  // Guards the premise: if the date were not beyond 2099, the checks below would say nothing about
  // clamping.
  EXPECT_GT(shown.year, 2099u);
  const GameDate saved = seconds_to_date(read_u32(file, START_TIME_OFFSET));
  EXPECT_EQ(saved.year, 2099u);
  EXPECT_EQ(saved.month, shown.month);
  EXPECT_EQ(saved.day, shown.day);
  EXPECT_EQ(saved.hour, shown.hour);
  EXPECT_EQ(saved.minute, shown.minute);
  EXPECT_EQ(saved.second, shown.second);
}

TEST_F(TrainerFormTest, StoresNamesGenderAndPokedex) {
  const auto file = save_after(ImageBuilder(), [&](ui::Dialog& window) {
    type(window, id::TRAINER_NAME, gbk("Lucas"));
    type(window, id::RIVAL_NAME, gbk("Barry"));
    click(window, id::FEMALE);
    // Both Pokédex flags are 0 in the blank image, so one click each turns them on.
    click(window, id::POKEDEX);
    click(window, id::NATIONAL_POKEDEX);
  });
  EXPECT_EQ(game_text_to_gbk(std::span(file).subspan(TRAINER_NAME_OFFSET, TRAINER_NAME_SIZE)), gbk("Lucas"));
  EXPECT_EQ(game_text_to_gbk(std::span(file).subspan(RIVAL_NAME_OFFSET, RIVAL_NAME_SIZE)), gbk("Barry"));
  EXPECT_EQ(read_u8(file, 0x80), 1);
  EXPECT_EQ(read_u8(file, 0x1642), 1);
  EXPECT_EQ(read_u8(file, 0x1643), 1);
}

// A name holding codes the edit cannot give back (an unknown code, bytes after its end that are not
// the fill) keeps its bytes until the person changes it.
TEST_F(TrainerFormTest, NamesAreWrittenOnlyWhenThePersonChangedThem) {
  // Eight codes of two bytes fill the 16-byte field exactly. Four stand before the end mark
  // 0xFFFF, and the three after it are lost once the name is decoded to text.
  constexpr uint16_t name[] = {0x012B, 0x0001, 0x0112, 0x0113, 0xFFFF, 0x4242, 0x4343, 0x4444};
  ImageBuilder image;
  for (uint32_t i = 0; i < std::size(name); ++i) {
    image.general_u16(Half::first, TRAINER_NAME_OFFSET + 2 * i, name[i]);
    image.general_u16(Half::first, RIVAL_NAME_OFFSET + 2 * i, name[i]);
  }
  const auto field = [](const std::vector<uint8_t>& bytes, uint32_t offset) {
    return std::vector<uint8_t>(bytes.begin() + offset, bytes.begin() + offset + TRAINER_NAME_SIZE);
  };
  // A save with an empty script still commits the form, so this shows that the commit passes over
  // names nobody touched.
  const auto untouched = save_after(image, [](ui::Dialog&) {});
  EXPECT_EQ(field(untouched, TRAINER_NAME_OFFSET), field(image.bytes(), TRAINER_NAME_OFFSET));
  EXPECT_EQ(field(untouched, RIVAL_NAME_OFFSET), field(image.bytes(), RIVAL_NAME_OFFSET));

  // Typing the text the edit already shows is a change all the same.
  const auto edited = save_after(image, [](ui::Dialog& window) {
    type(window, id::RIVAL_NAME, window.text(id::RIVAL_NAME));
  });
  // The mark belongs to each name separately: retyping the rival's name must not cause the
  // trainer's to be rewritten.
  EXPECT_EQ(field(edited, TRAINER_NAME_OFFSET), field(image.bytes(), TRAINER_NAME_OFFSET));
  std::vector<uint8_t> retyped(RIVAL_NAME_SIZE);
  // The expected bytes come from decoding the field and encoding it again, the same way the name
  // takes through the edit.
  gbk_to_game_text(retyped, game_text_to_gbk(field(image.bytes(), RIVAL_NAME_OFFSET)), NAME_FILL);
  EXPECT_EQ(field(edited, RIVAL_NAME_OFFSET), retyped);
  // Makes sure that this trip really changes the bytes. If it did not, the check above could not
  // tell a rewritten name from one left alone.
  EXPECT_NE(retyped, field(image.bytes(), RIVAL_NAME_OFFSET));
}

// What a Japanese input method types: the long vowel mark ー and the full-width space are the game's own
// characters, not ？.
TEST_F(TrainerFormTest, TypedJapaneseNamesKeepTheLongVowelAndTheFullWidthSpace) {
  const auto file = save_after(ImageBuilder(), [](ui::Dialog& window) {
    type(window, id::TRAINER_NAME, gbk("リザードン"));
    type(window, id::RIVAL_NAME, gbk("ジュン　Ｊ"));
  });
  // The long vowel mark is the third character, so with two bytes per code it stands 4 bytes into
  // the field.
  EXPECT_EQ(read_u16(file, TRAINER_NAME_OFFSET + 4), 0x00F1);
  EXPECT_EQ(game_text_to_gbk(std::span(file).subspan(TRAINER_NAME_OFFSET, TRAINER_NAME_SIZE)), gbk("リザードン"));
  // The full-width space is the fourth character, 6 bytes into the field.
  EXPECT_EQ(read_u16(file, RIVAL_NAME_OFFSET + 6), 0x0001);
  EXPECT_EQ(game_text_to_gbk(std::span(file).subspan(RIVAL_NAME_OFFSET, RIVAL_NAME_SIZE)), gbk("ジュン　Ｊ"));
}

// A name typed before a save is written by it; the save shows the form again, so the next save of an
// untouched form writes nothing more.
TEST_F(TrainerFormTest, ANameTypedIsWrittenOnceAndTheMarkEndsWithTheShow) {
  const std::string path = write_file("a.sav", ImageBuilder());
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    type(window, id::TRAINER_NAME, gbk("Lucas"));
    click(window, id::SAVE);
    // Read while the window is still open, right after the save, because a mark that outlived it
    // would count the name as changed again.
    EXPECT_FALSE(window.touched(id::TRAINER_NAME));
  });
  const std::vector<uint8_t> file = read_file("a.sav");
  EXPECT_EQ(game_text_to_gbk(std::span(file).subspan(TRAINER_NAME_OFFSET, TRAINER_NAME_SIZE)), gbk("Lucas"));
}

// The game keeps the position beside the map id as well, and the national Pokédex flag in the
// trainer's info: both follow the form when the person changed it, and stay as they were otherwise.
TEST_F(TrainerFormTest, PositionAndNationalPokedexAreKeptInBothPlacesTheGameReads) {
  constexpr uint32_t LOCATION_X_OFFSET = 0x1288, LOCATION_Y_OFFSET = 0x128C, INFO_FLAGS_OFFSET = 0x85;
  ImageBuilder image;
  // The two copies of the position start out different, 6 and 3 here against 16 and 13 below. A
  // save that brought them into line without being asked would therefore show up in the untouched
  // case.
  image.general_u16(Half::first, 0x287E, 6).general_u16(Half::first, 0x2882, 3);
  image.general_u16(Half::first, LOCATION_X_OFFSET, 16).general_u16(Half::first, LOCATION_Y_OFFSET, 13);
  image.general_u16(Half::first, LOCATION_X_OFFSET + 2, 0xABCD);  // the bytes after it stay
  // 0xF5 has bit 1 clear, which agrees with the national flag of 0, and other bits set that have
  // to survive. Setting bit 1 gives 0xF7.
  image.general_u8(Half::first, INFO_FLAGS_OFFSET, 0xF5).general_u8(Half::first, 0x1643, 0);

  const auto untouched = save_after(image, [](ui::Dialog&) {});
  EXPECT_EQ(read_u16(untouched, LOCATION_X_OFFSET), 16);
  EXPECT_EQ(read_u16(untouched, LOCATION_Y_OFFSET), 13);
  EXPECT_EQ(read_u8(untouched, INFO_FLAGS_OFFSET), 0xF5);

  const auto moved = save_after(image, [](ui::Dialog& window) {
    type(window, id::X, "70000");
    type(window, id::Y, "9");
    click(window, id::NATIONAL_POKEDEX);
  });
  EXPECT_EQ(read_u16(moved, 0x287E), 65535);
  // The second copy receives the clamped number, not the typed 70000, so both places agree.
  EXPECT_EQ(read_u16(moved, LOCATION_X_OFFSET), 65535);
  EXPECT_EQ(read_u16(moved, LOCATION_X_OFFSET + 2), 0xABCD);
  EXPECT_EQ(read_u16(moved, 0x2882), 9);
  EXPECT_EQ(read_u16(moved, LOCATION_Y_OFFSET), 9);
  EXPECT_EQ(read_u8(moved, 0x1643), 1);
  EXPECT_EQ(read_u8(moved, INFO_FLAGS_OFFSET), 0xF7);

  // The way back: only bit 1 is set and the national flag is 1, so the click unchecks the box and
  // the byte must fall to 0. The other settings of the image stay in place.
  image.general_u8(Half::first, INFO_FLAGS_OFFSET, 0x02).general_u8(Half::first, 0x1643, 1);
  const auto cleared = save_after(image, [](ui::Dialog& window) { click(window, id::NATIONAL_POKEDEX); });
  EXPECT_EQ(read_u8(cleared, 0x1643), 0);
  EXPECT_EQ(read_u8(cleared, INFO_FLAGS_OFFSET), 0x00);
}

// What is typed is what is stored: a name takes the characters the game can show, as many as its field
// holds, so nothing turns into ？ or is cut when it is written.
TEST_F(TrainerFormTest, NamesTakeOnlyWhatTheGameCanStoreAndSaveItAsShown) {
  std::string trainer_shown, rival_shown;
  const auto file = save_after(ImageBuilder(), [&](ui::Dialog& window) {
    const std::string blank_name = window.text(id::TRAINER_NAME);
    // Neither character can be stored by the game, so the typing is refused as a whole and the
    // text stays as it was.
    EXPECT_FALSE(window.user_type(id::TRAINER_NAME, gbk("小智")));
    EXPECT_EQ(window.text(id::TRAINER_NAME), blank_name);
    // A mixed text is not refused as a whole: the three characters the game knows are taken and
    // the last one is dropped.
    type(window, id::TRAINER_NAME, gbk("ヒカリ小"));
    // The field holds eight codes and the end mark needs one of them, so the eighth letter is
    // dropped while typing, not on the save.
    type(window, id::RIVAL_NAME, "abcdefgh");
    trainer_shown = window.text(id::TRAINER_NAME);
    rival_shown = window.text(id::RIVAL_NAME);
  });
  EXPECT_EQ(trainer_shown, gbk("ヒカリ"));
  EXPECT_EQ(rival_shown, "abcdefg");
  EXPECT_EQ(game_text_to_gbk(std::span(file).subspan(TRAINER_NAME_OFFSET, TRAINER_NAME_SIZE)), trainer_shown);
  EXPECT_EQ(game_text_to_gbk(std::span(file).subspan(RIVAL_NAME_OFFSET, RIVAL_NAME_SIZE)), rival_shown);
}

TEST_F(TrainerFormTest, TheAppearanceListFollowsTheNumberAndSetsKnownNumbersOnly) {
  run([&](ui::Dialog& window) {
    EXPECT_EQ(window.entry_count(id::APPEARANCE_COMBO), 17);
    EXPECT_EQ(window.entry_text(id::APPEARANCE_COMBO, 0), "----------");
    type(window, id::APPEARANCE_EDIT, "11");
    EXPECT_EQ(window.selected_text(id::APPEARANCE_COMBO), gbk("大师级训练家(男)"));
    // The dashed first row stands for no known number, so picking it must not overwrite the 11 in
    // the edit.
    window.user_pick(id::APPEARANCE_COMBO, 0);
    EXPECT_EQ(window.text(id::APPEARANCE_EDIT), "11");
    // The list has no row for 4, so the selection falls back to the dashed row while the typed
    // number stays.
    type(window, id::APPEARANCE_EDIT, "4");
    EXPECT_EQ(window.selected_entry(id::APPEARANCE_COMBO), 0);
    const int lady = window.find_exact(id::APPEARANCE_COMBO, gbk("社会女"));
    // Rules out both a missing row and the dashed row before the index is used for a pick.
    ASSERT_GT(lady, 0);
    window.user_pick(id::APPEARANCE_COMBO, lady);
    // The number belongs to the row and is not its index: with 17 entries the last index is 16,
    // yet this row gives 37.
    EXPECT_EQ(window.text(id::APPEARANCE_EDIT), "37");
    EXPECT_EQ(window.selected_entry(id::APPEARANCE_COMBO), lady);
    close_par_export_when_opened();
    click(window, id::PAR_EXPORT);
    // The export commits the form, so the number set through the list has reached the image as
    // well as the edit.
    EXPECT_EQ(read_u8(app.image().general(), APPEARANCE_OFFSET), 37);
  });
}

// A view of the main window that records which controls changed and, when asked, reports every
// selection of the appearance list as a pick, as a front end that does not hold back its signals would.
class EchoingView : public ui::DialogObserver {
 public:
  // The view registers itself for its whole lifetime and must not outlive the window it refers to.
  // The destructor removes it again, so the window keeps no pointer to a destroyed observer.
  explicit EchoingView(ui::Dialog& window) : window_(window) { window_.set_observer(this); }
  ~EchoingView() override { window_.set_observer(nullptr); }

  void control_changed(int id) override {
    // The parameter hides the namespace alias of the same name, but a name in front of :: is
    // looked up only among namespaces and types, so id::APPEARANCE_EDIT still finds the constant.
    if (id == id::APPEARANCE_EDIT || id == id::APPEARANCE_COMBO) changed.push_back(id);
    if (echo_picks && id == id::APPEARANCE_COMBO) {
      // Runs inside the change notification, while the handler is still busy with the typed text.
      // That nesting is what could send the two controls after each other.
      window_.handler().on_command(window_, id, ui::Notification::SelChange);
    }
  }
  void title_changed() override {}
  void focus_changed(int) override {}
  void dialog_ended() override {}

  std::vector<int> changed;
  bool echo_picks = false;

 private:
  ui::Dialog& window_;
};

TEST_F(TrainerFormTest, TheTwoDirectionsOfTheAppearanceNeverChaseEachOther) {
  run([&](ui::Dialog& window) {
    EchoingView view(window);
    // Picking sets the number; the change of the edit does not select the list again.
    window.user_pick(id::APPEARANCE_COMBO, window.find_exact(id::APPEARANCE_COMBO, gbk("社会女")));
    // Exactly two entries: a third one would mean that the edit had set the list again.
    EXPECT_EQ(view.changed, (std::vector<int>{id::APPEARANCE_COMBO, id::APPEARANCE_EDIT}));
    // Typing selects the row; a pick reported meanwhile does not rewrite the typed number.
    view.echo_picks = true;
    // The leading zero gives a rewrite away: 011 and 11 select the same row, but setting the
    // number from the list would leave 11 in the edit.
    type(window, id::APPEARANCE_EDIT, "011");
    EXPECT_EQ(window.selected_text(id::APPEARANCE_COMBO), gbk("大师级训练家(男)"));
    EXPECT_EQ(window.text(id::APPEARANCE_EDIT), "011");
    // The flag is down again once a direction has run.
    view.echo_picks = false;
    window.user_pick(id::APPEARANCE_COMBO, window.find_exact(id::APPEARANCE_COMBO, gbk("淑女")));
    EXPECT_EQ(window.text(id::APPEARANCE_EDIT), "63");
  });
}

TEST_F(TrainerFormTest, SelectAllAndKeepAllLeaveTheKeyItemsAndTheFocus) {
  // The same index in both arrays means the same pocket: 6193 and 6196 are the two choices of the
  // TMs. The key items are kept apart below because the two buttons must skip them.
  constexpr int ALL[] = {6175, 6181, 6187, 6193, 6199, 6205, 6211};
  constexpr int KEEP[] = {6178, 6183, 6190, 6196, 6202, 6208, 6214};
  constexpr int KEY_ALL = 6106, KEY_KEEP = 6109;
  run([&](ui::Dialog& window) {
    for (int keep : KEEP) EXPECT_TRUE(window.checked(keep));
    window.focus(id::MONEY);
    click(window, id::SELECT_ALL_POCKETS);
    for (int all : ALL) EXPECT_TRUE(window.checked(all)) << all;
    EXPECT_TRUE(window.checked(KEY_KEEP));
    EXPECT_FALSE(window.checked(KEY_ALL));
    // The key items are set to all by their own button first, so the check after the next click
    // can show that keeping all pockets does not reset them.
    click(window, KEY_ALL);
    click(window, id::KEEP_ALL_POCKETS);
    for (int keep : KEEP) EXPECT_TRUE(window.checked(keep)) << keep;
    EXPECT_TRUE(window.checked(KEY_ALL));
    EXPECT_EQ(window.focused(), id::MONEY);
  });
}

TEST_F(TrainerFormTest, SavingFillsThePocketsSetToAll) {
  constexpr int TM_ALL = 6193, TM_COUNT = 5194;
  // A quantity ends up between 1 and 999: empty, 0 and x give 1, and 1000 gives 999. An edit
  // nobody touched holds 95.
  const struct {
    const char* count;  // nothing: left at its reset value
    bool typed;         // else set from code, which the typing limit and digits-only do not bind
    uint32_t quantity;
  } cases[] = {{nullptr, true, 95}, {"", true, 1},     {"0", true, 1},
               {"999", true, 999},  {"1000", false, 999}, {"x", false, 1}};
  const ItemPocket& tms = pocket_tms();
  for (const auto& fill : cases) {
    SCOPED_TRACE(fill.count ? fill.count : "reset");
    const auto file = save_after(ImageBuilder(), [&](ui::Dialog& window) {
      click(window, TM_ALL);
      if (!fill.count) return;
      if (fill.typed) {
        type(window, TM_COUNT, fill.count);
      } else {
        window.set_text(TM_COUNT, fill.count);
      }
    });
    for (uint32_t entry = 0; entry < tms.slots; ++entry) {
      // A slot takes four bytes, the item number and then the quantity, 16 bits each. Slots are
      // filled from the second entry of the item list on, so slot 0 gets entry 1.
      EXPECT_EQ(read_u16(file, tms.offset + 4 * entry), (*tms.items)[entry + 1].number) << entry;
      EXPECT_EQ(read_u16(file, tms.offset + 4 * entry + 2), fill.quantity) << entry;
    }
    // The other pockets were left on keep.
    const ItemPocket& keys = pocket_key_items();
    // The span from the start of the items pocket to the start of the TMs must still be zero, as
    // in the blank image, so filling one pocket has not spilled backwards.
    EXPECT_TRUE(std::all_of(file.begin() + pocket_items().offset, file.begin() + tms.offset, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(file.begin() + keys.offset, file.begin() + keys.offset + 4 * keys.slots,
                            [](uint8_t b) { return b == 0; }));
  }
}

TEST_F(TrainerFormTest, Checking512KbConvertsA256KbImageOnSave) {
  ImageBuilder image(HALF_LENGTH);
  // The checksums come last because they have to cover the trainer id and the pattern set before
  // them.
  image.general_u16(Half::first, TRAINER_ID_OFFSET, 1).pattern_from(0x20000).checksums();
  const auto file = save_after(image, [&](ui::Dialog& window) {
    ASSERT_EQ(app.image().halfPreference, HALF_AUTO);
    EXPECT_TRUE(window.checked(id::SIZE_256K));
    click(window, id::SIZE_512K);
    type(window, id::TRAINER_ID, "4660");
  });
  // The size has to be right before the second half is compared, because the checks below index
  // into the file.
  ASSERT_EQ(file.size(), IMAGE_LENGTH_512K);
  // The first half holds the new id 4660 and the second still holds 1, so the copy was taken from
  // the image as loaded, not from the edited one.
  EXPECT_TRUE(std::equal(file.begin() + HALF_LENGTH, file.end(), image.bytes().begin()))
      << "the second half is the image as it stood before the commit";
  EXPECT_EQ(read_u16(file, TRAINER_ID_OFFSET), 4660);
  // Both checksums are computed again from the saved bytes, so a conversion that left an old one
  // behind fails here.
  EXPECT_EQ(read_u16(file, GENERAL_CRC), crc16(std::span(file).first(GENERAL_CHECKED_LENGTH)));
  EXPECT_EQ(read_u16(file, STORAGE_BLOCK_START + STORAGE_CRC),
            crc16(std::span(file).subspan(STORAGE_BLOCK_START, STORAGE_CHECKED_LENGTH)));
}

TEST_F(TrainerFormTest, Checking256KbShrinksA512KbImageOnSave) {
  const auto file = save_after(ImageBuilder(), [&](ui::Dialog& window) { click(window, id::SIZE_256K); });
  EXPECT_EQ(file.size(), HALF_LENGTH);
}

TEST_F(TrainerFormTest, ARealSaveShowsItsTrainerAndSavesUnchanged) {
  const std::vector<uint8_t> original = read_fixture("saves/platinum/rocs_Pokemon_Platinum.sav");
  const std::filesystem::path copy = dir / "platinum.sav";
  // The save goes over the file it loaded, so the test works on a copy and leaves the fixture as
  // it is.
  std::filesystem::copy_file(fixture("saves/platinum/rocs_Pokemon_Platinum.sav"), copy);
  run([&](ui::Dialog& window) {
    window.user_drop_files({copy.string()});
    EXPECT_EQ(window.title(), std::string(id::TITLE) + " - ");
    EXPECT_EQ(window.title_path(), copy);
    EXPECT_EQ(window.text(id::TRAINER_NAME), "RoC");
    EXPECT_EQ(window.text(id::TRAINER_ID), "7251");
    click(window, id::SAVE);
  });
  EXPECT_TRUE(shell.messages().empty());
  // Compares the whole file, so writing unedited values back has to give the same bytes, checksums
  // included.
  EXPECT_EQ(read_file("platinum.sav"), original);
}

// An interrupted save left one byte of the newest copy changed: the window shows the older copy, as the
// game loads it, and a save that changes nothing leaves the damaged copy as it was.
TEST_F(TrainerFormTest, ARealSaveWithADamagedNewestCopyShowsTheOlderOne) {
  std::vector<uint8_t> damaged = read_fixture("saves/platinum/rocs_Pokemon_Platinum.sav");
  // The money 556559 is 0x87E0F, so clearing its lowest byte gives 0x87E00, which is 556544. The
  // checksum of this copy no longer matches, and the other copy still shows the old amount, so the
  // number on show tells which one was loaded.
  damaged[HALF_LENGTH + MONEY_OFFSET] = 0x00;  // the newest copy would show 556544
  const std::filesystem::path copy = dir / "damaged.sav";
  ASSERT_EQ(write_whole_file(copy, damaged), FileError::none);
  run([&](ui::Dialog& window) {
    window.user_drop_files({copy});
    EXPECT_EQ(window.text(id::MONEY), "556559");
    click(window, id::SAVE);
  });
  // Stops here if the count is wrong, because the next line reads the first message.
  ASSERT_EQ(shell.messages().size(), 1u);
  EXPECT_EQ(shell.messages()[0].kind, ui::MessageKind::Warning) << "the load says which copy is on show";
  EXPECT_EQ(read_file("damaged.sav"), damaged);
}

}  // namespace
}  // namespace tanager::testkit

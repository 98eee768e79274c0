/*
 * Drives the monster editor through scripted dialogs and checks the bytes it leaves behind. A test
 * builds a plain record, encodes it with stored_of and lets edit run a script on it; plain_of then
 * decodes the place so that single fields can be read. Where nothing may change, the encoded bytes
 * are compared directly. The fixture's place carries the record from one edit to the next, so a
 * later edit starts from what an earlier one stored unless the test refills it. A script closes
 * its dialog itself and queues a sub-window's script before clicking the button that opens that
 * window.
 */
#include "editors/monster_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/gbk.h"
#include "base/le.h"
#include "editors/monster_editor_ids.h"
#include "editors/pid_generator.h"
#include "editors/ribbon_editor.h"
#include "editors/status_editor.h"
#include "monster/derived_values.h"
#include "monster/game_text.h"
#include "monster/location_pair.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "monster/name_tables.h"
#include "tests/editors/monster_editing.h"
#include "tests/testkit/dismiss.h"

namespace tanager {
namespace {

namespace id = monster_editor_ids;
using testkit::plain_monster;
using testkit::plain_of;
using testkit::stored_of;

// Counts characters, not bytes: eleven full-width question marks come to 22 bytes of GBK.
std::string repeated(const char* utf8, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += gbk(utf8);
  return text;
}

// For typing that must be accepted; tests of refused text call user_type themselves and expect
// false.
void type(ui::Dialog& dialog, int control, const std::string& text) {
  EXPECT_TRUE(dialog.user_type(control, text)) << "control " << control << " took no typing";
}
void click(ui::Dialog& dialog, int control) {
  EXPECT_TRUE(dialog.user_click(control)) << "control " << control << " took no click";
}
// Picks by the entry's text, so the tests do not depend on list positions. A missing entry gives a
// negative index; the ASSERT then leaves this helper, but the calling script goes on.
void pick(ui::Dialog& dialog, int control, const std::string& entry) {
  const int index = dialog.find_exact(control, entry);
  ASSERT_GE(index, 0) << "no entry " << entry;
  EXPECT_TRUE(dialog.user_pick(control, index)) << "control " << control << " took no pick";
}

class MonsterEditorTest : public testkit::MonsterEditing {
 protected:
  // A place of its own buffer, so every byte of the place can be compared.
  std::vector<uint8_t> place;

  void confirm_unchanged(ui::Dialog& dialog) { click(dialog, ui::ID_OK); }
};

TEST_F(MonsterEditorTest, AnEmptyBoxPlaceShowsTheBlankRecordAndAnUnchangedOkLeavesItZero) {
  place.assign(MONSTER_STORED_SIZE, 0);
  edit(place, [](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.selected_text(id::SPECIES), gbk("(空缺)"));
    EXPECT_EQ(dialog.selected_text(id::BALL), gbk("大师球"));  // ball 0 has no entry
    // The blank names show one character more than typing allows, eleven against ten and eight
    // against seven.
    EXPECT_EQ(dialog.text(id::NICKNAME), repeated("？", 11));
    EXPECT_EQ(dialog.text(id::OT_NAME), repeated("？", 8));
    EXPECT_EQ(dialog.text(id::PID), "1");
    EXPECT_EQ(dialog.text(id::LEVEL), "1");
    // A box record has no tail for the status editor to work on.
    EXPECT_FALSE(dialog.enabled(id::STATUS));
    EXPECT_TRUE(dialog.checked(id::OT_MALE));
    EXPECT_EQ(dialog.text(id::RAW_FIRST), "00");
    click(dialog, ui::ID_OK);
  });
  // An untouched OK must not put an encoded blank record where the zeros were, or the place would
  // stop being empty.
  EXPECT_EQ(place, std::vector<uint8_t>(MONSTER_STORED_SIZE, 0));

  // Any change stores a record made from the blank one, with its checksum.
  edit(place, [](ui::Dialog& dialog) {
    type(dialog, id::OT_ID, "7");
    click(dialog, ui::ID_OK);
  });
  // Species 0 and PID 1 are the blank record's own values, so the typed ID is the one difference.
  std::vector<uint8_t> expected = plain_monster(MONSTER_STORED_SIZE, 0, 1);
  write_u16(expected, FIELD_OT_ID, 7);
  EXPECT_EQ(place, stored_of(expected));
}

TEST_F(MonsterEditorTest, DeleteThenOkStoresTheBlankRecordAndCancelKeepsTheMonster) {
  std::vector<uint8_t> monster = plain_monster(MONSTER_PARTY_SIZE, 25, 0x12345678, 1000);
  gbk_to_game_text(std::span<uint8_t>(monster).subspan(FIELD_NICKNAME, NICKNAME_SIZE), gbk("PIKA"), NAME_FILL);
  write_u8(monster, FIELD_BALL, 4);
  place = stored_of(monster);
  const std::vector<uint8_t> before = place;
  // Delete replaces the editor's working copy and the controls, not the place, so leaving without
  // OK by either way must bring back the same bytes.
  for (testkit::Dismissal how : testkit::BOTH_DISMISSALS) {
    edit(place, [how](ui::Dialog& dialog) {
      type(dialog, id::NICKNAME, gbk("ABC"));
      click(dialog, id::DELETE_RECORD);
      EXPECT_EQ(dialog.selected_text(id::SPECIES), gbk("(空缺)"));
      EXPECT_EQ(dialog.text(id::LEVEL), "1");
      testkit::dismiss(dialog, how);
    });
    EXPECT_EQ(place, before);
  }

  edit(place, [](ui::Dialog& dialog) {
    type(dialog, id::NICKNAME, gbk("ABC"));  // belongs to the record Delete replaces
    click(dialog, id::DELETE_RECORD);
    click(dialog, ui::ID_OK);
  });
  // The expected record is a blank one of party size. If the nickname typed before Delete were
  // still counted as a change, ABC would turn up in it.
  std::vector<uint8_t> blank(MONSTER_PARTY_SIZE);
  monster_make_blank(blank);
  EXPECT_EQ(plain_of(place), blank);
}

// Types one number beyond or at the edge of its field, confirms, and reads the raw field back by
// its offset and width.
TEST_F(MonsterEditorTest, NumbersAreClampedToTheirFields) {
  struct Case {
    int control;
    const char* typed;
    std::size_t offset;
    std::size_t width;
    uint32_t stored;
  };
  // Years are typed in full and stored as years since 2000, so 2150 is held at 99 and 1999 at 0.
  // The sixth individual value takes five bits from bit 25 of its word, which are bits 1 to 5 of
  // the fourth byte, so 40 is held at 31 and reads as 31 << 1 = 62. A number too large for its
  // control goes to the maximum, except a PID beyond 32 bits, which becomes 0.
  const Case cases[] = {
      {id::ORIGIN_GAME, "300", FIELD_ORIGIN_GAME, 1, 255},
      {id::OT_ID, "70000", FIELD_OT_ID, 2, 65535},
      {id::OT_SECRET_ID, "65536", FIELD_OT_SECRET_ID, 2, 65535},
      {id::MET_YEAR, "2150", FIELD_MET_DATE, 1, 99},
      {id::MET_YEAR, "1999", FIELD_MET_DATE, 1, 0},
      {id::EGG_MONTH, "13", FIELD_EGG_DATE + 1, 1, 12},
      {id::EGG_DAY, "40", FIELD_EGG_DATE + 2, 1, 31},
      {id::MET_LEVEL, "120", FIELD_MET_LEVEL, 1, 100},
      {id::FRIENDSHIP, "300", FIELD_FRIENDSHIP, 1, 255},
      {id::EFFORT_VALUES[2], "999", FIELD_EFFORT + 2, 1, 255},
      {id::INDIVIDUAL_VALUES[5], "40", FIELD_IV_WORD + 3, 1, 31 << 1},  // bits 25-29
      {id::MOVE_PP[1], "99", FIELD_PP + 1, 1, 99},
      {id::EXPERIENCE, "9999999", FIELD_EXPERIENCE, 4, 9999999},
      {id::PID, "4294967296", FIELD_PID, 4, 0},  // beyond 32 bits reads as no number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.control) + " " + c.typed);
    // A new record for every case, so that a value stored by one cannot satisfy the next.
    place = stored_of(plain_monster(MONSTER_PARTY_SIZE, 1, 0x100));
    edit(place, [&c](ui::Dialog& dialog) {
      type(dialog, c.control, c.typed);
      click(dialog, ui::ID_OK);
    });
    const std::vector<uint8_t> plain = plain_of(place);
    const uint32_t stored = c.width == 1   ? read_u8(plain, c.offset)
                            : c.width == 2 ? read_u16(plain, c.offset)
                                           : read_u32(plain, c.offset);
    EXPECT_EQ(stored, c.stored);
  }
}

// Typing in either control updates the other one. For species 1, level 50 begins at 117360
// experience, so one point less shows level 49.
TEST_F(MonsterEditorTest, LevelAndExperienceFollowEachOther) {
  place = stored_of(plain_monster(MONSTER_PARTY_SIZE, 1, 0x100));
  edit(place, [](ui::Dialog& dialog) {
    type(dialog, id::LEVEL, "50");
    EXPECT_EQ(dialog.text(id::EXPERIENCE), "117360");
    type(dialog, id::EXPERIENCE, "117359");
    EXPECT_EQ(dialog.text(id::LEVEL), "49");
    type(dialog, id::LEVEL, "");  // an empty level is level 1
    EXPECT_EQ(dialog.text(id::EXPERIENCE), "0");
    type(dialog, id::LEVEL, "150");
    // The typed text stays as it is while the experience is worked out for level 100, so filling
    // in the experience must not write back into the level control.
    EXPECT_EQ(dialog.text(id::LEVEL), "150");
    EXPECT_EQ(dialog.text(id::EXPERIENCE), std::to_string(experience_for_level(1, 100)));
    // 117359 lies between two level thresholds. Had the editor stored the experience that belongs
    // to the shown level, the check after OK would find a smaller number.
    type(dialog, id::EXPERIENCE, "117359");
    click(dialog, ui::ID_OK);
  });
  EXPECT_EQ(record_experience(plain_of(place)), 117359u);
}

TEST_F(MonsterEditorTest, AnotherSpeciesKeepsTheExperienceAndShowsItsLevel) {
  place = stored_of(plain_monster(MONSTER_PARTY_SIZE, 1, 0x100, 117360));
  edit(place, [](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.text(id::LEVEL), "50");
    pick(dialog, id::SPECIES, species_name_of(25));
    // The two species grow at different rates. Pikachu needs the cube of the level, so 117360
    // falls between 48 cubed, 110592, and 49 cubed, 117649.
    EXPECT_EQ(dialog.text(id::LEVEL), "48");
    EXPECT_EQ(dialog.text(id::EXPERIENCE), "117360");
    click(dialog, ui::ID_OK);
  });
  const std::vector<uint8_t> plain = plain_of(place);
  EXPECT_EQ(record_species(plain), 25);
  EXPECT_EQ(record_experience(plain), 117360u);
  // Pikachu's threshold 127 against the PID's low byte 0: female.
  EXPECT_EQ(read_u8(plain, FIELD_FORM_BYTE) & (FORM_FEMALE | FORM_GENDERLESS), FORM_FEMALE);
}

TEST_F(MonsterEditorTest, AFemaleShellosKeepsHerGenderAndFormUnchangedOrRetyped) {
  std::vector<uint8_t> shellos = plain_monster(MONSTER_PARTY_SIZE, 422, 0x00000010);
  // The form number sits above the gender bits in one byte, so writing either part has to keep the
  // other.
  write_u8(shellos, FIELD_FORM_BYTE, static_cast<uint8_t>((1 << FORM_NUMBER_SHIFT) | FORM_FEMALE));
  place = stored_of(shellos);
  const std::vector<uint8_t> before = place;
  edit(place, [](ui::Dialog& dialog) {
    EXPECT_TRUE(dialog.enabled(id::FORM_SHELLOS));
    EXPECT_FALSE(dialog.enabled(id::FORM_UNOWN));
    EXPECT_EQ(dialog.selected_text(id::FORM_SHELLOS), gbk("蓝绿色"));
    click(dialog, ui::ID_OK);
  });
  EXPECT_EQ(place, before);
  edit(place, [](ui::Dialog& dialog) {
    // 16 is the PID the record already has. Typing it and changing the species make the editor
    // work out gender and form again, and both must come out as before: the low byte 16 is below
    // the female threshold, and species 423 uses the same form list as 422.
    type(dialog, id::PID, "16");
    pick(dialog, id::SPECIES, species_name_of(423));
    click(dialog, ui::ID_OK);
  });
  const std::vector<uint8_t> plain = plain_of(place);
  EXPECT_EQ(record_species(plain), 423);
  EXPECT_EQ(read_u8(plain, FIELD_FORM_BYTE), (1 << FORM_NUMBER_SHIFT) | FORM_FEMALE);
}

TEST_F(MonsterEditorTest, FormListsFollowTheSpeciesAndWriteTheFormNumber) {
  place = stored_of(plain_monster(MONSTER_PARTY_SIZE, 201, 0x100));
  edit(place, [](ui::Dialog& dialog) {
    pick(dialog, id::FORM_UNOWN, "?");
    // The new species switches off the Unown list, so the "?" picked there must no longer count,
    // and the stored form has to come from Rotom's list.
    pick(dialog, id::SPECIES, species_name_of(479));
    EXPECT_FALSE(dialog.enabled(id::FORM_UNOWN));
    EXPECT_TRUE(dialog.enabled(id::FORM_ROTOM));
    EXPECT_FALSE(dialog.user_pick(id::FORM_UNOWN, 1));
    pick(dialog, id::FORM_ROTOM, gbk("风扇电鬼"));
    click(dialog, ui::ID_OK);
  });
  EXPECT_EQ(read_u8(plain_of(place), FIELD_FORM_BYTE) >> FORM_NUMBER_SHIFT, 4);

  // The counterpart without a species change: the pick in the Unown list is stored. The letters A
  // to Z are forms 0 to 25, "!" is 26 and "?" is 27.
  place = stored_of(plain_monster(MONSTER_PARTY_SIZE, 201, 0x100));
  edit(place, [](ui::Dialog& dialog) {
    pick(dialog, id::FORM_UNOWN, "?");
    click(dialog, ui::ID_OK);
  });
  EXPECT_EQ(read_u8(plain_of(place), FIELD_FORM_BYTE) >> FORM_NUMBER_SHIFT, 27);
}

// Numbers no list names, a nickname with bytes after its end, the Pokérus strain and a form number
// for a species without a list all survive an OK that did not touch them, and are written as the
// controls say once touched.
TEST_F(MonsterEditorTest, FieldsTheControlsCannotShowWholeAreWrittenOnlyWhenTouched) {
  std::vector<uint8_t> odd = plain_monster(MONSTER_PARTY_SIZE, 600, 0x100);
  write_u16(odd, FIELD_HELD_ITEM, 120);
  // This is the second of the four two-byte moves, which MOVE_LISTS[1] shows below.
  write_u16(odd, FIELD_MOVES + 2, 500);
  write_u8(odd, FIELD_BALL, 0);
  write_u8(odd, FIELD_ABILITY, 200);
  write_u8(odd, FIELD_LANGUAGE, 6);
  // The high half of the byte holds the strain, here 6, and the low half the days left, here 0, so
  // the boxes show a monster that is immune but no longer infected.
  write_u8(odd, FIELD_POKERUS, 0x60);
  write_u8(odd, FIELD_FORM_BYTE, 3 << FORM_NUMBER_SHIFT);
  // A view into odd, not a copy, so the writes through it change the record and have to come
  // before stored_of.
  const std::span<uint8_t> nickname = std::span<uint8_t>(odd).subspan(FIELD_NICKNAME, NICKNAME_SIZE);
  gbk_to_game_text(nickname, gbk("AB"), NAME_FILL);
  nickname[10] = 0x5A;  // left after the terminator, as the game leaves it
  gbk_to_game_text(std::span<uint8_t>(odd).subspan(FIELD_OT_NAME, OT_NAME_SIZE), gbk("小"), NAME_FILL);
  place = stored_of(odd);
  const std::vector<uint8_t> before = place;

  edit(place, [](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.selected_text(id::SPECIES), gbk("(空缺)"));
    EXPECT_EQ(dialog.selected_text(id::HELD_ITEM), gbk("(空缺)"));
    EXPECT_EQ(dialog.selected_text(id::MOVE_LISTS[1]), gbk("(空缺)"));
    EXPECT_FALSE(dialog.checked(id::POKERUS_INFECTED));
    EXPECT_TRUE(dialog.checked(id::POKERUS_IMMUNE));
    click(dialog, ui::ID_OK);
  });
  EXPECT_EQ(place, before);

  // Another field changed: the record is written, and these fields still keep their bytes.
  edit(place, [](ui::Dialog& dialog) {
    type(dialog, id::OT_ID, "42");
    click(dialog, ui::ID_OK);
  });
  // Copies the odd record and changes the ID alone, so the comparison fails if any other field was
  // rewritten from what its control shows.
  std::vector<uint8_t> expected = odd;
  write_u16(expected, FIELD_OT_ID, 42);
  EXPECT_EQ(place, stored_of(expected));

  edit(place, [](ui::Dialog& dialog) {
    pick(dialog, id::SPECIES, species_name_of(1));
    // The list already shows this entry, because it has no name for item 120. Picking it again
    // still counts as a change and writes 0 over the 120.
    pick(dialog, id::HELD_ITEM, gbk("(空缺)"));
    pick(dialog, id::MOVE_LISTS[1], move_names()[33].name);
    pick(dialog, id::BALL, gbk("精灵球"));
    pick(dialog, id::ABILITY, ability_names()[65].name);
    pick(dialog, id::LANGUAGE, gbk("德国"));
    // The immune box is already checked, so this click leaves both checked and stores 16 + 1 = 17.
    // The strain 6 that an untouched OK kept is lost here.
    click(dialog, id::POKERUS_INFECTED);
    // The same text as shown, but typing it marks the field as touched, so the whole field is
    // written anew and the stray byte after the name goes.
    type(dialog, id::NICKNAME, gbk("AB"));
    EXPECT_FALSE(dialog.user_type(id::OT_NAME, gbk("小")));  // not in the game's table: refused
    type(dialog, id::OT_NAME, gbk("ヒカリ"));
    click(dialog, ui::ID_OK);
  });
  const std::vector<uint8_t> plain = plain_of(place);
  EXPECT_EQ(record_species(plain), 1);
  EXPECT_EQ(read_u16(plain, FIELD_HELD_ITEM), 0);
  EXPECT_EQ(read_u16(plain, FIELD_MOVES + 2), move_names()[33].number);
  EXPECT_EQ(read_u8(plain, FIELD_BALL), 4);
  EXPECT_EQ(read_u8(plain, FIELD_ABILITY), ability_names()[65].number);
  EXPECT_EQ(read_u8(plain, FIELD_LANGUAGE), 5);
  EXPECT_EQ(read_u8(plain, FIELD_POKERUS), 17);
  EXPECT_EQ(read_u8(plain, FIELD_FORM_BYTE) >> FORM_NUMBER_SHIFT, 0);  // Bulbasaur has no forms
  // Compares the full width of the field with a freshly encoded name, so the terminator and the
  // fill behind it are checked as well as the letters.
  std::vector<uint8_t> typed_nickname(NICKNAME_SIZE);
  gbk_to_game_text(typed_nickname, gbk("AB"), NAME_FILL);
  EXPECT_TRUE(std::equal(typed_nickname.begin(), typed_nickname.end(), plain.begin() + FIELD_NICKNAME));
  std::vector<uint8_t> typed_ot_name(OT_NAME_SIZE);
  gbk_to_game_text(typed_ot_name, gbk("ヒカリ"), NAME_FILL);
  EXPECT_TRUE(std::equal(typed_ot_name.begin(), typed_ot_name.end(), plain.begin() + FIELD_OT_NAME));
}

// The nickname and the original trainer's name take what their fields can store: table characters
// only, ten and seven of them.
TEST_F(MonsterEditorTest, TheNamesTakeOnlyWhatTheirFieldsCanStore) {
  place = stored_of(plain_monster(MONSTER_PARTY_SIZE, 25, 0x100));
  edit(place, [](ui::Dialog& dialog) {
    // Text that is too long is accepted and cut, so the typing succeeds with the first ten of
    // twelve letters.
    type(dialog, id::NICKNAME, "ABCDEFGHIJKL");
    EXPECT_EQ(dialog.text(id::NICKNAME), "ABCDEFGHIJ");
    type(dialog, id::OT_NAME, "abcdefghij");
    EXPECT_EQ(dialog.text(id::OT_NAME), "abcdefg");
    // Characters outside the table cause the text to be refused as a whole rather than cut, and
    // the earlier ten letters stay.
    EXPECT_FALSE(dialog.user_type(id::NICKNAME, gbk("小智")));
    EXPECT_EQ(dialog.text(id::NICKNAME), "ABCDEFGHIJ");
    click(dialog, ui::ID_OK);
  });
  const std::vector<uint8_t> plain = plain_of(place);
  EXPECT_EQ(game_text_to_gbk(std::span(plain).subspan(FIELD_NICKNAME, NICKNAME_SIZE)), "ABCDEFGHIJ");
  EXPECT_EQ(game_text_to_gbk(std::span(plain).subspan(FIELD_OT_NAME, OT_NAME_SIZE)), "abcdefg");
}

// The infected box is worth 1 and the immune box 16, so the four combinations give 0, 1, 16 and
// 17.
TEST_F(MonsterEditorTest, ThePokerusBoxesWriteTheirFourValues) {
  struct Case {
    bool infected, immune;
    uint8_t stored;
  };
  for (const Case& c : {Case{true, true, 17}, Case{false, true, 16}, Case{true, false, 1}, Case{false, false, 0}}) {
    std::vector<uint8_t> monster = plain_monster(MONSTER_PARTY_SIZE, 1, 0x100);
    write_u8(monster, FIELD_POKERUS, 0x11);
    place = stored_of(monster);
    edit(place, [&c](ui::Dialog& dialog) {
      // Both boxes start checked; a click clears one.
      if (!c.infected) click(dialog, id::POKERUS_INFECTED);
      if (!c.immune) click(dialog, id::POKERUS_IMMUNE);
      // With both boxes left as they are, nothing would be touched and the old 17 would simply
      // survive. Clicking one box off and on again makes the editor write the same value itself.
      if (c.infected && c.immune) {
        click(dialog, id::POKERUS_IMMUNE);
        click(dialog, id::POKERUS_IMMUNE);
      }
      click(dialog, ui::ID_OK);
    });
    EXPECT_EQ(read_u8(plain_of(place), FIELD_POKERUS), c.stored);
  }
}

// Giratina met in the Distortion World: the old field says "遥远的地方", Platinum's own says 117.
TEST_F(MonsterEditorTest, LocationsShowPlatinumsFieldAndAreWrittenAsTheGameWritesThem) {
  std::vector<uint8_t> giratina = plain_monster(MONSTER_PARTY_SIZE, 487, 0x100);
  write_u8(giratina, FIELD_ORIGIN_GAME, 12);
  write_u16(giratina, FIELD_MET_LOCATION, LOCATION_FARAWAY);
  write_u16(giratina, FIELD_MET_LOCATION_PLATINUM, 117);
  place = stored_of(giratina);
  const std::vector<uint8_t> before = place;
  edit(place, [](ui::Dialog& dialog) {
    // The old field and Platinum's own disagree here, and the editor shows the latter; 117 is 75h,
    // the low byte in the raw control for 46h.
    EXPECT_EQ(dialog.text(id::MET_LOCATION), "117");
    EXPECT_EQ(dialog.selected_text(id::MET_LOCATION_LIST), gbk("毁坏的世界"));
    EXPECT_EQ(dialog.text(id::RAW_FIRST + 5), "75");  // 46h
    click(dialog, ui::ID_OK);
  });
  EXPECT_EQ(place, before);

  struct Case {
    const char* typed;
    const char* origin;
    uint16_t old_field, platinum_field;
    const char* raw_46h;
  };
  // Number 118 exists in Platinum alone, so the old field gets LOCATION_FARAWAY and Platinum's own
  // gets 118. Number 16 is known to the older games too: origins 12 and 7 fill both fields, while
  // origin 10 fills the old one and leaves the other at 0. From the same origin 10, 2011 still
  // goes into Platinum's field; it is 7DBh, so its low byte shows as DB.
  const Case cases[] = {
      {"118", "12", LOCATION_FARAWAY, 118, "76"},
      {"16", "12", 16, 16, "10"},
      {"16", "7", 16, 16, "10"},
      {"16", "10", 16, 0, "00"},
      {"2011", "10", LOCATION_FARAWAY, 2011, "DB"},
      {"3076", "8", 3076, 3076, "04"},
      {"0", "12", 0, 0, "00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " from " + c.origin);
    // Back to the Giratina record, as the previous case has stored its own locations.
    place = before;
    edit(place, [&c](ui::Dialog& dialog) {
      // The origin comes first because the raw byte, which is read before OK, depends on it:
      // location 16 shows 10 for origin 12 but 00 for origin 10.
      type(dialog, id::ORIGIN_GAME, c.origin);
      type(dialog, id::MET_LOCATION, c.typed);
      EXPECT_EQ(dialog.text(id::RAW_FIRST + 5), c.raw_46h);
      click(dialog, ui::ID_OK);
    });
    const std::vector<uint8_t> plain = plain_of(place);
    EXPECT_EQ(read_u16(plain, FIELD_MET_LOCATION), c.old_field);
    EXPECT_EQ(read_u16(plain, FIELD_MET_LOCATION_PLATINUM), c.platinum_field);
  }
}

TEST_F(MonsterEditorTest, ALocationListAndItsRawBytesStayInStepWithTheNumber) {
  std::vector<uint8_t> monster = plain_monster(MONSTER_PARTY_SIZE, 1, 0x100);
  write_u8(monster, FIELD_ORIGIN_GAME, 12);
  place = stored_of(monster);
  edit(place, [](ui::Dialog& dialog) {
    // Picking a name fills in the number, and the number fills in the raw bytes, low byte first:
    // 2011 is 7DBh, shown as DB and 07.
    pick(dialog, id::EGG_LOCATION_LIST, gbk("竹兰"));
    EXPECT_EQ(dialog.text(id::EGG_LOCATION), "2011");
    EXPECT_EQ(dialog.text(id::RAW_FIRST + 3), "DB");    // 44h
    EXPECT_EQ(dialog.text(id::RAW_FIRST + 4), "07");    // 45h
    pick(dialog, id::EGG_LOCATION_LIST, "----------");  // leaves the number as it is
    EXPECT_EQ(dialog.text(id::EGG_LOCATION), "2011");
    type(dialog, id::MET_LOCATION, "5000");
    // No entry carries the number 5000, so the list falls back to the row of dashes, while the
    // number itself is kept and stored.
    EXPECT_EQ(dialog.selected_text(id::MET_LOCATION_LIST), "----------");
    // The egg location was picked above, so on OK its number overrides this raw byte. Byte 42h
    // lies outside both Platinum location fields, so what is typed there is stored.
    type(dialog, id::RAW_FIRST + 3, "11");  // the location the person changed wins
    type(dialog, id::RAW_FIRST + 1, "ab");  // 42h
    click(dialog, ui::ID_OK);
  });
  const std::vector<uint8_t> plain = plain_of(place);
  EXPECT_EQ(read_u16(plain, FIELD_EGG_LOCATION), LOCATION_FARAWAY);
  EXPECT_EQ(read_u16(plain, FIELD_EGG_LOCATION_PLATINUM), 2011);
  EXPECT_EQ(read_u16(plain, FIELD_MET_LOCATION), 5000);
  EXPECT_EQ(read_u16(plain, FIELD_MET_LOCATION_PLATINUM), 5000);
  EXPECT_EQ(read_u8(plain, 0x42), 0xAB);

  // Raw bytes alone are written as typed; the old location field keeps its value.
  edit(place, [](ui::Dialog& dialog) {
    type(dialog, id::RAW_FIRST + 5, "7");
    type(dialog, id::RAW_FIRST + 6, "zz");  // not hexadecimal: 0
    click(dialog, ui::ID_OK);
  });
  const std::vector<uint8_t> raw = plain_of(place);
  EXPECT_EQ(read_u16(raw, FIELD_MET_LOCATION), 5000);
  EXPECT_EQ(read_u16(raw, FIELD_MET_LOCATION_PLATINUM), 7);
}

// One byte of the record serves both numbers, and the egg box decides which control it is taken
// from. Here the friendship 70 is typed first, but the box is then checked, so the 20 hatch steps
// are stored.
TEST_F(MonsterEditorTest, TheEggBoxSwitchesBetweenFriendshipAndHatchSteps) {
  place = stored_of(plain_monster(MONSTER_PARTY_SIZE, 1, 0x100));
  edit(place, [](ui::Dialog& dialog) {
    EXPECT_TRUE(dialog.enabled(id::FRIENDSHIP));
    EXPECT_FALSE(dialog.enabled(id::HATCH_STEPS));
    type(dialog, id::FRIENDSHIP, "70");
    click(dialog, id::EGG);
    EXPECT_FALSE(dialog.enabled(id::FRIENDSHIP));
    EXPECT_TRUE(dialog.enabled(id::HATCH_STEPS));
    type(dialog, id::HATCH_STEPS, "20");
    click(dialog, ui::ID_OK);
  });
  const std::vector<uint8_t> plain = plain_of(place);
  EXPECT_EQ(read_u8(plain, FIELD_FRIENDSHIP), 20);
  EXPECT_NE(read_u32(plain, FIELD_IV_WORD) & IV_EGG, 0u);
}

TEST_F(MonsterEditorTest, ButtonsSetWholeGroups) {
  std::vector<uint8_t> monster = plain_monster(MONSTER_PARTY_SIZE, 1, 0x100);
  // The contest ribbons take 20 bits, so the third byte uses its low half, and the high half set
  // here must be clear after the button.
  write_u8(monster, FIELD_RIBBONS_CONTEST + 2, 0xF0);  // bits no category uses
  // C1h is the first mark plus the two bits that belong to none. Adding the sixth mark, 20h, and
  // dropping those two gives 21h.
  write_u8(monster, FIELD_MARKINGS, 0xC1);
  place = stored_of(monster);
  edit(place, [](ui::Dialog& dialog) {
    EXPECT_TRUE(dialog.checked(id::MARKINGS[0]));
    click(dialog, id::MARKINGS[5]);
    click(dialog, id::INDIVIDUAL_ALL_MAX);
    click(dialog, id::EFFORT_ALL_85);
    click(dialog, id::CONDITION_ALL_MAX);
    click(dialog, id::PP_UPS_ALL_MAX);
    click(dialog, id::CONTEST_RIBBONS_ALL);
    click(dialog, ui::ID_OK);
  });
  std::vector<uint8_t> plain = plain_of(place);
  // Six values of five bits fill the low 30 bits; the mask leaves out the two flag bits above
  // them.
  EXPECT_EQ(read_u32(plain, FIELD_IV_WORD) & 0x3FFFFFFF, 0x3FFFFFFFu);
  for (int i = 0; i < STAT_COUNT; ++i) {
    EXPECT_EQ(read_u8(plain, FIELD_EFFORT + i), 85);
    EXPECT_EQ(read_u8(plain, FIELD_CONTEST + i), 255);
  }
  for (std::size_t slot = 0; slot < FIELD_MOVE_COUNT; ++slot) EXPECT_EQ(read_u8(plain, FIELD_PP_UPS + slot), 3);
  EXPECT_EQ(read_u8(plain, FIELD_RIBBONS_CONTEST), 0xFF);
  EXPECT_EQ(read_u8(plain, FIELD_RIBBONS_CONTEST + 1), 0xFF);
  EXPECT_EQ(read_u8(plain, FIELD_RIBBONS_CONTEST + 2), 0x0F);
  EXPECT_EQ(read_u8(plain, FIELD_MARKINGS), 0x21);  // bits 6-7 are no marks

  edit(place, [](ui::Dialog& dialog) {
    click(dialog, id::EFFORT_ALL_MAX);
    click(dialog, id::CONTEST_RIBBONS_NONE);
    click(dialog, id::CONTEST_RIBBONS_FIRST[4] + 3);  // Tough, Master rank
    click(dialog, ui::ID_OK);
  });
  plain = plain_of(place);
  EXPECT_EQ(read_u8(plain, FIELD_EFFORT + 5), 255);
  EXPECT_EQ(read_u8(plain, FIELD_RIBBONS_CONTEST), 0);
  // Fifth category, fourth rank: with four ranks to a category that is bit 4 * 4 + 3 = 19, which
  // is bit 3 of the third byte. The button before it has cleared the other ribbons, so 08h stands
  // alone.
  EXPECT_EQ(read_u8(plain, FIELD_RIBBONS_CONTEST + 2), 0x08);
}

// The main window's trainer fields, as the copy buttons read them.
class TrainerFields : public ui::DialogHandler {};

TEST_F(MonsterEditorTest, CopyButtonsFillTheirFieldsAndAreWritten) {
  static const ui::DialogTemplate main_fields{
      1, "",
      ui::column({ui::edit(id::MAIN_TRAINER_ID), ui::edit(id::MAIN_SECRET_ID), ui::edit(id::MAIN_TRAINER_NAME)})};
  TrainerFields handler;
  ui::Dialog main_window(main_fields, nullptr, shell, handler);
  // One number too large for its field and one text that is no number: the copy gives the maximum
  // 65535 for the first and 0 for the second.
  main_window.set_text(id::MAIN_TRAINER_ID, "70000");
  main_window.set_text(id::MAIN_SECRET_ID, "abc");
  main_window.set_text(id::MAIN_TRAINER_NAME, gbk("ＡＢＣ"));
  place = stored_of(plain_monster(MONSTER_PARTY_SIZE, 25, 0x100));
  edit(
      place,
      [](ui::Dialog& dialog) {
        click(dialog, id::COPY_TRAINER_ID);
        EXPECT_EQ(dialog.text(id::OT_ID), "65535");
        EXPECT_EQ(dialog.text(id::OT_SECRET_ID), "0");
        click(dialog, id::COPY_TRAINER_NAME);
        EXPECT_EQ(dialog.text(id::OT_NAME), gbk("ＡＢＣ"));
        click(dialog, id::COPY_SPECIES_NAME);
        EXPECT_EQ(dialog.text(id::NICKNAME), species_name_of(25));
        click(dialog, ui::ID_OK);
      },
      &main_window);
  const std::vector<uint8_t> plain = plain_of(place);
  EXPECT_EQ(read_u16(plain, FIELD_OT_ID), 65535);
  EXPECT_EQ(read_u16(plain, FIELD_OT_SECRET_ID), 0);
  EXPECT_EQ(game_text_to_gbk(std::span<const uint8_t>(plain).subspan(FIELD_OT_NAME, OT_NAME_SIZE)), gbk("ＡＢＣ"));
  // The game's table has no code for these Chinese characters; the blanks that pad the name stay.
  const std::string name = species_name_of(25);
  // The three characters of the name become question marks, and substr adds the blanks behind it.
  // Looking for the last non-blank byte works in GBK, since the second byte of a character is 40h
  // or above.
  EXPECT_EQ(game_text_to_gbk(record_nickname(plain)), repeated("？", 3) + name.substr(name.find_last_not_of(' ') + 1));

  // Without a main window the trainer buttons copy nothing.
  edit(place, [](ui::Dialog& dialog) {
    click(dialog, id::COPY_TRAINER_ID);
    // This 65535 comes from the record stored by the edit above, not from the button.
    EXPECT_EQ(dialog.text(id::OT_ID), "65535");
    click(dialog, ui::ID_CANCEL);
  });
}

TEST_F(MonsterEditorTest, TheGeneratorGetsTheIdsPidAndSpeciesAndItsPidIsWritten) {
  place = stored_of(plain_monster(MONSTER_PARTY_SIZE, 132, 0x100));
  uint32_t generated = 0;
  edit(place, [&](ui::Dialog& dialog) {
    type(dialog, id::OT_ID, "12");
    type(dialog, id::OT_SECRET_ID, "34");
    // Queued inside the editor's script and before the click, because the click opens the
    // generator and plays this script before it returns.
    shell.queue(PID_GENERATOR_TEMPLATE, [&](ui::Dialog& generator) {
      // The generator starts from the editor's present PID, 0x100.
      EXPECT_EQ(generator.text(pid_generator_ids::PID), "256");
      EXPECT_FALSE(generator.enabled(pid_generator_ids::MALE));  // Ditto has no gender
      click(generator, pid_generator_ids::GENERATE_AGAIN);
      generated = generator.get_uint_or_zero(pid_generator_ids::PID);
      click(generator, ui::ID_OK);
    });
    click(dialog, id::GENERATE_PID);
    EXPECT_EQ(dialog.get_uint_or_zero(id::PID), generated);
    // The second run makes another PID but is cancelled, so the editor has to keep the one from
    // the first run.
    shell.queue(PID_GENERATOR_TEMPLATE, [](ui::Dialog& generator) {
      click(generator, pid_generator_ids::GENERATE_AGAIN);
      click(generator, ui::ID_CANCEL);
    });
    click(dialog, id::GENERATE_PID);
    EXPECT_EQ(dialog.get_uint_or_zero(id::PID), generated);
    click(dialog, ui::ID_OK);
  });
  const std::vector<uint8_t> plain = plain_of(place);
  EXPECT_EQ(record_pid(plain), generated);
  // The two typed IDs are packed into one number, the trainer's in the low 16 bits and the secret
  // one in the high 16.
  EXPECT_FALSE(pid_shiny(generated, 12 | (34 << 16)));
  // Ditto is genderless whatever its PID, so the bits do not depend on the number generated.
  EXPECT_EQ(read_u8(plain, FIELD_FORM_BYTE) & (FORM_FEMALE | FORM_GENDERLESS), FORM_GENDERLESS);
}

TEST_F(MonsterEditorTest, ABoxRecordHasNoStatusEditorButItsRibbons) {
  place = stored_of(plain_monster(MONSTER_STORED_SIZE, 1, 0x100));
  edit(place, [this](ui::Dialog& dialog) {
    EXPECT_FALSE(dialog.enabled(id::STATUS));
    // A disabled button takes no click, so no status script is queued; the ribbon editor does work
    // on a record of this size.
    EXPECT_FALSE(dialog.user_click(id::STATUS));
    shell.queue(RIBBON_EDITOR_TEMPLATE, [](ui::Dialog& ribbons) {
      click(ribbons, ribbon_editor_ids::ALL);
      click(ribbons, ui::ID_OK);
    });
    click(dialog, id::RIBBONS);
    click(dialog, ui::ID_OK);
  });
  const std::vector<uint8_t> plain = plain_of(place);
  ASSERT_EQ(plain.size(), MONSTER_STORED_SIZE);
  for (std::size_t byte = 0; byte < 4; ++byte) {
    // The first Sinnoh group has 28 ribbons, three full bytes and the low half of the fourth,
    // while the Hoenn group uses all 32 bits.
    EXPECT_EQ(read_u8(plain, FIELD_RIBBONS_SINNOH_A + byte), byte == 3 ? 0x0F : 0xFF);
    EXPECT_EQ(read_u8(plain, FIELD_RIBBONS_HOENN + byte), 0xFF);
  }
}

// Whatever bytes a place holds, the editor opens on them, and an OK keeps what no control touched.
TEST_F(MonsterEditorTest, AnyBytesOpenAndKeepTheirSpeciesItemAndMoves) {
  // A fixed seed gives the same bytes on every run, so a failing record can be found again. The
  // state runs on from record to record, which makes them differ.
  uint32_t state = 12345;
  for (std::size_t length : {MONSTER_STORED_SIZE, MONSTER_PARTY_SIZE}) {
    for (int record = 0; record < 20; ++record) {
      SCOPED_TRACE(std::to_string(length) + " bytes, record " + std::to_string(record));
      place.resize(length);
      for (uint8_t& byte : place) {
        state = state * 1103515245 + 12345;
        // Takes bits 16 to 23, because the lowest bits of such a generator repeat after very few
        // steps.
        byte = static_cast<uint8_t>(state >> 16);
      }
      const std::vector<uint8_t> plain = plain_of(place);
      edit(place, [](ui::Dialog& dialog) {
        type(dialog, id::OT_ID, "1");  // a change, so the record is written
        click(dialog, ui::ID_OK);
      });
      const std::vector<uint8_t> after = plain_of(place);
      // These two-byte fields may hold numbers that no list or table names; typing an ID must not
      // replace them with what the controls show.
      for (std::size_t offset : {FIELD_SPECIES, FIELD_HELD_ITEM, FIELD_MOVES, FIELD_MOVES + 2, FIELD_MOVES + 4,
                                 FIELD_MOVES + 6, FIELD_MET_LOCATION, FIELD_EGG_LOCATION}) {
        EXPECT_EQ(read_u16(after, offset), read_u16(plain, offset)) << "offset " << offset;
      }
      EXPECT_TRUE(std::equal(plain.begin() + FIELD_NICKNAME, plain.begin() + FIELD_NICKNAME + NICKNAME_SIZE,
                             after.begin() + FIELD_NICKNAME));
      // A box record ends where the tail would begin, so there is nothing more to compare.
      if (length == MONSTER_PARTY_SIZE) {
        EXPECT_TRUE(std::equal(plain.begin() + MONSTER_TAIL, plain.end(), after.begin() + MONSTER_TAIL));
      }
    }
  }
}

// The status editor sees what the editor shows, and its changes reach the place only through the
// editor's OK.
TEST_F(MonsterEditorTest, TheStatusEditorEditsTheWorkingCopy) {
  namespace status = status_editor_ids;
  std::vector<uint8_t> bulbasaur = plain_monster(MONSTER_PARTY_SIZE, 1, 0, 117360);
  // Thirty one-bits set the six individual values to 31 and leave the two flags above them clear.
  write_u32(bulbasaur, FIELD_IV_WORD, 0x3FFFFFFF);
  place = stored_of(bulbasaur);
  const std::vector<uint8_t> before = place;
  for (testkit::Dismissal how : testkit::BOTH_DISMISSALS) {
    edit(place, [this, how](ui::Dialog& dialog) {
      // Changes the level in the working copy alone. The status editor must see 30, although the
      // place still holds the experience of level 50.
      type(dialog, id::LEVEL, "30");
      shell.queue(STATUS_EDITOR_TEMPLATE, [](ui::Dialog& status_editor) {
        click(status_editor, status::STANDARD_VALUES);
        EXPECT_EQ(status_editor.text(status::LEVEL), "30");
        click(status_editor, ui::ID_OK);
      });
      click(dialog, id::STATUS);
      EXPECT_EQ(dialog.text(id::LEVEL), "30");
      testkit::dismiss(dialog, how);
    });
    // The status editor was closed with OK, yet its values went no further than the working copy,
    // which is dropped with the main editor.
    EXPECT_EQ(place, before);
  }
  edit(place, [this](ui::Dialog& dialog) {
    shell.queue(STATUS_EDITOR_TEMPLATE, [](ui::Dialog& status_editor) {
      click(status_editor, status::STANDARD_VALUES);
      click(status_editor, ui::ID_OK);
    });
    click(dialog, id::STATUS);
    click(dialog, ui::ID_OK);
  });
  const std::vector<uint8_t> plain = plain_of(place);
  // The level comes from the experience: 117360 is exactly where level 50 begins for species 1.
  EXPECT_EQ(read_u8(plain, FIELD_LEVEL), 50);
  // Bulbasaur's base attack is 49 and PID 0 gives a neutral nature. With no effort, (2 * 49 + 31)
  // * 50 / 100 is 64 after rounding down, and 5 more make 69.
  EXPECT_EQ(read_u16(plain, FIELD_STATS + 2 * STAT_ATTACK), 69);
}

}  // namespace
}  // namespace tanager

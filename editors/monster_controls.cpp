/*
 * Moves a monster record's fields into the editor's controls and back, mostly by walking tables
 * that pair a control with an offset, a width and a limit. The lists have to be filled first; then
 * show_monster loads a record and commit_monster writes the controls into it. Some fields are
 * written on every commit and others only when touched, because a list or check box cannot show
 * every stored value. Between the two, number_changed and list_picked keep number boxes, name
 * lists and raw Platinum location bytes in step. Commit order matters, since later steps read
 * fields that earlier ones have written.
 */
#include "editors/monster_controls.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/le.h"
#include "editors/dialog_choice_list.h"
#include "editors/game_text_edit.h"
#include "editors/monster_editor_fields.h"
#include "editors/monster_editor_ids.h"
#include "monster/derived_values.h"
#include "monster/game_text.h"
#include "monster/location_pair.h"
#include "monster/monster_fields.h"
#include "monster/name_choice.h"

namespace tanager {

namespace {

namespace id = monster_editor_ids;

constexpr uint32_t NUMBER_FIELD_MAX = 65535;  // every location and origin number typed
constexpr uint32_t BYTE_MAX = 255;
constexpr uint32_t EXPERIENCE_MAX = 9'999'999;
constexpr uint32_t PP_MAX = 99;
constexpr uint32_t MET_LEVEL_MAX = 100;
// Dates store the year as one byte counted from here, so 2024 is stored as 24 and the last year as
// 99.
constexpr uint32_t YEAR_BASE = 2000;
constexpr uint32_t YEAR_LAST = 2099;
constexpr uint32_t MONTH_MAX = 12;
constexpr uint32_t DAY_MAX = 31;
constexpr int NAME_DIGITS = 10;  // GBK bytes of the nickname and the original trainer's name
constexpr int RAW_DIGITS = 2;
constexpr int LEVEL_DIGITS = 3;
constexpr int BYTE_DIGITS = 3;
constexpr int LOCATION_DIGITS = 5;
constexpr int YEAR_DIGITS = 4;
constexpr int MONTH_DAY_DIGITS = 2;

// The Pokérus byte as the two boxes write it: a strain with a day left, the cured mark, or both.
constexpr uint8_t POKERUS_INFECTED_VALUE = 1;
constexpr uint8_t POKERUS_IMMUNE_VALUE = 16;
// Reading is wider than writing: any byte from 16 up checks the immune box, while the boxes can
// produce just 0, 1, 16 or 17.
constexpr uint8_t POKERUS_IMMUNE_FROM = 16;

// A number kept in its field whole, clamped on the way back.
struct NumberField {
  int id;
  std::size_t offset;
  std::size_t width;  // bytes
  // Limits typing, while max limits the stored value; both are needed, since five digits allow
  // 99999 in a two-byte field.
  int digits;
  uint32_t max;
};
// Committed without a touch test, so each value is capped even if nobody edited it: a PP byte of
// 120 is written back as 99.
constexpr NumberField NUMBER_FIELDS[] = {
    {id::PID, FIELD_PID, 4, 10, UINT32_MAX},
    {id::OT_ID, FIELD_OT_ID, 2, 5, NUMBER_FIELD_MAX},
    {id::OT_SECRET_ID, FIELD_OT_SECRET_ID, 2, 5, NUMBER_FIELD_MAX},
    {id::EXPERIENCE, FIELD_EXPERIENCE, 4, 7, EXPERIENCE_MAX},
    {id::ORIGIN_GAME, FIELD_ORIGIN_GAME, 1, 5, BYTE_MAX},
    {id::MOVE_PP[0], FIELD_PP + 0, 1, 2, PP_MAX},
    {id::MOVE_PP[1], FIELD_PP + 1, 1, 2, PP_MAX},
    {id::MOVE_PP[2], FIELD_PP + 2, 1, 2, PP_MAX},
    {id::MOVE_PP[3], FIELD_PP + 3, 1, 2, PP_MAX},
    {id::MOVE_PP_UPS[0], FIELD_PP_UPS + 0, 1, 2, PP_MAX},
    {id::MOVE_PP_UPS[1], FIELD_PP_UPS + 1, 1, 2, PP_MAX},
    {id::MOVE_PP_UPS[2], FIELD_PP_UPS + 2, 1, 2, PP_MAX},
    {id::MOVE_PP_UPS[3], FIELD_PP_UPS + 3, 1, 2, PP_MAX},
};

// Any width other than 1 or 2 is taken as 4 bytes.
uint32_t read_width(std::span<const uint8_t> record, std::size_t offset, std::size_t width) {
  switch (width) {
    case 1: return read_u8(record, offset);
    case 2: return read_u16(record, offset);
    default: return read_u32(record, offset);
  }
}

// Keeps just the low bytes, so a number has to fit the width before it comes here.
void write_width(std::span<uint8_t> record, std::size_t offset, std::size_t width, uint32_t value) {
  switch (width) {
    case 1: write_u8(record, offset, static_cast<uint8_t>(value)); break;
    case 2: write_u16(record, offset, static_cast<uint16_t>(value)); break;
    default: write_u32(record, offset, value); break;
  }
}

// A number chosen by name from a table. A number the list has no entry for shows as the first entry,
// so the field is written only when the person touched the list.
struct ListField {
  int id;
  std::size_t offset;
  std::size_t width;
  // Held as a function so that the array can be constexpr while the names are fetched at use.
  const NameTable& (*table)();
  // Table rows before this one are left out of the list.
  std::size_t first_row;
};
constexpr ListField LIST_FIELDS[] = {
    {id::ABILITY, FIELD_ABILITY, 1, ability_names, 0},
    {id::BALL, FIELD_BALL, 1, ball_names, 1},  // no "(空缺)": ball 0 shows as the first ball
    {id::LANGUAGE, FIELD_LANGUAGE, 1, language_names, 0},
    {id::MOVE_LISTS[0], FIELD_MOVES + 0, 2, move_names, 0},
    {id::MOVE_LISTS[1], FIELD_MOVES + 2, 2, move_names, 0},
    {id::MOVE_LISTS[2], FIELD_MOVES + 4, 2, move_names, 0},
    {id::MOVE_LISTS[3], FIELD_MOVES + 6, 2, move_names, 0},
};

// A number field with a list of names that follows it.
struct SteppedList {
  // The number box is what gets stored; the list just offers names for it, so a number without a
  // name can still be kept.
  int number;
  int list;
  const NameTable& (*table)();
};
constexpr SteppedList STEPPED_LISTS[] = {
    {id::MET_LOCATION, id::MET_LOCATION_LIST, location_names},
    {id::EGG_LOCATION, id::EGG_LOCATION_LIST, location_names},
    {id::ORIGIN_GAME, id::ORIGIN_GAME_LIST, origin_game_names},
};

// A location, kept in the old field and in Platinum's own.
struct LocationField {
  int number;
  int list;
  std::size_t old_offset;
  std::size_t platinum_offset;
};
constexpr LocationField LOCATION_FIELDS[] = {
    {id::MET_LOCATION, id::MET_LOCATION_LIST, FIELD_MET_LOCATION, FIELD_MET_LOCATION_PLATINUM},
    {id::EGG_LOCATION, id::EGG_LOCATION_LIST, FIELD_EGG_LOCATION, FIELD_EGG_LOCATION_PLATINUM},
};

// The offset points at three bytes in a row: year, month, day.
struct DateField {
  int year, month, day;
  std::size_t offset;
};
constexpr DateField DATE_FIELDS[] = {
    {id::MET_YEAR, id::MET_MONTH, id::MET_DAY, FIELD_MET_DATE},
    {id::EGG_YEAR, id::EGG_MONTH, id::EGG_DAY, FIELD_EGG_DATE},
};

uint32_t number_at_most(const ui::Dialog& dialog, int control, uint32_t max) {
  return std::min(dialog.get_uint_or_zero(control), max);
}

bool location_touched(const ui::Dialog& dialog, const LocationField& location) {
  return dialog.touched(location.number) || dialog.touched(location.list);
}

// Both fields of a location as the controls would write them now.
LocationPair pending_location(const ui::Dialog& dialog, const LocationField& location) {
  // Depends on the origin game box as well as the location number, which is why number_changed
  // refreshes the raw bytes when either changes.
  return stored_location(static_cast<uint16_t>(number_at_most(dialog, location.number, NUMBER_FIELD_MAX)),
                         static_cast<uint8_t>(number_at_most(dialog, id::ORIGIN_GAME, BYTE_MAX)));
}

// Splits the value low byte first, as write_u16 stores it: 0x07D2 shows D2 and then 07. Both
// offsets must have an entry in the raw byte table, because the lookup results are used unchecked.
void show_platinum_location_raw(ui::Dialog& dialog, const LocationField& location) {
  const uint16_t value = pending_location(dialog, location).platinum_field;
  dialog.set_text(raw_byte_at(location.platinum_offset)->id, hex_byte_text(static_cast<uint8_t>(value)));
  dialog.set_text(raw_byte_at(location.platinum_offset + 1)->id, hex_byte_text(static_cast<uint8_t>(value >> 8)));
}

void show_species(ui::Dialog& dialog, int32_t species) {
  DialogChoiceList list(dialog, id::SPECIES);
  select_choice_text(list, species_name_of(species));
}

int32_t chosen_species(ui::Dialog& dialog) {
  return species_number_of(choice_text(DialogChoiceList(dialog, id::SPECIES)));
}

// Each form list gets the number, not just the one of the current species, so the list of another
// species is already set if the person switches to it.
void show_forms(ui::Dialog& dialog, uint8_t form_byte) {
  const int32_t form = form_byte >> FORM_NUMBER_SHIFT;
  for (const FormList& list : form_lists()) {
    DialogChoiceList choice(dialog, list.id);
    show_choice_number(choice, *form_names(list.species), form);
  }
}

// Bit 0 from its box; the gender bits derived again when the PID or the species may have changed; the
// form number from the species' list when the species or that list was touched.
uint8_t committed_form_byte(ui::Dialog& dialog, std::span<const uint8_t> record) {
  uint8_t form_byte = read_u8(record, FIELD_FORM_BYTE);
  form_byte = static_cast<uint8_t>((form_byte & ~FORM_FATEFUL_ENCOUNTER) |
                                   (dialog.checked(id::FATEFUL_ENCOUNTER) ? FORM_FATEFUL_ENCOUNTER : 0));
  // Species and PID are read from the record and not from the controls, so commit_monster has to
  // write both before it calls this.
  const int32_t species = record_species(record);
  if (dialog.touched(id::SPECIES) || dialog.touched(id::PID) || dialog.touched(id::GENERATE_PID))
    form_byte = form_byte_with_gender(form_byte, pid_gender(record_pid(record), species));
  const FormList* list = form_list_of(species);
  // An untouched form stays as stored, even if the list has no entry for it. A newly picked
  // species without a form list gets form 0, since the old number belonged to another species.
  if (dialog.touched(id::SPECIES) || (list && dialog.touched(list->id))) {
    const int32_t form = list ? choice_number(DialogChoiceList(dialog, list->id), *form_names(list->species)) : 0;
    form_byte = static_cast<uint8_t>((form_byte & ~FORM_NUMBER_MASK) |
                                     ((static_cast<uint32_t>(form) << FORM_NUMBER_SHIFT) & FORM_NUMBER_MASK));
  }
  return form_byte;
}

// Changes the record as well as returning a value: the six numbers go into the record first, then
// the word is read back with them in it and the two flags are replaced. The first of the six-value
// groups has to be the individual values.
uint32_t committed_iv_word(const ui::Dialog& dialog, std::span<uint8_t> record) {
  for (int i = 0; i < STAT_COUNT; ++i)
    write_six_value(record, six_value_groups()[0], i, dialog.get_uint_or_zero(id::INDIVIDUAL_VALUES[i]));
  uint32_t iv_word = read_u32(record, FIELD_IV_WORD) & ~(IV_EGG | IV_NICKNAMED);
  if (dialog.checked(id::EGG)) iv_word |= IV_EGG;
  if (dialog.checked(id::NICKNAMED)) iv_word |= IV_NICKNAMED;
  return iv_word;
}

void commit_text(const ui::Dialog& dialog, int control, std::span<uint8_t> field) {
  gbk_to_game_text(field, dialog.text(control), NAME_FILL);
}

// Both boxes give 1 + 16 = 17; neither gives 0.
uint8_t committed_pokerus(const ui::Dialog& dialog) {
  return static_cast<uint8_t>((dialog.checked(id::POKERUS_INFECTED) ? POKERUS_INFECTED_VALUE : 0) +
                              (dialog.checked(id::POKERUS_IMMUNE) ? POKERUS_IMMUNE_VALUE : 0));
}

}  // namespace

std::string hex_byte_text(uint8_t value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

// Gives 0 for text that is not wholly one byte: "1F" is 1 * 16 + 15 = 31, while "1G", "100" (256)
// and "1F" with a blank after it all give 0. Leading zeros do no harm.
uint8_t hex_byte_of(const std::string& text) {
  std::size_t at = text.find_first_not_of(" \t");  // leading blanks, as every number is read
  if (at == std::string::npos) return 0;
  uint32_t value = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : -1;
    if (digit < 0) return 0;
    value = value * 16 + static_cast<uint32_t>(digit);
    if (value > BYTE_MAX) return 0;
  }
  return static_cast<uint8_t>(value);
}

// Needed before show_monster, which selects entries in the lists filled here. Lists and limits
// come from the same tables that show and commit walk, so a new table row is prepared without a
// change here.
void prepare_monster_controls(ui::Dialog& dialog) {
  DialogChoiceList species(dialog, id::SPECIES);
  fill_choice(species, species_names());
  DialogChoiceList held_item(dialog, id::HELD_ITEM);
  fill_held_item_choice(held_item);
  for (const ListField& field : LIST_FIELDS) {
    DialogChoiceList list(dialog, field.id);
    fill_choice(list, field.table(), field.first_row);
  }
  for (const SteppedList& stepped : STEPPED_LISTS) {
    DialogChoiceList list(dialog, stepped.list);
    fill_choice(list, stepped.table());
  }
  for (const FormList& form : form_lists()) {
    DialogChoiceList list(dialog, form.id);
    fill_choice(list, *form_names(form.species));
  }

  for (const NumberField& field : NUMBER_FIELDS) dialog.set_limit(field.id, field.digits);
  for (const DateField& date : DATE_FIELDS) {
    dialog.set_limit(date.year, YEAR_DIGITS);
    dialog.set_limit(date.month, MONTH_DAY_DIGITS);
    dialog.set_limit(date.day, MONTH_DAY_DIGITS);
  }
  for (const LocationField& location : LOCATION_FIELDS) dialog.set_limit(location.number, LOCATION_DIGITS);
  for (const SixValueGroup& group : six_value_groups()) {
    for (int i = 0; i < STAT_COUNT; ++i) dialog.set_limit(group.ids[i], group.digits);
  }
  for (const RawByte& raw : raw_bytes()) dialog.set_limit(raw.id, RAW_DIGITS);
  dialog.set_limit(id::NICKNAME, NAME_DIGITS);
  dialog.set_limit(id::OT_NAME, NAME_DIGITS);
  make_game_text_edit(dialog, id::NICKNAME, NICKNAME_SIZE);
  make_game_text_edit(dialog, id::OT_NAME, OT_NAME_SIZE);
  dialog.set_limit(id::LEVEL, LEVEL_DIGITS);
  dialog.set_limit(id::MET_LEVEL, LEVEL_DIGITS);
  dialog.set_limit(id::FRIENDSHIP, BYTE_DIGITS);
  dialog.set_limit(id::HATCH_STEPS, BYTE_DIGITS);
}

// Leaves the record as it is. The name lists beside the location and origin game numbers are not
// selected here; number_changed does that when it is called for their number boxes.
void show_monster(ui::Dialog& dialog, std::span<const uint8_t> record) {
  show_species(dialog, record_species(record));
  DialogChoiceList held_item(dialog, id::HELD_ITEM);
  show_held_item(held_item, read_u16(record, FIELD_HELD_ITEM));
  for (const NumberField& field : NUMBER_FIELDS)
    dialog.set_uint(field.id, read_width(record, field.offset, field.width));
  for (const ListField& field : LIST_FIELDS) {
    DialogChoiceList list(dialog, field.id);
    show_choice_number(list, field.table(), static_cast<int32_t>(read_width(record, field.offset, field.width)));
  }
  dialog.set_uint(id::FRIENDSHIP, read_u8(record, FIELD_FRIENDSHIP));
  // The same byte fills both boxes; on commit the enabled box decides which of them is read, and
  // with neither enabled the byte is kept.
  dialog.set_uint(id::HATCH_STEPS, read_u8(record, FIELD_FRIENDSHIP));

  const uint32_t iv_word = read_u32(record, FIELD_IV_WORD);
  dialog.set_text(id::NICKNAME, game_text_to_gbk(record_nickname(record)));
  dialog.set_check(id::NICKNAMED, (iv_word & IV_NICKNAMED) != 0 ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
  dialog.set_check(id::EGG, (iv_word & IV_EGG) != 0 ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
  dialog.set_text(id::OT_NAME, game_text_to_gbk(record.subspan(FIELD_OT_NAME, OT_NAME_SIZE)));

  const uint8_t met_level = read_u8(record, FIELD_MET_LEVEL);
  dialog.select_radio((met_level & MET_OT_FEMALE) != 0 ? id::OT_FEMALE : id::OT_MALE);
  dialog.set_uint(id::MET_LEVEL, met_level & MET_LEVEL_MASK);

  const uint8_t markings = read_u8(record, FIELD_MARKINGS);
  for (std::size_t bit = 0; bit < std::size(id::MARKINGS); ++bit)
    dialog.set_check(id::MARKINGS[bit], (markings >> bit) & 1 ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);

  for (const LocationField& location : LOCATION_FIELDS) {
    const LocationPair pair{read_u16(record, location.old_offset), read_u16(record, location.platinum_offset)};
    dialog.set_uint(location.number, shown_location(pair));
  }
  for (const DateField& date : DATE_FIELDS) {
    dialog.set_uint(date.year, YEAR_BASE + read_u8(record, date.offset));
    dialog.set_uint(date.month, read_u8(record, date.offset + 1));
    dialog.set_uint(date.day, read_u8(record, date.offset + 2));
  }

  const uint8_t form_byte = read_u8(record, FIELD_FORM_BYTE);
  dialog.set_check(id::FATEFUL_ENCOUNTER,
                   (form_byte & FORM_FATEFUL_ENCOUNTER) != 0 ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
  show_forms(dialog, form_byte);

  const uint8_t pokerus = read_u8(record, FIELD_POKERUS);
  dialog.set_check(id::POKERUS_INFECTED,
                   (pokerus & POKERUS_STRAIN_MASK) != 0 ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
  dialog.set_check(id::POKERUS_IMMUNE, pokerus >= POKERUS_IMMUNE_FROM ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);

  for (const SixValueGroup& group : six_value_groups()) {
    for (int i = 0; i < STAT_COUNT; ++i) dialog.set_uint(group.ids[i], read_six_value(record, group, i));
  }
  for (const ContestRibbon& ribbon : contest_ribbons())
    dialog.set_check(ribbon.id,
                     (read_u8(record, ribbon.byte) & ribbon.mask) != 0 ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
  for (const RawByte& raw : raw_bytes()) dialog.set_text(raw.id, hex_byte_text(read_u8(record, raw.offset)));
}

// Applies the controls in a fixed order. Species and PID are written early, because the gender and
// form bits are derived from the record further down. The record is changed step by step, so it
// holds a mix of old and new values until this returns.
void commit_monster(ui::Dialog& dialog, std::span<uint8_t> record) {
  if (dialog.touched(id::SPECIES)) write_u16(record, FIELD_SPECIES, static_cast<uint16_t>(chosen_species(dialog)));
  if (dialog.touched(id::HELD_ITEM))
    write_u16(record, FIELD_HELD_ITEM,
              static_cast<uint16_t>(held_item_choice(DialogChoiceList(dialog, id::HELD_ITEM))));
  for (const NumberField& field : NUMBER_FIELDS)
    write_width(record, field.offset, field.width, number_at_most(dialog, field.id, field.max));
  for (const ListField& field : LIST_FIELDS) {
    if (!dialog.touched(field.id)) continue;
    const int32_t number = choice_number(DialogChoiceList(dialog, field.id), field.table());
    write_width(record, field.offset, field.width, static_cast<uint32_t>(number));
  }

  // One byte, shown twice: friendship, or for an egg the steps left to hatching.
  if (dialog.enabled(id::FRIENDSHIP)) {
    write_u8(record, FIELD_FRIENDSHIP, static_cast<uint8_t>(number_at_most(dialog, id::FRIENDSHIP, BYTE_MAX)));
  } else if (dialog.enabled(id::HATCH_STEPS)) {
    write_u8(record, FIELD_FRIENDSHIP, static_cast<uint8_t>(number_at_most(dialog, id::HATCH_STEPS, BYTE_MAX)));
  }

  uint8_t markings = 0;
  for (std::size_t bit = 0; bit < std::size(id::MARKINGS); ++bit) {
    if (dialog.checked(id::MARKINGS[bit])) markings = static_cast<uint8_t>(markings | (1u << bit));
  }
  write_u8(record, FIELD_MARKINGS, markings);

  for (const SixValueGroup& group : six_value_groups()) {
    // Left to committed_iv_word, which has to combine these values with the egg and nickname
    // flags.
    if (group.individual_values) continue;
    for (int i = 0; i < STAT_COUNT; ++i) write_six_value(record, group, i, dialog.get_uint_or_zero(group.ids[i]));
  }
  write_u32(record, FIELD_IV_WORD, committed_iv_word(dialog, record));
  write_u8(record, FIELD_FORM_BYTE, committed_form_byte(dialog, record));

  // Names are converted only when touched or copied, so characters that would not survive the trip
  // through GBK stay as stored.
  if (dialog.touched(id::NICKNAME) || dialog.touched(id::COPY_SPECIES_NAME))
    commit_text(dialog, id::NICKNAME, record.subspan(FIELD_NICKNAME, NICKNAME_SIZE));
  if (dialog.touched(id::OT_NAME) || dialog.touched(id::COPY_TRAINER_NAME))
    commit_text(dialog, id::OT_NAME, record.subspan(FIELD_OT_NAME, OT_NAME_SIZE));

  // Cleared first so that an unchecked box removes its ribbon; the loop below then only needs to
  // set bits.
  for (std::size_t byte = 0; byte < FIELD_RIBBONS_CONTEST_SIZE; ++byte)
    write_u8(record, FIELD_RIBBONS_CONTEST + byte, 0);
  for (const ContestRibbon& ribbon : contest_ribbons()) {
    if (dialog.checked(ribbon.id))
      write_u8(record, ribbon.byte, static_cast<uint8_t>(read_u8(record, ribbon.byte) | ribbon.mask));
  }

  // The raw bytes first: a location the person changed wins over what its raw bytes show.
  for (const RawByte& raw : raw_bytes()) write_u8(record, raw.offset, hex_byte_of(dialog.text(raw.id)));
  for (const LocationField& location : LOCATION_FIELDS) {
    // The origin game takes part in the pair written below, yet a changed origin game alone does
    // not rewrite an untouched location.
    if (!location_touched(dialog, location)) continue;
    const LocationPair pair = pending_location(dialog, location);
    write_u16(record, location.old_offset, pair.old_field);
    write_u16(record, location.platinum_offset, pair.platinum_field);
  }
  for (const DateField& date : DATE_FIELDS) {
    // An empty year reads as 0, is raised to 2000 and so is stored as 0. Month and day have no
    // lower limit, so 0 stays possible for them.
    const uint32_t year = std::clamp(dialog.get_uint_or_zero(date.year), YEAR_BASE, YEAR_LAST) - YEAR_BASE;
    write_u8(record, date.offset, static_cast<uint8_t>(year));
    write_u8(record, date.offset + 1, static_cast<uint8_t>(number_at_most(dialog, date.month, MONTH_MAX)));
    write_u8(record, date.offset + 2, static_cast<uint8_t>(number_at_most(dialog, date.day, DAY_MAX)));
  }

  // Two boxes cannot express every strain and day count, so an untouched byte is kept whole.
  if (dialog.touched(id::POKERUS_INFECTED) || dialog.touched(id::POKERUS_IMMUNE))
    write_u8(record, FIELD_POKERUS, committed_pokerus(dialog));
  // The level is capped at 100 before the flag is joined, so a large typed number cannot spill
  // into the flag's bit.
  const uint32_t met_level = number_at_most(dialog, id::MET_LEVEL, MET_LEVEL_MAX);
  write_u8(record, FIELD_MET_LEVEL,
           static_cast<uint8_t>(met_level | (dialog.checked(id::OT_FEMALE) ? MET_OT_FEMALE : 0)));
}

// Takes the id of the number box that changed; an id outside the tables does nothing. The origin
// game is special in that it has its own name list and also affects both locations.
void number_changed(ui::Dialog& dialog, int control) {
  for (const SteppedList& stepped : STEPPED_LISTS) {
    if (stepped.number != control) continue;
    DialogChoiceList list(dialog, stepped.list);
    show_choice_number(list, stepped.table(), static_cast<int32_t>(number_at_most(dialog, control, NUMBER_FIELD_MAX)));
  }
  for (const LocationField& location : LOCATION_FIELDS) {
    // Untouched locations are skipped because commit leaves them to the raw boxes, which must then
    // go on showing the stored bytes.
    if ((control == location.number || control == id::ORIGIN_GAME) && location_touched(dialog, location))
      show_platinum_location_raw(dialog, location);
  }
}

// The opposite direction of number_changed: the number of the picked name goes into the number
// box, which is what commit reads.
void list_picked(ui::Dialog& dialog, int control) {
  for (const SteppedList& stepped : STEPPED_LISTS) {
    if (stepped.list != control) continue;
    const int32_t number = choice_number(DialogChoiceList(dialog, control), stepped.table());
    // A negative number has no place in the box; cast to unsigned it would become a huge value.
    if (number >= 0) dialog.set_uint(stepped.number, static_cast<uint32_t>(number));
  }
}

}  // namespace tanager

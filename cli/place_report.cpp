/*
 * Turns the bytes of one monster record into a PlaceReport and prints that report as JSON keys or
 * as a line of text. A stored record is first decoded into a local buffer and then takes the same
 * path as a plain one, so both forms give the same fields. A record that cannot be read yields an
 * empty optional, which callers must test before use. The writers work from the finished report
 * and never go back to the record.
 */
#include "cli/place_report.h"

#include <cstdio>

#include "base/gbk.h"
#include "base/le.h"
#include "data/shown_name.h"
#include "data/species_table.h"
#include "monster/derived_values.h"
#include "monster/game_text.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "monster/name_tables.h"

namespace tanager::cli {

// The result owns its text: it is built while the converted temporary still lives, so the caller
// holds no view into it.
std::string display_name(const std::string& gbk_name) { return std::string(shown_name(gbk_to_utf8(gbk_name))); }

// A number past the last species is no species: it is shown as such, not as the empty place's name.
void SpeciesName::set(uint32_t species) {
  // Cleared first because in_table() is judged by this length: an object that held an unknown
  // number and is set again to a known species would otherwise keep showing the old text.
  unknown_length_ = 0;
  if (species < static_cast<uint32_t>(SPECIES_COUNT)) {
    table_name_ = species_info(static_cast<int32_t>(species)).shown_name;
    return;
  }
  const std::string text = gbk_to_utf8(unknown_number_text(static_cast<int32_t>(species)));
  // Copies at most the 24 bytes of the buffer and adds no terminator, so the text is readable only
  // together with this length.
  unknown_length_ = text.copy(unknown_.data(), unknown_.size());
}

// For an unknown number the view points into this object, so it must not outlive the report it
// came from.
std::string_view SpeciesName::view() const {
  return in_table() ? table_name_.view() : std::string_view(unknown_.data(), unknown_length_);
}

PlainText gender_word(int gender) {
  static constexpr PlainText MALE("male"), FEMALE("female"), GENDERLESS("genderless");
  switch (gender) {
    case GENDER_MALE: return MALE;
    case GENDER_FEMALE: return FEMALE;
    default: return GENDERLESS;
  }
}

std::optional<PlaceReport> report_plain_record(std::span<const uint8_t> plain, uint32_t place) {
  // Made where the caller receives it, one object for every return, so the report is never copied.
  std::optional<PlaceReport> made(std::in_place);
  // Must precede the reads below, which use fixed offsets and rely on the record having one of the
  // two known lengths.
  if (!monster_length_valid(plain.size())) {
    made.reset();
    return made;
  }
  PlaceReport& report = *made;
  report.place = place;
  report.pid = read_u32(plain, FIELD_PID);
  report.species = read_u16(plain, FIELD_SPECIES);
  // Species 0 alone makes a place empty. The remaining fields are still filled in, so a reader has
  // to look at this flag before showing them.
  report.empty = report.species == 0;
  report.species_name.set(report.species);
  report.nickname.read(plain.subspan(FIELD_NICKNAME, NICKNAME_SIZE));
  report.ot_name.read(plain.subspan(FIELD_OT_NAME, OT_NAME_SIZE));
  report.ot_id = read_u16(plain, FIELD_OT_ID);
  report.ot_secret_id = read_u16(plain, FIELD_OT_SECRET_ID);
  // Worked out from species and experience, not read from the record, so the 136-byte form gets
  // its level in the same way as the 236-byte one.
  report.level = level_for_experience(static_cast<int32_t>(report.species), read_u32(plain, FIELD_EXPERIENCE));
  report.held_item_number = read_u16(plain, FIELD_HELD_ITEM);
  report.held_item = item_name_row(static_cast<int32_t>(report.held_item_number)).shown;
  // The two 16-bit IDs are joined with the secret one on top: ID 12345 (0x3039) and secret ID 1
  // give 0x00013039.
  const MonsterTraits traits = monster_traits(report.pid, report.ot_id | (report.ot_secret_id << 16),
                                              static_cast<int32_t>(report.species));
  report.gender = traits.gender;
  report.shiny = traits.shiny;
  report.nature = traits.nature;
  report.checksum_ok = monster_checksum(plain) == read_u16(plain, FIELD_CHECKSUM);
  return made;
}

std::optional<PlaceReport> report_stored_record(std::span<const uint8_t> stored, uint32_t place) {
  std::array<uint8_t, MONSTER_PARTY_SIZE> buffer;
  // The span never exceeds the buffer: a record of 300 bytes gets an empty span instead of one
  // running past the 236 bytes.
  const std::span<uint8_t> plain(buffer.data(), stored.size() <= buffer.size() ? stored.size() : 0);
  if (monster_crypt(plain, stored, MONSTER_DECODE) != 0) return std::nullopt;
  return report_plain_record(plain, place);
}

namespace {

// The keys, as pieces of one write: an object written whole needs one check of its room.
template <typename Pieces>
void place_keys(Pieces& out, const PlaceReport& report) {
  // Neither opens nor closes an object, so that both writers below can share it.
  out.key("place").value(report.place);
  out.key("empty").value(report.empty);
  out.key("species").value(report.species);
  // The table's name as it stands; the unknown-number text is read at run time, and goes the common way.
  if (report.species_name.in_table())
    out.key("species_name").value(report.species_name.table_name());
  else
    out.key("species_name").value(report.species_name.view());
  out.key("nickname").value(report.nickname.view());
  out.key("level").value(report.level);
  out.key("ot_name").value(report.ot_name.view());
  out.key("ot_id").value(report.ot_id);
  out.key("ot_secret_id").value(report.ot_secret_id);
  out.key("held_item").value(report.held_item);
  out.key("held_item_number").value(report.held_item_number);
  out.key("pid").value(report.pid);
  out.key("gender").value(gender_word(report.gender));
  out.key("shiny").value(report.shiny);
  out.key("checksum_ok").value(report.checksum_ok);
}

}  // namespace

void write_place_json(JsonWriter& json, const PlaceReport& report) {
  // The opening brace travels in the same write as the keys; the closing one is sent separately
  // afterwards.
  json.write([&report](auto& out) {
    out.begin_object();
    place_keys(out, report);
  });
  json.end_object();
}

// The caller must have opened an object and must close it, and may add keys of its own after
// these.
void write_place_keys(JsonWriter& json, const PlaceReport& report) {
  json.write([&report](auto& out) { place_keys(out, report); });
}

std::string place_line(const PlaceReport& report) {
  // Returns before the checksum is looked at, so an empty place is not marked even when its
  // checksum fails.
  if (report.empty) return std::to_string(report.place) + ": (empty)";
  char numbers[160];
  const std::string_view ot_name = report.ot_name.view();
  const std::string_view gender = gender_word(report.gender).view();
  // The names are views without a terminator, hence the explicit lengths. The ID is padded to five
  // digits, 42 becoming 00042, and the PID to eight hexadecimal ones.
  std::snprintf(numbers, sizeof numbers, " Lv.%d %.*s%s OT %.*s ID %05u PID 0x%08X", report.level,
                static_cast<int>(gender.size()), gender.data(), report.shiny ? " shiny" : "",
                static_cast<int>(ot_name.size()), ot_name.data(), report.ot_id, report.pid);
  std::string line = std::to_string(report.place) + ": #" + std::to_string(report.species) + " ";
  line.append(report.species_name.view()).append(" \"").append(report.nickname.view()).append("\"").append(numbers);
  if (report.held_item_number != 0) line.append(" holding ").append(report.held_item.view());
  if (!report.checksum_ok) line.append(" (record checksum fails)");
  return line;
}

}  // namespace tanager::cli

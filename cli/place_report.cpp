#include "cli/place_report.h"

#include <cstdio>

#include "base/gbk.h"
#include "base/le.h"
#include "monster/derived_values.h"
#include "monster/game_text.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "monster/name_tables.h"

namespace tanager::cli {

std::string display_name(const std::string& gbk_name) {
  std::string name = gbk_to_utf8(gbk_name);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

const char* gender_word(int gender) {
  switch (gender) {
    case GENDER_MALE: return "male";
    case GENDER_FEMALE: return "female";
    default: return "genderless";
  }
}

std::optional<PlaceReport> report_plain_record(std::span<const uint8_t> plain, uint32_t place) {
  if (!monster_length_valid(plain.size())) return std::nullopt;
  PlaceReport report;
  report.place = place;
  report.pid = read_u32(plain, FIELD_PID);
  report.species = read_u16(plain, FIELD_SPECIES);
  report.empty = report.species == 0;
  report.species_name = display_name(species_name_of(static_cast<int32_t>(report.species)));
  report.nickname = gbk_to_utf8(game_text_to_gbk(plain.subspan(FIELD_NICKNAME, NICKNAME_SIZE)));
  report.ot_name = gbk_to_utf8(game_text_to_gbk(plain.subspan(FIELD_OT_NAME, OT_NAME_SIZE)));
  report.ot_id = read_u16(plain, FIELD_OT_ID);
  report.ot_secret_id = read_u16(plain, FIELD_OT_SECRET_ID);
  report.level = level_for_experience(static_cast<int32_t>(report.species), read_u32(plain, FIELD_EXPERIENCE));
  report.held_item_number = read_u16(plain, FIELD_HELD_ITEM);
  report.held_item = display_name(item_name_of(item_name_lists(), static_cast<int32_t>(report.held_item_number)));
  const MonsterTraits traits = monster_traits(report.pid, report.ot_id | (report.ot_secret_id << 16),
                                              static_cast<int32_t>(report.species));
  report.gender = traits.gender;
  report.shiny = traits.shiny;
  report.nature = traits.nature;
  std::vector<uint8_t> copy(plain.begin(), plain.end());
  monster_update_checksum(copy);
  report.checksum_ok = read_u16(copy, FIELD_CHECKSUM) == read_u16(plain, FIELD_CHECKSUM);
  return report;
}

std::optional<PlaceReport> report_stored_record(std::span<const uint8_t> stored, uint32_t place) {
  const auto plain = monster_crypt(stored, MONSTER_DECODE);
  if (!plain) return std::nullopt;
  return report_plain_record(*plain, place);
}

void write_place_json(JsonWriter& json, const PlaceReport& report) {
  json.begin_object();
  write_place_keys(json, report);
  json.end_object();
}

void write_place_keys(JsonWriter& json, const PlaceReport& report) {
  json.key("place").value(report.place);
  json.key("empty").value(report.empty);
  json.key("species").value(report.species);
  json.key("species_name").value(report.species_name);
  json.key("nickname").value(report.nickname);
  json.key("level").value(report.level);
  json.key("ot_name").value(report.ot_name);
  json.key("ot_id").value(report.ot_id);
  json.key("ot_secret_id").value(report.ot_secret_id);
  json.key("held_item").value(report.held_item);
  json.key("held_item_number").value(report.held_item_number);
  json.key("pid").value(report.pid);
  json.key("gender").value(gender_word(report.gender));
  json.key("shiny").value(report.shiny);
}

std::string place_line(const PlaceReport& report) {
  if (report.empty) return std::to_string(report.place) + ": (empty)";
  char numbers[160];
  std::snprintf(numbers, sizeof numbers, " Lv.%d %s%s OT %s ID %05u PID 0x%08X", report.level,
                gender_word(report.gender), report.shiny ? " shiny" : "", report.ot_name.c_str(), report.ot_id,
                report.pid);
  std::string line = std::to_string(report.place) + ": #" + std::to_string(report.species) + " " +
                     report.species_name + " \"" + report.nickname + "\"" + numbers;
  if (report.held_item_number != 0) line += " holding " + report.held_item;
  return line;
}

}  // namespace tanager::cli

// One monster place as the command-line tool prints it: the fields a person checks first, read from the
// plain form of its record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/plain_text.h"
#include "cli/json_writer.h"
#include "monster/game_text.h"

namespace tanager::cli {

// A name of a record in UTF-8, held in the report itself so that reporting a place allocates nothing.
template <std::size_t FieldSize>
class RecordName {
 public:
  void read(std::span<const uint8_t> field) {
    length_ = game_text_to_utf8(field, std::span<char>(reinterpret_cast<char*>(bytes_.data()), bytes_.size()));
  }
  std::string_view view() const { return {reinterpret_cast<const char*>(bytes_.data()), length_}; }

 private:
  // Left unfilled: only the name's own bytes are read back, and filling them all took longer than
  // converting the name. Unsigned bytes, which a copy of the report may copy unfilled.
  std::array<unsigned char, game_text_utf8_capacity(FieldSize)> bytes_;
  std::size_t length_ = 0;
};

// The species' name of the constant table, or for a number no species has the unknown-number text,
// held here (the report may be copied, so no view points into it).
class SpeciesName {
 public:
  void set(uint32_t species);
  std::string_view view() const;
  // Whether the name is the table's, and that name.
  bool in_table() const { return unknown_length_ == 0; }
  PlainText table_name() const { return table_name_; }

 private:
  PlainText table_name_;
  std::array<char, 24> unknown_{};  // "(???:[4294967295])" and room to spare
  std::size_t unknown_length_ = 0;
};

struct PlaceReport {
  // Provided, so that making a report sets what its members say and leaves the name buffers unfilled: the
  // implicit one would fill every byte of the report first.
  PlaceReport() {}

  uint32_t place = 0;  // 1-based
  bool empty = true;
  uint32_t species = 0;
  SpeciesName species_name;  // UTF-8 of the constant table, without padding
  RecordName<NICKNAME_SIZE> nickname;
  int32_t level = 0;
  RecordName<OT_NAME_SIZE> ot_name;
  uint32_t ot_id = 0;
  uint32_t ot_secret_id = 0;
  uint32_t held_item_number = 0;
  PlainText held_item;  // UTF-8 of the constant table, without padding
  uint32_t pid = 0;
  int gender = 0;  // GenderCode
  bool shiny = false;
  int nature = 0;
  bool checksum_ok = false;  // the stored checksum is the one the data gives
};

// The report of a plain record of 136 or 236 bytes; nothing for another length.
std::optional<PlaceReport> report_plain_record(std::span<const uint8_t> plain, uint32_t place);
// The same for a record in stored form (decoded first).
std::optional<PlaceReport> report_stored_record(std::span<const uint8_t> stored, uint32_t place);

PlainText gender_word(int gender);
// A name of the tables in UTF-8, without the blanks that pad it.
std::string display_name(const std::string& gbk_name);

// The place as a JSON object, or only its keys inside an object the caller opened; checksum_ok is the
// last of them.
void write_place_json(JsonWriter& json, const PlaceReport& report);
void write_place_keys(JsonWriter& json, const PlaceReport& report);
// One line for people: "3: 皮卡丘 \"PIKA\" Lv.25 female shiny ..." or "3: (empty)"; a place whose record
// checksum fails is marked.
std::string place_line(const PlaceReport& report);

}  // namespace tanager::cli

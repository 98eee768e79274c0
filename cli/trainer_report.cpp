/*
 * Reads the trainer's data, the party and the boxes out of a loaded save, without changing it. The
 * trainer and the party come from the general block, the boxes from the storage block, through the
 * views the image gives of them. For display, each place is decoded into a full PlaceReport;
 * damaged_places takes a shorter route that looks at species and checksum alone. Boxes are counted
 * from 0 in the calls and from 1 in the texts, places from 1 in both.
 */
#include "cli/trainer_report.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/gbk.h"
#include "base/le.h"
#include "monster/game_text.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "save/game_date.h"
#include "save/trainer_fields.h"

namespace tanager::cli {

TrainerReport report_trainer(const SaveImage& image) {
  const auto general = image.general();
  TrainerReport trainer;
  trainer.name = gbk_to_utf8(game_text_to_gbk(general.subspan(TRAINER_NAME, TRAINER_NAME_SIZE)));
  trainer.id = read_u16(general, TRAINER_ID);
  trainer.secret_id = read_u16(general, TRAINER_SECRET_ID);
  trainer.money = read_u32(general, TRAINER_MONEY);
  trainer.gender = read_u8(general, TRAINER_GENDER);
  trainer.play_hours = read_u16(general, TRAINER_PLAY_HOURS);
  trainer.play_minutes = read_u8(general, TRAINER_PLAY_MINUTES);
  trainer.play_seconds = read_u8(general, TRAINER_PLAY_SECONDS);
  trainer.start_time = read_u32(general, TRAINER_START_TIME);
  // Kept as the save has it, even above six; damaged_places limits the count for its own use.
  trainer.party_count = read_u8(general, PARTY_COUNT);
  return trainer;
}

std::string date_text(uint32_t seconds) {
  const GameDate date = seconds_to_date(seconds);
  char text[40];
  // Month and day come counted from 0, so month 0 and day 0 print as 01-01.
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", date.year, date.month + 1, date.day + 1, date.hour,
                date.minute, date.second);
  return text;
}

void write_trainer_json(JsonWriter& json, const TrainerReport& trainer) {
  json.begin_object();
  json.key("name").value(trainer.name);
  json.key("id").value(trainer.id);
  json.key("secret_id").value(trainer.secret_id);
  json.key("money").value(trainer.money);
  // Any value other than 0 is shown as female.
  json.key("gender").value(trainer.gender == 0 ? "male" : "female");
  json.key("play_hours").value(trainer.play_hours);
  json.key("play_minutes").value(trainer.play_minutes);
  json.key("play_seconds").value(trainer.play_seconds);
  json.key("start_time").value(date_text(trainer.start_time));
  json.end_object();
}

namespace {

// A place the game shows as a Bad Egg: a monster (a species once decoded) whose record checksum fails. Only
// those two are read, as the place report reads them, so every place of a save is looked at quickly.
bool bad_egg(std::span<const uint8_t> stored) {
  std::array<uint8_t, MONSTER_PARTY_SIZE> buffer;
  // Relies on a length of at most MONSTER_PARTY_SIZE, which both uses in damaged_places keep.
  const std::span<uint8_t> plain(buffer.data(), stored.size());
  if (monster_crypt(plain, stored, MONSTER_DECODE) != 0 || record_species(plain) == 0) return false;
  // Has to be read before the next call, which overwrites the field in the buffer with the
  // computed checksum. The save itself stays as it was, since the work is done on the decoded
  // copy.
  const uint16_t stored_checksum = read_u16(plain, FIELD_CHECKSUM);
  monster_update_checksum(plain);
  return read_u16(plain, FIELD_CHECKSUM) != stored_checksum;
}

// The stride leads from one record to the next and the length says how much of each is read. Index
// 2 starts at twice the stride and is reported as place 3.
std::vector<PlaceReport> places(std::span<const uint8_t> first, uint32_t count, uint32_t stride, uint32_t length) {
  std::vector<PlaceReport> reports;
  for (uint32_t i = 0; i < count; ++i) {
    // Every length here is a record length, so a report always comes back.
    reports.push_back(*report_stored_record(first.subspan(i * stride, length), i + 1));
  }
  return reports;
}

}  // namespace

// Gives all the party places whatever the party count says; unused ones are not left out.
std::vector<PlaceReport> party_places(const SaveImage& image) {
  return places(image.general().subspan(PARTY_FIRST), PARTY_PLACES, PARTY_STRIDE, MONSTER_PARTY_SIZE);
}

// Box counts from 0 and place from 1: box 2, place 5 lies two box strides and four slot strides
// after BOX_FIRST. Place 0 is not allowed, as the unsigned subtraction would wrap around. The
// result is a view into the image and lives no longer than it.
std::span<const uint8_t> box_record(const SaveImage& image, uint32_t box, uint32_t place) {
  return image.storage().subspan(BOX_FIRST + BOX_STRIDE * box + BOX_SLOT_STRIDE * (place - 1), MONSTER_STORED_SIZE);
}

std::vector<PlaceReport> box_places(const SaveImage& image, uint32_t box) {
  std::vector<PlaceReport> reports;
  // A stored record's length always gives a report.
  for (uint32_t place = 1; place <= BOX_SLOTS; ++place)
    reports.push_back(*report_stored_record(box_record(image, box, place), place));
  return reports;
}

std::vector<std::string> damaged_places(const SaveImage& image) {
  std::vector<std::string> damaged;
  const auto add = [&](const std::string& where, std::span<const uint8_t> first, uint32_t count, uint32_t stride,
                       std::size_t length) {
    for (uint32_t i = 0; i < count; ++i) {
      if (bad_egg(first.subspan(i * stride, length))) {
        damaged.push_back(where + "place " + std::to_string(i + 1) + ": record checksum fails");
      }
    }
  };
  // A count byte of 200 is cut to six, so the loop stays within the party. Places beyond the count
  // are not examined, although party_places does report them.
  const uint32_t party_count = std::min<uint32_t>(read_u8(image.general(), PARTY_COUNT), PARTY_PLACES);
  add("party ", image.general().subspan(PARTY_FIRST), party_count, PARTY_STRIDE, MONSTER_PARTY_SIZE);
  for (uint32_t box = 0; box < BOX_COUNT; ++box) {
    // The prefix and the place number make texts such as "box 1 place 4: record checksum fails".
    add("box " + std::to_string(box + 1) + " ", image.storage().subspan(BOX_FIRST + BOX_STRIDE * box), BOX_SLOTS,
        BOX_SLOT_STRIDE, MONSTER_STORED_SIZE);
  }
  return damaged;
}

}  // namespace tanager::cli

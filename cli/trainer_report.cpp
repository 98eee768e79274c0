#include "cli/trainer_report.h"

#include <cstdio>

#include "base/gbk.h"
#include "base/le.h"
#include "monster/game_text.h"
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
  trainer.party_count = read_u8(general, PARTY_COUNT);
  return trainer;
}

std::string date_text(uint32_t seconds) {
  const GameDate date = seconds_to_date(seconds);
  char text[40];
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
  json.key("gender").value(trainer.gender == 0 ? "male" : "female");
  json.key("play_hours").value(trainer.play_hours);
  json.key("play_minutes").value(trainer.play_minutes);
  json.key("play_seconds").value(trainer.play_seconds);
  json.key("start_time").value(date_text(trainer.start_time));
  json.end_object();
}

namespace {

std::vector<PlaceReport> places(std::span<const uint8_t> first, uint32_t count, uint32_t stride, uint32_t length) {
  std::vector<PlaceReport> reports;
  for (uint32_t i = 0; i < count; ++i) {
    // Every length here is a record length, so a report always comes back.
    reports.push_back(*report_stored_record(first.subspan(i * stride, length), i + 1));
  }
  return reports;
}

}  // namespace

std::vector<PlaceReport> party_places(const SaveImage& image) {
  return places(image.general().subspan(PARTY_FIRST), PARTY_PLACES, PARTY_STRIDE, MONSTER_PARTY_SIZE);
}

std::vector<PlaceReport> box_places(const SaveImage& image, uint32_t box) {
  return places(image.storage().subspan(BOX_FIRST + BOX_STRIDE * box), BOX_SLOTS, BOX_SLOT_STRIDE,
                MONSTER_STORED_SIZE);
}

}  // namespace tanager::cli

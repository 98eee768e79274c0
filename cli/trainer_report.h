// The trainer's values of the active general block, as the command-line tool prints them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cli/json_writer.h"
#include "cli/place_report.h"
#include "save/save_image.h"

namespace tanager::cli {

struct TrainerReport {
  std::string name;  // UTF-8
  uint32_t id = 0;
  uint32_t secret_id = 0;
  uint32_t money = 0;
  uint32_t gender = 0;  // 0 male, else female
  uint32_t play_hours = 0, play_minutes = 0, play_seconds = 0;
  uint32_t start_time = 0;  // seconds since 2000-01-01
  uint32_t party_count = 0;
};

TrainerReport report_trainer(const SaveImage& image);

// "2008-01-02 03:04:05"
std::string date_text(uint32_t seconds);

void write_trainer_json(JsonWriter& json, const TrainerReport& trainer);

// The six party places, or the 30 places of box `box` (0-17), of the active blocks.
std::vector<PlaceReport> party_places(const SaveImage& image);
std::vector<PlaceReport> box_places(const SaveImage& image, uint32_t box);
// The stored record of place `place` (1-30) of box `box` (0-17).
std::span<const uint8_t> box_record(const SaveImage& image, uint32_t box, uint32_t place);

// "party place 2: record checksum fails", "box 1 place 1: ...": every place the game reads (the party
// up to its count, every box) that holds a monster whose record checksum fails, which the game shows as
// a Bad Egg. An empty place is none, whatever its bytes: the game finds no species there.
std::vector<std::string> damaged_places(const SaveImage& image);

}  // namespace tanager::cli

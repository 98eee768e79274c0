#include "cli/box_listing.h"

#include "cli/cli_support.h"
#include "cli/trainer_report.h"
#include "save/trainer_fields.h"

namespace tanager::cli {
namespace {

// Room for a box of places in JSON, so the document grows without copying itself.
constexpr std::size_t BOX_JSON_BYTES = 8192;

// Each place goes into the document as it is reported, so no list of the box's reports is built (nor a
// report copied). A stored record's length always gives a report.
void write_places(JsonWriter& json, const SaveImage& image, uint32_t box) {
  json.key("places").begin_array();
  for (uint32_t place = 1; place <= BOX_SLOTS; ++place)
    write_place_json(json, *report_stored_record(box_record(image, box, place), place));
  json.end_array();
}

}  // namespace

std::optional<std::vector<uint32_t>> box_numbers(const std::string& word) {
  std::vector<uint32_t> boxes;
  if (word == "all") {
    for (uint32_t box = 1; box <= BOX_COUNT; ++box) boxes.push_back(box);
    return boxes;
  }
  for (std::size_t start = 0;; ) {
    const std::size_t comma = word.find(',', start);
    const auto box = number_in_range(word.substr(start, comma == std::string::npos ? std::string::npos : comma - start),
                                     BOX_COUNT, "box");
    if (!box) return std::nullopt;
    boxes.push_back(*box);
    if (comma == std::string::npos) return boxes;
    start = comma + 1;
  }
}

void write_boxes_json(JsonWriter& json, const SaveImage& image, std::span<const uint32_t> boxes, bool several) {
  json.reserve(BOX_JSON_BYTES * boxes.size());
  json.begin_object();
  if (several) json.key("boxes").begin_array();
  for (const uint32_t box : boxes) {
    if (several) {
      json.begin_object();
      json.key("box").value(box);
    }
    write_places(json, image, box - 1);
    if (several) json.end_object();
  }
  if (several) json.end_array();
  json.end_object();
}

std::vector<std::string> boxes_lines(const SaveImage& image, std::span<const uint32_t> boxes, bool several) {
  std::vector<std::string> lines;
  for (const uint32_t box : boxes) {
    if (several) lines.push_back("box " + std::to_string(box) + ":");
    for (const PlaceReport& place : box_places(image, box - 1)) lines.push_back(place_line(place));
  }
  return lines;
}

}  // namespace tanager::cli

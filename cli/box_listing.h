// What `box` prints: the places of one box or of several, as a JSON document or as lines for people.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/json_writer.h"
#include "save/save_image.h"

namespace tanager::cli {

// The boxes named by "N", "N,M,..." (in that order) or "all", numbered 1-18; nothing after an error line
// for any other word.
std::optional<std::vector<uint32_t>> box_numbers(const std::string& word);

// One box: {"places": [PLACE]}, as `party` prints its places. Several: {"boxes": [{"box": N, "places":
// [PLACE]}, ...]}, the boxes in the order asked for.
void write_boxes_json(JsonWriter& json, const SaveImage& image, std::span<const uint32_t> boxes, bool several);
// One box: a line per place. Several: a line "box N:" before the lines of each.
std::vector<std::string> boxes_lines(const SaveImage& image, std::span<const uint32_t> boxes, bool several);

}  // namespace tanager::cli

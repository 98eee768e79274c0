// A gift or wonder card record as the command-line tool prints it: its type, parameter and card number,
// a card's face, and the monster it carries as a place.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/json_writer.h"

namespace tanager::cli {

// The record's keys inside an object the caller opened; a card is a gift record with its face after it.
// `slot` (1-based) and `empty` are written first when a slot is given.
void write_gift_keys(JsonWriter& json, std::span<const uint8_t> record, bool card, std::optional<uint32_t> slot);
// The lines for people, the first led by `heading` ("gift", "card 2"...).
std::vector<std::string> gift_lines(std::span<const uint8_t> record, bool card, const std::string& heading);
// A slot counts as empty while its type byte is 0.
bool gift_empty(std::span<const uint8_t> record);

}  // namespace tanager::cli

#include "monster/location_pair.h"

namespace tanager {

namespace {

// The games of origin that keep the new field: HeartGold, SoulSilver and Platinum.
constexpr uint8_t ORIGIN_HEARTGOLD = 7;
constexpr uint8_t ORIGIN_SOULSILVER = 8;
constexpr uint8_t ORIGIN_PLATINUM = 12;

// Places that came after Diamond and Pearl: the new areas and the new people who hand out eggs and
// monsters.
struct PlaceRange {
  uint16_t first;
  uint16_t last;
};
constexpr PlaceRange PLACES_AFTER_DIAMOND_PEARL[] = {{112, 1999}, {2011, 2999}};

bool diamond_pearl_lack(uint16_t location) {
  for (const PlaceRange& range : PLACES_AFTER_DIAMOND_PEARL) {
    if (location >= range.first && location <= range.last) return true;
  }
  return false;
}

bool keeps_new_field(uint8_t origin_game) {
  return origin_game == ORIGIN_PLATINUM || origin_game == ORIGIN_HEARTGOLD || origin_game == ORIGIN_SOULSILVER;
}

}  // namespace

LocationPair stored_location(uint16_t location, uint8_t origin_game) {
  if (location == 0) return {0, 0};
  if (diamond_pearl_lack(location)) return {LOCATION_FARAWAY, location};
  return {location, keeps_new_field(origin_game) ? location : uint16_t{0}};
}

}  // namespace tanager

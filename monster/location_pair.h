// Platinum keeps each of a monster's two locations (where it was met, where its egg was received) twice:
// in the field Diamond and Pearl read (egg 0x7E, met 0x80) and in a field of its own (egg 0x44, met 0x46).
// For a place that Diamond and Pearl do not have, the old field holds 3002 "遥远的地方" and only the new
// one the true place; the new field is 0 for a monster from Diamond or Pearl.
#pragma once

#include <cstdint>

namespace tanager {

// The place Diamond and Pearl show for a place they do not have.
inline constexpr uint16_t LOCATION_FARAWAY = 3002;

struct LocationPair {
  uint16_t old_field;       // the Diamond and Pearl field
  uint16_t platinum_field;  // Platinum's own
};

// The place the game means: its own field when set, else the old one.
inline constexpr uint16_t shown_location(LocationPair pair) {
  return pair.platinum_field != 0 ? pair.platinum_field : pair.old_field;
}

// Both fields as the game writes a place for a monster of this game of origin: 0 stays 0 in both; a
// place Diamond and Pearl lack goes into the new field behind 3002 in the old; any other place goes
// into the old field, and into the new one too for a monster from Platinum, HeartGold or SoulSilver.
LocationPair stored_location(uint16_t location, uint8_t origin_game);

}  // namespace tanager

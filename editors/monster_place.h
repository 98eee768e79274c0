// A monster place: the bytes of one record in its stored form (136 for a box place, 236 for every
// other), inside some buffer: a party place of the image, a box place of the box editor's copy of the
// storage area, the monster inside a gift or card of the gift editor's copy of the general block. The
// monster editor, the file commands and the label refresh take a place; the windows only compute which
// place a button means. A place never outlives its buffer.
#pragma once

#include <cstdint>
#include <span>

#include "monster/monster_record.h"
#include "save/trainer_fields.h"

namespace tanager {

using MonsterPlace = std::span<uint8_t>;

// Party place i (0-5) of a general block.
inline MonsterPlace party_place(std::span<uint8_t> general, uint32_t i) {
  return general.subspan(PARTY_FIRST + PARTY_STRIDE * i, MONSTER_PARTY_SIZE);
}

// Place i (0-29) of box b (0-17) of a storage block.
inline MonsterPlace box_place(std::span<uint8_t> storage, uint32_t box, uint32_t i) {
  return storage.subspan(BOX_FIRST + BOX_STRIDE * box + BOX_SLOT_STRIDE * i, MONSTER_STORED_SIZE);
}

// The 30 places of box b (0-17) of a storage block, one after the other.
inline std::span<uint8_t> whole_box(std::span<uint8_t> storage, uint32_t box) {
  return storage.subspan(BOX_FIRST + BOX_STRIDE * box, BOX_STRIDE);
}

// The monster of gift i (0-7) and of card i (0-2) of a general block.
inline MonsterPlace gift_place(std::span<uint8_t> general, uint32_t i) {
  return general.subspan(GIFT_FIRST + GIFT_STRIDE * i + GIFT_MONSTER, MONSTER_PARTY_SIZE);
}

inline MonsterPlace card_place(std::span<uint8_t> general, uint32_t i) {
  return general.subspan(CARD_FIRST + CARD_STRIDE * i + GIFT_MONSTER, MONSTER_PARTY_SIZE);
}

}  // namespace tanager

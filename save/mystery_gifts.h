// The mystery gift area of the general block: the flag that lets the player receive gifts, the set of
// wonder card IDs already received, eight gift records and three wonder cards. A gift record is also the
// whole content of a gift file (.pgt), a card that of a card file (.pcd). Only the fields below are read
// or written; every other byte of a record stays as it is.
#pragma once

#include <cstdint>
#include <span>

#include "save/game_date.h"
#include "save/trainer_fields.h"

namespace tanager {

inline constexpr uint32_t GIFT_RECEIVABLE = 0x0048;    // u8: non-zero lets the player receive gifts
inline constexpr uint32_t RECEIVED_CARD_IDS = 0xB4C0;  // 256 bytes: bit n (n mod 8 of byte n div 8) for ID n
inline constexpr uint32_t CARD_ID_LOWEST = 1;          // bits 0 and 2047 are no card's
inline constexpr uint32_t CARD_ID_HIGHEST = 2046;

// A gift record (GIFT_STRIDE bytes); its monster is a party record in stored form at GIFT_MONSTER.
inline constexpr uint32_t GIFT_RECORD_SIZE = GIFT_STRIDE;
inline constexpr uint32_t GIFT_TYPE = 0;         // u8, one of GiftType
inline constexpr uint32_t GIFT_CARD_NUMBER = 2;  // u16: the card slot that goes with the gift, 0-3
inline constexpr uint32_t GIFT_PARAMETER = 4;    // u16, its meaning by the type
inline constexpr uint32_t GIFT_CARD_NUMBER_MOST = CARD_COUNT;

// A wonder card (CARD_STRIDE bytes): its own gift record first, then the card's face.
inline constexpr uint32_t CARD_RECORD_SIZE = CARD_STRIDE;
inline constexpr uint32_t CARD_TITLE = 260;          // GameText, GIFT_TITLE_SIZE bytes
inline constexpr uint32_t CARD_SHARE_TARGETS = 333;  // u8: the games the card can be shared with
inline constexpr uint32_t CARD_ID = 336;             // u16, 1-2046
inline constexpr uint32_t CARD_COMMENT = 340;        // GameText, GIFT_DESCRIPTION_SIZE bytes
inline constexpr uint32_t CARD_SHARE_COUNT = 840;    // u8: shares left, CARD_SHARES_UNLIMITED for no end
inline constexpr uint32_t CARD_ICONS = 842;          // three u16 icons of the card's front
inline constexpr uint32_t CARD_ICON_COUNT = 3;
inline constexpr uint32_t CARD_RECEIVED_DATE = 852;  // u16: days since 2000-01-01
inline constexpr uint8_t CARD_SHARES_UNLIMITED = 255;
inline constexpr uint8_t CARD_SHARES_MOST = 254;

// Share target bits of the byte at CARD_SHARE_TARGETS; the other bits are the game's.
inline constexpr uint8_t SHARE_DIAMOND = 0x04;
inline constexpr uint8_t SHARE_PEARL = 0x08;
inline constexpr uint8_t SHARE_PLATINUM = 0x10;

// What a gift carries. The parameter is the owner flag (0: the player is the owner) for a monster or an
// egg, the item, rule, seal, accessory or Pokétch application number, and unused for the rest.
enum GiftType : uint8_t {
  GIFT_NONE = 0,
  GIFT_POKEMON = 1,
  GIFT_EGG = 2,
  GIFT_ITEM = 3,
  GIFT_RULE = 4,
  GIFT_SEAL = 5,
  GIFT_ACCESSORY = 6,
  GIFT_MANAPHY_EGG = 7,
  GIFT_MEMBER_CARD = 8,
  GIFT_OAKS_LETTER = 9,
  GIFT_AZURE_FLUTE = 10,
  GIFT_POKETCH_APP = 11,
  GIFT_SECRET_KEY = 12,
};
inline constexpr uint8_t GIFT_TYPE_HIGHEST = GIFT_SECRET_KEY;

// Gift slot i (0-7) and card slot i (0-2) of a general block.
inline std::span<uint8_t> gift_slot(std::span<uint8_t> general, uint32_t i) {
  return general.subspan(GIFT_FIRST + GIFT_STRIDE * i, GIFT_RECORD_SIZE);
}
inline std::span<const uint8_t> gift_slot(std::span<const uint8_t> general, uint32_t i) {
  return general.subspan(GIFT_FIRST + GIFT_STRIDE * i, GIFT_RECORD_SIZE);
}
inline std::span<uint8_t> card_slot(std::span<uint8_t> general, uint32_t i) {
  return general.subspan(CARD_FIRST + CARD_STRIDE * i, CARD_RECORD_SIZE);
}
inline std::span<const uint8_t> card_slot(std::span<const uint8_t> general, uint32_t i) {
  return general.subspan(CARD_FIRST + CARD_STRIDE * i, CARD_RECORD_SIZE);
}

// The received card ID set; n must be within 0-2047.
bool card_id_received(std::span<const uint8_t> general, uint32_t n);
void set_card_id_received(std::span<uint8_t> general, uint32_t n, bool received);

// The received date: a day count since 2000-01-01 and the calendar date it names (year, month index
// 0-11, day index from 0). The day count is taken as seconds in 32 bits, as the game's conversion does.
GameDate date_of_days(uint16_t days);
uint16_t days_of_date(uint32_t year, uint32_t month_index, uint32_t day_index);

}  // namespace tanager

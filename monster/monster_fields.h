// The field map of the plain monster record: every field the editors read or write, at its offset from
// the start of the record, with its width and the bits packed into it. Offsets from 136 on exist in the
// party form only. Ranges marked raw are not interpreted and are shown as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/le.h"
#include "monster/game_text.h"  // NICKNAME_SIZE, OT_NAME_SIZE

namespace tanager {

// Stat order, used by every six-value group of the record and of the derived values.
enum Stat : int {
  STAT_HP = 0,
  STAT_ATTACK = 1,
  STAT_DEFENSE = 2,
  STAT_SPEED = 3,
  STAT_SP_ATTACK = 4,
  STAT_SP_DEFENSE = 5,
};
inline constexpr int STAT_COUNT = 6;

inline constexpr std::size_t FIELD_PID = 0x00;       // u32 personality value
inline constexpr std::size_t FIELD_CHECKSUM = 0x06;  // u16
inline constexpr std::size_t FIELD_SPECIES = 0x08;   // u16: 0 none, 1-493
inline constexpr std::size_t FIELD_HELD_ITEM = 0x0A;     // u16
inline constexpr std::size_t FIELD_OT_ID = 0x0C;         // u16
inline constexpr std::size_t FIELD_OT_SECRET_ID = 0x0E;  // u16
inline constexpr std::size_t FIELD_EXPERIENCE = 0x10;    // u32
// u8; for an egg the same byte counts the steps left to hatching, in units of 256.
inline constexpr std::size_t FIELD_FRIENDSHIP = 0x14;
inline constexpr std::size_t FIELD_ABILITY = 0x15;   // u8
inline constexpr std::size_t FIELD_MARKINGS = 0x16;  // u8, bits 0-5: box marks 1-6
inline constexpr std::size_t FIELD_LANGUAGE = 0x17;  // u8
inline constexpr std::size_t FIELD_EFFORT = 0x18;    // 6 x u8 in stat order
inline constexpr std::size_t FIELD_CONTEST = 0x1E;   // 6 x u8: Cool, Beauty, Cute, Smart, Tough, Sheen
inline constexpr std::size_t FIELD_RIBBONS_SINNOH_A = 0x24;  // 4 bytes: 28 bits, byte 39 bits 0-3 last
inline constexpr std::size_t FIELD_MOVES = 0x28;             // 4 x u16
inline constexpr std::size_t FIELD_PP = 0x30;                // 4 x u8
inline constexpr std::size_t FIELD_PP_UPS = 0x34;            // 4 x u8
inline constexpr std::size_t FIELD_IV_WORD = 0x38;           // u32, see IV_*
inline constexpr std::size_t FIELD_RIBBONS_HOENN = 0x3C;     // 4 bytes: 32 bits
inline constexpr std::size_t FIELD_FORM_BYTE = 0x40;         // u8, see FORM_*
inline constexpr std::size_t FIELD_RAW_AFTER_FORM = 0x41;    // 7 bytes, raw
// Platinum keeps its own copy of the two locations inside those raw bytes (location_pair.h).
inline constexpr std::size_t FIELD_EGG_LOCATION_PLATINUM = 0x44;  // u16
inline constexpr std::size_t FIELD_MET_LOCATION_PLATINUM = 0x46;  // u16
inline constexpr std::size_t FIELD_NICKNAME = 0x48;          // GameText, at most 10 characters
inline constexpr std::size_t FIELD_RAW_AFTER_NICKNAME = 0x5E;  // 1 byte, raw
inline constexpr std::size_t FIELD_ORIGIN_GAME = 0x5F;         // u8
// 3 bytes: nibbles Cool, Beauty, Cute, Smart, Tough from the low nibble of byte 96 on; within a nibble
// bits 0-3 are the Normal, Great, Ultra and Master ranks.
inline constexpr std::size_t FIELD_RIBBONS_CONTEST = 0x60;
inline constexpr std::size_t FIELD_RAW_AFTER_CONTEST_RIBBONS = 0x63;  // 5 bytes, raw
inline constexpr std::size_t FIELD_OT_NAME = 0x68;                    // GameText, at most 7 characters
inline constexpr std::size_t FIELD_EGG_DATE = 0x78;  // 3 x u8: year - 2000, month, day
inline constexpr std::size_t FIELD_MET_DATE = 0x7B;  // 3 x u8: year - 2000, month, day
inline constexpr std::size_t FIELD_EGG_LOCATION = 0x7E;  // u16
inline constexpr std::size_t FIELD_MET_LOCATION = 0x80;  // u16
inline constexpr std::size_t FIELD_POKERUS = 0x82;       // u8, see POKERUS_*
inline constexpr std::size_t FIELD_BALL = 0x83;          // u8
inline constexpr std::size_t FIELD_MET_LEVEL = 0x84;     // u8, see MET_*
inline constexpr std::size_t FIELD_RAW_AFTER_MET_LEVEL = 0x85;  // 2 bytes, raw; byte 0x87 is never touched
// Party form only.
inline constexpr std::size_t FIELD_STATUS = 0x88;      // u8, see STATUS_*
inline constexpr std::size_t FIELD_LEVEL = 0x8C;       // u8
inline constexpr std::size_t FIELD_FAINTED = 0x8D;     // u8, nonzero: shown as fainted
inline constexpr std::size_t FIELD_CURRENT_HP = 0x8E;  // u16
inline constexpr std::size_t FIELD_STATS = 0x90;       // 6 x u16 in stat order, the first the maximum HP

inline constexpr std::size_t FIELD_MOVE_COUNT = 4;
inline constexpr std::size_t FIELD_DATE_SIZE = 3;
inline constexpr std::size_t FIELD_RAW_AFTER_FORM_SIZE = 7;
inline constexpr std::size_t FIELD_RAW_AFTER_NICKNAME_SIZE = 1;
inline constexpr std::size_t FIELD_RAW_AFTER_CONTEST_RIBBONS_SIZE = 5;
inline constexpr std::size_t FIELD_RAW_AFTER_MET_LEVEL_SIZE = 2;
inline constexpr std::size_t FIELD_RIBBONS_CONTEST_SIZE = 3;

// iv_word: six 5-bit individual values in stat order from bit 0, then the egg and nicknamed flags.
inline constexpr int IV_BITS = 5;
inline constexpr uint32_t IV_MAX = 31;
inline constexpr uint32_t IV_EGG = 1u << 30;
inline constexpr uint32_t IV_NICKNAMED = 1u << 31;

// form_byte.
inline constexpr uint8_t FORM_FATEFUL_ENCOUNTER = 0x01;
inline constexpr uint8_t FORM_FEMALE = 0x02;
inline constexpr uint8_t FORM_GENDERLESS = 0x04;
inline constexpr int FORM_NUMBER_SHIFT = 3;
inline constexpr uint8_t FORM_NUMBER_MASK = 0xF8;

inline constexpr uint8_t MARKINGS_MASK = 0x3F;

// met_level.
inline constexpr uint8_t MET_LEVEL_MASK = 0x7F;
inline constexpr uint8_t MET_OT_FEMALE = 0x80;

// pokerus: a nonzero strain means infected, a nonzero cured nibble immune.
inline constexpr uint8_t POKERUS_STRAIN_MASK = 0x0F;
inline constexpr uint8_t POKERUS_CURED_MASK = 0xF0;

// status.
inline constexpr uint8_t STATUS_SLEEP_MASK = 0x07;
inline constexpr uint8_t STATUS_POISON = 0x08;
inline constexpr uint8_t STATUS_BURN = 0x10;
inline constexpr uint8_t STATUS_FREEZE = 0x20;
inline constexpr uint8_t STATUS_PARALYSIS = 0x40;
inline constexpr uint8_t STATUS_BAD_POISON = 0x80;

inline constexpr uint32_t individual_value(uint32_t iv_word, Stat stat) {
  return (iv_word >> (IV_BITS * stat)) & IV_MAX;
}

// The iv_word with one individual value replaced; values above 31 are cut to their low five bits.
inline constexpr uint32_t with_individual_value(uint32_t iv_word, Stat stat, uint32_t value) {
  const int shift = IV_BITS * stat;
  return (iv_word & ~(IV_MAX << shift)) | ((value & IV_MAX) << shift);
}

inline uint32_t record_pid(std::span<const uint8_t> record) { return read_u32(record, FIELD_PID); }
inline uint16_t record_species(std::span<const uint8_t> record) { return read_u16(record, FIELD_SPECIES); }
inline uint32_t record_experience(std::span<const uint8_t> record) { return read_u32(record, FIELD_EXPERIENCE); }

// ot_id in the low and ot_secret_id in the high 16 bits, the form the shiny rule takes.
inline uint32_t record_trainer_id(std::span<const uint8_t> record) {
  return read_u16(record, FIELD_OT_ID) | (static_cast<uint32_t>(read_u16(record, FIELD_OT_SECRET_ID)) << 16);
}

inline std::span<const uint8_t> record_nickname(std::span<const uint8_t> record) {
  return record.subspan(FIELD_NICKNAME, NICKNAME_SIZE);
}

}  // namespace tanager

// Where the trainer's and the world's single values lie in the general block.
#pragma once

#include <cstdint>

namespace tanager {

inline constexpr uint32_t TRAINER_START_TIME = 0x0034;  // u32 seconds since 2000-01-01
inline constexpr uint32_t TRAINER_FIRST_CLEAR_TIME = 0x003C;  // u32, first entry to the hall of fame
inline constexpr uint32_t TRAINER_NAME = 0x0068;        // GameText, 16 bytes
inline constexpr uint32_t TRAINER_ID = 0x0078;          // u16
inline constexpr uint32_t TRAINER_SECRET_ID = 0x007A;   // u16
inline constexpr uint32_t TRAINER_MONEY = 0x007C;       // u32
inline constexpr uint32_t TRAINER_GENDER = 0x0080;      // u8: 0 male, any other value female
inline constexpr uint32_t TRAINER_BADGES = 0x0082;          // u8, one bit per gym badge
inline constexpr uint32_t TRAINER_LINK_APPEARANCE = 0x0083;  // u8
inline constexpr uint32_t TRAINER_INFO_FLAGS = 0x0085;       // u8 bit set
inline constexpr uint8_t NATIONAL_POKEDEX_BIT = 0x02;        // the game's copy of NATIONAL_POKEDEX
inline constexpr uint32_t TRAINER_PLAY_HOURS = 0x008A;  // u16
inline constexpr uint32_t TRAINER_PLAY_MINUTES = 0x008C;  // u8
inline constexpr uint32_t TRAINER_PLAY_SECONDS = 0x008D;  // u8
inline constexpr uint32_t PARTY_COUNT = 0x009C;         // u8
inline constexpr uint32_t PARTY_FIRST = 0x00A0;         // six party records of 236 bytes
inline constexpr uint32_t PARTY_STRIDE = 236;
inline constexpr uint32_t PARTY_PLACES = 6;
inline constexpr uint32_t MINING_MUSEUM_SPECIES = 0x0F14;  // u16, the monster waiting at the museum
inline constexpr uint32_t WORLD_MAP = 0x1280;           // u16
// The game keeps the player's position twice: beside the map id, and at WORLD_X / WORLD_Y.
inline constexpr uint32_t LOCATION_X = 0x1288;          // u16
inline constexpr uint32_t LOCATION_Y = 0x128C;          // u16
inline constexpr uint32_t POKEDEX_OBTAINED = 0x1642;    // u8 flag
inline constexpr uint32_t NATIONAL_POKEDEX = 0x1643;    // u8 flag
inline constexpr uint32_t DAYCARE_EGG_PID = 0x182C;     // u32 PID of the egg at the day-care; 0: none
inline constexpr uint32_t RIVAL_NAME = 0x27E8;          // GameText, 16 bytes
inline constexpr uint32_t WORLD_X = 0x287E;             // u16
inline constexpr uint32_t WORLD_Y = 0x2882;             // u16
inline constexpr uint32_t WORLD_Z = 0x2886;             // u16
inline constexpr uint32_t REPEL_STEPS = 0x8073;         // u8

// The mystery gifts: eight gift records of 260 bytes and three wonder cards of 856 bytes; the monster
// inside each starts 8 bytes into its record.
inline constexpr uint32_t GIFT_FIRST = 0xB5C0;
inline constexpr uint32_t GIFT_STRIDE = 260;
inline constexpr uint32_t GIFT_COUNT = 8;
inline constexpr uint32_t CARD_FIRST = 0xBDE0;
inline constexpr uint32_t CARD_STRIDE = 856;
inline constexpr uint32_t CARD_COUNT = 3;
inline constexpr uint32_t GIFT_MONSTER = 8;

// The storage block: 18 boxes of 30 box-form records, then the box names and wallpapers.
inline constexpr uint32_t BOX_FIRST = 4;
inline constexpr uint32_t BOX_COUNT = 18;
inline constexpr uint32_t BOX_SLOTS = 30;
inline constexpr uint32_t BOX_STRIDE = 4080;
inline constexpr uint32_t BOX_SLOT_STRIDE = 136;
inline constexpr uint32_t BOX_NAMES = 0x11EE4;  // 40 bytes a box, of which the editor uses 18
inline constexpr uint32_t BOX_NAME_STRIDE = 40;
inline constexpr uint32_t BOX_WALLPAPERS = 0x121B4;  // one byte a box

}  // namespace tanager

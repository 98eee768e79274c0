// The record counters of the general block that the records editor shows: the underground statistics,
// the battle facility streaks and the battle points, each with its edit, width and largest value. The
// time of the first Hall of Fame entry is a date and lies among the trainer's fields
// (save/trainer_fields.h).
#pragma once

#include <cstdint>
#include <span>

namespace tanager {

class SaveImage;

inline constexpr uint32_t UNDERGROUND_PEOPLE_MET = 0x3CB4;
inline constexpr uint32_t UNDERGROUND_FURNITURE_DUG = 0x3CB8;
inline constexpr uint32_t UNDERGROUND_SPHERES_DUG = 0x3CC0;
inline constexpr uint32_t UNDERGROUND_FOSSILS_DUG = 0x3CC4;
inline constexpr uint32_t UNDERGROUND_TRAPS_SET = 0x3CCC;
inline constexpr uint32_t UNDERGROUND_TRAPS_HIT = 0x3CD0;
inline constexpr uint32_t UNDERGROUND_FLAGS_TAKEN = 0x3CE8;
// Ten u16 streaks, best and last in turn, one pair per battle style.
inline constexpr uint32_t BATTLE_STREAKS = 0x68E0;
inline constexpr uint32_t BATTLE_POINTS = 0x7234;

struct RecordCounter {
  int edit;             // control id in the records editor
  const char* caption;  // UTF-8 label beside the edit
  uint32_t offset;      // general block offset
  uint32_t width;       // 2 or 4 bytes
  int digits;           // typing limit of the edit
  uint32_t limit;       // largest value stored
};

// The underground counters, in the order the editor writes them.
std::span<const RecordCounter> underground_counters();
// The streaks and the battle points, in the order the editor writes them.
std::span<const RecordCounter> battle_counters();

uint32_t read_counter(const SaveImage& image, const RecordCounter& counter);
// Stores the value clamped to the counter's limit.
void write_counter(SaveImage& image, const RecordCounter& counter, uint32_t value);

}  // namespace tanager

// Control ids of the event editor (template 3), with the roaming monsters as one table of rows: the
// two rows of the game's slots 1 and 2 keep the system's own ids, the four other slots (Mesprit and the
// three birds) take ids from 2000 on, slot s from 2000 + 100 s. Labels and group boxes of every row take
// theirs from the same base.
#pragma once

#include <cstdint>

#include "save/roamers.h"

namespace tanager {

inline constexpr int EVENT_EDITOR_TEMPLATE = 3;

namespace event_ids {

inline constexpr int EGG_GROUP = 165;
inline constexpr int HAS_EGG = 166;
inline constexpr int EGG_PID_LABEL = 167;
inline constexpr int EGG_PID = 168;
inline constexpr int EGG_GENERATE = 169;
inline constexpr int MUSEUM_LABEL = 112;
inline constexpr int MUSEUM = 1113;
inline constexpr int BADGE_GROUP = 102;
inline constexpr int FIRST_BADGE = 3104;  // badge bit b has the check box 3104 + b
inline constexpr int BADGE_COUNT = 8;
inline constexpr int STORY_EVENTS = 164;  // created disabled and never enabled
inline constexpr int GIFTS = 172;
inline constexpr int ROAMER_GROUP = 9100;

}  // namespace event_ids

inline constexpr int ROAMER_STATUS_BOXES = 5;  // sleep, poison, burn, freeze, paralysis

struct RoamerRow {
  uint32_t slot;
  const char* caption;  // the slot's monster, the caption of the row's group
  int present, species, pid, generate, level;
  int ivs[ROAMER_IV_COUNT];
  int hp;
  int statuses[ROAMER_STATUS_BOXES];

  // The ids the system does not give: the map id edit, the labels and the group boxes.
  constexpr int base() const { return 2000 + 100 * static_cast<int>(slot); }
  constexpr int map() const { return base() + 18; }
  constexpr int group() const { return base() + 20; }
  constexpr int iv_group() const { return base() + 21; }
  constexpr int status_group() const { return base() + 22; }
  constexpr int species_label() const { return base() + 30; }
  constexpr int pid_label() const { return base() + 31; }
  constexpr int level_label() const { return base() + 32; }
  constexpr int iv_label(uint32_t k) const { return base() + 33 + static_cast<int>(k); }
  constexpr int hp_label() const { return base() + 39; }
  constexpr int map_label() const { return base() + 40; }
};

constexpr RoamerRow extra_roamer_row(uint32_t slot, const char* caption) {
  const int b = 2000 + 100 * static_cast<int>(slot);
  return {slot,   caption,
          b + 1,  b + 2,
          b + 3,  b + 4,
          b + 5,  {b + 6, b + 7, b + 8, b + 9, b + 10, b + 11},
          b + 12, {b + 13, b + 14, b + 15, b + 16, b + 17}};
}

// In slot order.
inline constexpr RoamerRow ROAMER_ROWS[ROAMER_SLOTS] = {
    extra_roamer_row(0, "艾姆利多"),
    {1, "克雷色利亚", 105, 107, 109, 162, 125, {113, 115, 116, 119, 121, 123}, 127, {129, 130, 131, 132, 133}},
    {2, "(未使用)", 134, 135, 136, 163, 137, {139, 140, 141, 142, 143, 144}, 145, {147, 148, 149, 150, 151}},
    extra_roamer_row(3, "火焰鸟"),
    extra_roamer_row(4, "闪电鸟"),
    extra_roamer_row(5, "急冻鸟"),
};

}  // namespace tanager

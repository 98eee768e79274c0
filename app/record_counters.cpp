/*
 * Describes each counter of the records editor as a table row and moves values between those rows
 * and the general block. The editor builds its edits from the same tables that it reads and writes
 * through, so a new row gets its control and its storage together. Values are clamped on writing,
 * not on reading.
 */
#include "app/record_counters.h"

#include <algorithm>

#include "base/le.h"
#include "save/save_image.h"

namespace tanager {

namespace {

// Digits and limit belong together: six digits reach 999999, four reach 9999.
constexpr int COUNTER_DIGITS = 6;
constexpr uint32_t COUNTER_LIMIT = 999999;
constexpr int STREAK_DIGITS = 4;
constexpr uint32_t STREAK_LIMIT = 9999;

// Streaks are two bytes apart, so streak(9) is 0x68E0 + 18 = 0x68F2. Even k is a best streak, odd
// k the last one.
constexpr uint32_t streak(int k) { return BATTLE_STREAKS + 2 * static_cast<uint32_t>(k); }

constexpr RecordCounter UNDERGROUND_COUNTERS[] = {
    {114, "地下遇见的人数", UNDERGROUND_PEOPLE_MET, 4, COUNTER_DIGITS, COUNTER_LIMIT},
    {116, "宝石的挖掘次数", UNDERGROUND_SPHERES_DUG, 4, COUNTER_DIGITS, COUNTER_LIMIT},
    {118, "化石的挖掘次数", UNDERGROUND_FOSSILS_DUG, 4, COUNTER_DIGITS, COUNTER_LIMIT},
    {120, "家具的挖掘次数", UNDERGROUND_FURNITURE_DUG, 4, COUNTER_DIGITS, COUNTER_LIMIT},
    {122, "设置陷阱的次数", UNDERGROUND_TRAPS_SET, 4, COUNTER_DIGITS, COUNTER_LIMIT},
    {124, "中陷阱的次数", UNDERGROUND_TRAPS_HIT, 4, COUNTER_DIGITS, COUNTER_LIMIT},
    {126, "取得旗子的次数", UNDERGROUND_FLAGS_TAKEN, 4, COUNTER_DIGITS, COUNTER_LIMIT},
};

// The editor's grid puts two counters on a row, so each best streak must come directly before its
// last streak.
constexpr RecordCounter BATTLE_COUNTERS[] = {
    {143, "单人战的最高连胜数", streak(0), 2, STREAK_DIGITS, STREAK_LIMIT},
    {145, "单人战的上回连胜数", streak(1), 2, STREAK_DIGITS, STREAK_LIMIT},
    {147, "双人2V2的最高连胜数", streak(2), 2, STREAK_DIGITS, STREAK_LIMIT},
    {149, "双人2V2的上回连胜数", streak(3), 2, STREAK_DIGITS, STREAK_LIMIT},
    {151, "多人2V2的最高连胜数", streak(4), 2, STREAK_DIGITS, STREAK_LIMIT},
    {153, "多人2V2的上回连胜数", streak(5), 2, STREAK_DIGITS, STREAK_LIMIT},
    {155, "连机多人2V2最高连胜数", streak(6), 2, STREAK_DIGITS, STREAK_LIMIT},
    {157, "连机多人2V2上回连胜数", streak(7), 2, STREAK_DIGITS, STREAK_LIMIT},
    {159, "Wi-Fi对战最高连胜数", streak(8), 2, STREAK_DIGITS, STREAK_LIMIT},
    {161, "Wi-Fi对战上回连胜数", streak(9), 2, STREAK_DIGITS, STREAK_LIMIT},
    {163, "战斗点数", BATTLE_POINTS, 2, STREAK_DIGITS, STREAK_LIMIT},
};

}  // namespace

std::span<const RecordCounter> underground_counters() { return UNDERGROUND_COUNTERS; }
std::span<const RecordCounter> battle_counters() { return BATTLE_COUNTERS; }

uint32_t read_counter(const SaveImage& image, const RecordCounter& counter) {
  const auto general = image.general();
  return counter.width == 4 ? read_u32(general, counter.offset) : read_u16(general, counter.offset);
}

// An entry of 12000 for a streak is stored as 9999. The two-byte counters have limits below 65536,
// so the narrowing cast loses nothing.
void write_counter(SaveImage& image, const RecordCounter& counter, uint32_t value) {
  const uint32_t stored = std::min(value, counter.limit);
  const auto general = image.general();
  if (counter.width == 4) {
    write_u32(general, counter.offset, stored);
  } else {
    write_u16(general, counter.offset, static_cast<uint16_t>(stored));
  }
}

}  // namespace tanager

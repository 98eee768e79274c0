/*
 * Builds the table of natures at compile time, a static_assert proves that its order allows direct
 * indexing, and two accessors hand it out. One accessor gives the whole table with its terminating
 * row, the other a single row by nature number without a search.
 */
#include "data/nature_table.h"

#include <array>

namespace tanager {

namespace {

// Zero cannot mean "no column" because it is the Attack column, hence a negative value.
constexpr int NONE = -1;

// A row that raises one column and lowers another; a nature that names no column changes nothing.
constexpr NatureInfo nature(int32_t number, const char* name, int raised, int lowered) {
  // All five columns start at 1.0, so only the named ones need changing: 18023 / 16384 is about
  // 1.1 and 14746 / 16384 about 0.9.
  NatureInfo row{number, name, {NATURE_NEUTRAL, NATURE_NEUTRAL, NATURE_NEUTRAL, NATURE_NEUTRAL, NATURE_NEUTRAL}};
  if (raised != NONE) row.multipliers[raised] = NATURE_RAISED;
  if (lowered != NONE) row.multipliers[lowered] = NATURE_LOWERED;
  return row;
}

constexpr std::array<NatureInfo, NATURE_COUNT + 1> NATURE_TABLE = {{
    nature(0, "实干      ", NONE, NONE),
    nature(1, "孤僻      ", NATURE_ATTACK, NATURE_DEFENSE),
    nature(2, "勇敢    ", NATURE_ATTACK, NATURE_SPEED),
    nature(3, "固执      ", NATURE_ATTACK, NATURE_SP_ATTACK),
    nature(4, "调皮    ", NATURE_ATTACK, NATURE_SP_DEFENSE),
    nature(5, "大胆    ", NATURE_DEFENSE, NATURE_ATTACK),
    nature(6, "坦率  ", NONE, NONE),
    nature(7, "悠闲  ", NATURE_DEFENSE, NATURE_SPEED),
    nature(8, "淘气    ", NATURE_DEFENSE, NATURE_SP_ATTACK),
    nature(9, "无虑      ", NATURE_DEFENSE, NATURE_SP_DEFENSE),
    nature(10, "胆小      ", NATURE_SPEED, NATURE_ATTACK),
    nature(11, "急噪    ", NATURE_SPEED, NATURE_DEFENSE),
    nature(12, "认真  ", NONE, NONE),
    nature(13, "开朗  ", NATURE_SPEED, NATURE_SP_ATTACK),
    nature(14, "天真    ", NATURE_SPEED, NATURE_SP_DEFENSE),
    nature(15, "保守    ", NATURE_SP_ATTACK, NATURE_ATTACK),
    nature(16, "稳重    ", NATURE_SP_ATTACK, NATURE_DEFENSE),
    nature(17, "冷静    ", NATURE_SP_ATTACK, NATURE_SPEED),
    nature(18, "害羞  ", NONE, NONE),
    nature(19, "马虎      ", NATURE_SP_ATTACK, NATURE_SP_DEFENSE),
    nature(20, "沉着    ", NATURE_SP_DEFENSE, NATURE_ATTACK),
    nature(21, "温和      ", NATURE_SP_DEFENSE, NATURE_DEFENSE),
    nature(22, "狂妄    ", NATURE_SP_DEFENSE, NATURE_SPEED),
    nature(23, "慎重      ", NATURE_SP_DEFENSE, NATURE_SP_ATTACK),
    nature(24, "浮躁    ", NONE, NONE),
    {0, nullptr, {NATURE_NEUTRAL, NATURE_NEUTRAL, NATURE_NEUTRAL, NATURE_NEUTRAL, NATURE_NEUTRAL}},
}};

// Row n holds nature n, so a nature number is its row.
constexpr bool rows_in_nature_order() {
  // The terminating row is left out, since its number is 0 and not 25. A row dropped from the
  // middle stops the build: without nature 7, row 7 would hold number 8.
  for (int32_t number = 0; number < NATURE_COUNT; ++number) {
    if (NATURE_TABLE[number].number != number) return false;
  }
  return true;
}

static_assert(rows_in_nature_order());

}  // namespace

std::span<const NatureInfo> nature_table() { return NATURE_TABLE; }

const NatureInfo& nature_info(int32_t nature) {
  // The bound is NATURE_COUNT and not the array size, so 25 gets row 0 rather than the terminating
  // row with its null name.
  return nature >= 0 && nature < NATURE_COUNT ? NATURE_TABLE[nature] : NATURE_TABLE[0];
}

}  // namespace tanager

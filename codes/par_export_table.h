// What the code export can write: one row per check box of the export dialog, in the order the code
// lines are written whatever order the boxes were ticked in. A row holds one or more save regions;
// a region's table offset lies in one offset space over both blocks (below the general block's length it
// is a general block offset, from there on a storage block offset plus that length).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tanager {

inline constexpr int32_t PAR_STORAGE_BASE = 0xCF2C;  // table offsets from here on lie in the storage block

struct ParRegion {
  int32_t table_offset = 0;
  int32_t length = 0;
  int32_t shift = 0;  // added to the code address only, not to the save position
};

// Rows with a selector read a box: selection = multiplier × box number + addend, added to the save position
// and the code address of each region. The box number is the one edit of the dialog that selects (212).
struct ParSelector {
  int32_t multiplier = 0;
  int32_t addend = 0;
};

struct ParExportRow {
  int check_box = 0;
  std::string caption;      // UTF-8, as the dialog shows it
  std::string name;         // the row's name for scripts (tanager-cli par --rows)
  int group = 0;            // id of the innermost group box the check box stands in
  std::vector<ParRegion> regions;  // empty for a greyed row: created disabled, never ticked
  std::optional<ParSelector> selector;

  bool greyed() const { return regions.empty(); }
};

// The 120 rows in writing order.
const std::vector<ParExportRow>& par_export_rows();

// The index of the row with this check box or this name; nothing when no row has it.
std::optional<std::size_t> par_row_of_check_box(int check_box);
std::optional<std::size_t> par_row_named(std::string_view name);

// Group boxes of the dialog, the ids rows refer to.
namespace par_groups {
inline constexpr int MAIN = 111;
inline constexpr int ITEMS = 112;
inline constexpr int POKEMON = 121;
inline constexpr int RECORDS = 122;
inline constexpr int UNDERGROUND = 145;
inline constexpr int EVENTS = 150;
inline constexpr int POKEDEX = 156;
inline constexpr int POSITION = 158;
inline constexpr int REPEL = 160;
inline constexpr int POKETCH = 162;
inline constexpr int ACCESSORIES = 179;
inline constexpr int PAL_PARK = 181;
inline constexpr int PAL_PARK_MONSTERS = 182;
inline constexpr int POFFINS = 189;
inline constexpr int SEALS = 191;
inline constexpr int MYSTERY_GIFT = 192;
inline constexpr int GIFTS = 195;
inline constexpr int CARDS = 196;
inline constexpr int BOX = 209;
inline constexpr int BOX_MONSTERS = 210;
}  // namespace par_groups

inline constexpr int PAR_BOX_NUMBER_EDIT = 212;
inline constexpr uint32_t PAR_FIRST_BOX = 1;
inline constexpr uint32_t PAR_LAST_BOX = 18;

}  // namespace tanager

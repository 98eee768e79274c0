/*
 * Compares the GBK name tables with the UTF-8 rows they come from. every_table gathers each table
 * with its source names and a row count, and the tests walk that list to check sizes, text and
 * uniqueness. A last test checks that the ball table and the item lists are the pocket tables
 * themselves and not copies.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "data/nature_table.h"
#include "data/species_table.h"
#include "monster/name_tables.h"

namespace tanager {
namespace {

// The table is held by reference, so it has to outlive the case; the source names are the case's
// own copies.
struct TableCase {
  const char* label;
  const NameTable& table;
  std::vector<std::string> utf8;  // the source rows' names
  std::size_t rows;
};

// Stops at the first row without a name, so unnamed rows at the end of a source are not counted. A
// null name in the middle would cut the list short and fail the size check.
template <typename Row>
std::vector<std::string> source_names(std::span<const Row> rows) {
  std::vector<std::string> names;
  for (const Row& row : rows) {
    if (row.name == nullptr) break;
    names.push_back(row.name);
  }
  return names;
}

// The counts are written out so that a row lost from both source and table is still noticed. A new
// table has to be added here to be covered by the tests that walk this list.
std::vector<TableCase> every_table() {
  std::vector<TableCase> cases = {
      {"species", species_names(), source_names(species_table()), 494},
      {"natures", nature_names(), source_names(nature_table()), 25},
      {"moves", move_names(), source_names(move_name_rows()), 468},
      {"abilities", ability_names(), source_names(ability_name_rows()), 124},
      {"locations", location_names(), source_names(location_name_rows()), 216},
      {"languages", language_names(), source_names(language_name_rows()), 8},
      {"origin games", origin_game_names(), source_names(origin_game_name_rows()), 13},
      {"link appearance", link_appearance_names(), source_names(link_appearance_name_rows()), 17},
      {"traps", underground_trap_names(), source_names(underground_trap_name_rows()), 34},
      {"spheres", underground_sphere_names(), source_names(underground_sphere_name_rows()), 6},
      {"goods", underground_goods_names(), source_names(underground_goods_name_rows()), 50},
      {"furniture", underground_furniture_names(), source_names(underground_furniture_name_rows()), 129},
      {"wallpapers", wallpaper_names(), source_names(wallpaper_name_rows()), 24},
      {"poffin flavours", poffin_flavour_names(), source_names(poffin_flavour_name_rows()), 30},
      {"Pokétch applications", poketch_app_names(), source_names(poketch_app_name_rows()), 25},
      {"gift types", gift_type_names(), source_names(gift_type_name_rows()), 13},
  };
  // In the order of the Pocket values, with the default row included: 163 rows are 162 items and
  // 17 rows are 16 balls.
  const std::size_t pocket_rows[POCKET_COUNT] = {163, 39, 17, 101, 65, 13, 14, 41};
  for (int pocket = 0; pocket < POCKET_COUNT; ++pocket) {
    cases.push_back({"pocket", pocket_item_names(Pocket(pocket)), source_names(pocket_name_rows(Pocket(pocket))),
                     pocket_rows[pocket]});
  }
  // A form list has no written count; its full row span is used, so a null name inside it would
  // show as a size difference.
  for (const FormNameList& list : form_name_lists()) {
    cases.push_back({"forms", *form_names(list.species), source_names(list.rows), list.rows.size()});
  }
  return cases;
}

TEST(NameTables, EveryTableHasItsRowsInGbk) {
  for (const auto& [label, table, utf8, rows] : every_table()) {
    // Both sizes are asserted before the loop, which indexes the two lists up to the same count.
    ASSERT_EQ(table.size(), rows) << label;
    ASSERT_EQ(utf8.size(), rows) << label;
    for (std::size_t row = 0; row < rows; ++row) {
      // Checked apart from the round trip, so a source character outside GBK is told from a wrong
      // table row.
      EXPECT_TRUE(utf8_fits_gbk(utf8[row])) << label << " row " << row;
      EXPECT_EQ(gbk_to_utf8(table[row].name), utf8[row]) << label << " row " << row;
    }
  }
}

// A text that two rows of one table carried would read back as the first row's number only.
TEST(NameTables, NoTableNamesTwoRowsAlike) {
  for (const auto& [label, table, utf8, rows] : every_table()) {
    // A new set for each table: two tables may share a name, two rows of one table may not, the
    // default row included.
    std::set<std::string> seen;
    for (const NameEntry& entry : table) EXPECT_TRUE(seen.insert(entry.name).second) << label << " " << entry.number;
  }
}

TEST(NameTables, BallsAreTheBallPocket) {
  // Addresses are compared, not contents, so an equal copy would fail.
  EXPECT_EQ(&ball_names(), &pocket_item_names(Pocket::Balls));
  const auto& lists = item_name_lists();
  ASSERT_EQ(lists.size(), static_cast<std::size_t>(POCKET_COUNT));
  for (int pocket = 0; pocket < POCKET_COUNT; ++pocket) EXPECT_EQ(lists[pocket], &pocket_item_names(Pocket(pocket)));
}

}  // namespace
}  // namespace tanager

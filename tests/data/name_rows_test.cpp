/*
 * Pins the name tables behind the editors' lists from three sides: the sequence of numbers in each
 * table, the exact text of chosen rows, and the form lists tied to species. The sequences are
 * written as runs of consecutive numbers and compared whole, so order counts as much as content. A
 * further test joins the item pockets and checks that together they cover the item numbers without
 * gaps or repeats. The tests share two small helpers and no state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/name_rows.h"

namespace tanager {
namespace {

// Reduces a table to its numbers in row order, so that it can be compared as one vector and a
// mismatch prints both sequences.
std::vector<int32_t> numbers_of(std::span<const NameRow> rows) {
  std::vector<int32_t> numbers;
  for (const NameRow& row : rows) numbers.push_back(row.number);
  return numbers;
}

// The numbers of a table given as runs of consecutive numbers, e.g. {{0, 0}, {68, 112}}.
std::vector<int32_t> runs(std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
  std::vector<int32_t> numbers;
  // Both ends of a range belong to it, so {5, 5} gives the single number 5, and the ranges are
  // joined in the order given, without sorting. {{0, 4}, {6, 16}, {5, 5}} therefore ends in 5.
  for (auto [first, last] : ranges) {
    for (int32_t number = first; number <= last; ++number) numbers.push_back(number);
  }
  return numbers;
}

// One table with the numbers it must hold. The rows are a view of the table itself, while the
// expected numbers are owned by the case.
struct NumberingCase {
  const char* table;
  std::span<const NameRow> rows;
  std::vector<int32_t> numbers;  // in row order
};

// Row by row: a missing, extra or moved row changes the sequence.
TEST(NameRows, EveryTableHasItsNumbersInRowOrder) {
  // Row order is not always number order: the balls pocket holds number 5 in its last row, and the
  // poffin flavours begin with 30. Tables with gaps need several runs, so a row must be found by
  // its number and not by using the number as an index.
  const std::vector<NumberingCase> cases = {
      {"moves", move_name_rows(), runs({{0, 467}})},
      {"abilities", ability_name_rows(), runs({{0, 123}})},
      {"locations", location_name_rows(), runs({{-1, 125}, {2000, 2006}, {2008, 2012}, {3000, 3076}})},
      {"items pocket", pocket_name_rows(Pocket::Items), runs({{0, 0}, {68, 112}, {135, 136}, {213, 327}})},
      {"medicine pocket", pocket_name_rows(Pocket::Medicine),
       {0,  17, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 43, 44, 38, 39, 40, 41, 18, 19,
        20, 21, 22, 27, 36, 42, 28, 29, 37, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54}},
      {"balls pocket", pocket_name_rows(Pocket::Balls), runs({{0, 4}, {6, 16}, {5, 5}})},
      {"machines pocket", pocket_name_rows(Pocket::Machines), runs({{0, 0}, {328, 427}})},
      {"berries pocket", pocket_name_rows(Pocket::Berries), runs({{0, 0}, {149, 212}})},
      {"mail pocket", pocket_name_rows(Pocket::Mail), runs({{0, 0}, {137, 148}})},
      {"battle pocket", pocket_name_rows(Pocket::Battle), runs({{0, 0}, {55, 67}})},
      {"key pocket", pocket_name_rows(Pocket::Key), runs({{0, 0}, {428, 467}})},
      {"languages", language_name_rows(), runs({{0, 5}, {7, 8}})},
      {"origin games", origin_game_name_rows(), {-1, 0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 15}},
      {"link appearance", link_appearance_name_rows(), {-1, 3, 5, 11, 31, 50, 51, 62, 70, 6, 7, 13, 14, 35, 37, 42, 63}},
      {"traps", underground_trap_name_rows(), runs({{0, 33}})},
      {"spheres", underground_sphere_name_rows(), runs({{0, 5}})},
      {"goods", underground_goods_name_rows(), runs({{0, 0}, {11, 59}})},
      {"furniture", underground_furniture_name_rows(), runs({{0, 0}, {7, 128}, {133, 138}})},
      {"wallpapers", wallpaper_name_rows(), runs({{0, 15}, {24, 31}})},
      {"poffin flavours", poffin_flavour_name_rows(), runs({{30, 30}, {0, 28}})},
      {"Pokétch applications", poketch_app_name_rows(), runs({{0, 24}})},
      {"gift types", gift_type_name_rows(), runs({{0, 12}})},
  };
  // The comparison does not stop at the first failure, and the table name in the message tells
  // which of the cases differs.
  for (const auto& [table, rows, numbers] : cases) EXPECT_EQ(numbers_of(rows), numbers) << table;
}

// Complements the sequences above: those check each pocket alone, while this one would show an
// item that sits in two pockets or in none.
TEST(NameRows, ThePocketsNameEveryItemOnce) {
  std::vector<int32_t> items;
  for (int pocket = 0; pocket < POCKET_COUNT; ++pocket) {
    auto rows = pocket_name_rows(Pocket(pocket));
    // Has to stop the test here, because reading rows[0] and taking subspan(1) are undefined on an
    // empty span.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].number, 0);
    EXPECT_STREQ(rows[0].name, "(空缺)");
    // Row 0 is the empty entry that each pocket repeats. Collecting it would put number 0 in the
    // list once per pocket and spoil the comparison below.
    for (const NameRow& row : rows.subspan(1)) items.push_back(row.number);
  }
  // The pockets are joined in pocket order, so the numbers need sorting first. Duplicates are kept
  // on purpose: an item listed twice makes the vector longer than the expected 112 + 333 = 445
  // numbers.
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, runs({{1, 112}, {135, 467}}));
}

// A single row pinned by position, number and text. Position and number are given separately
// because they drift apart wherever a table has gaps or starts below 0.
struct RowCase {
  const char* table;
  std::span<const NameRow> rows;
  std::size_t row;
  int32_t number;
  std::string name;  // exact, blanks included
};

// Rows whose names the system fixes, among them every name that carries blanks.
TEST(NameRows, TellingRowsHaveTheirExactNames) {
  // The rows just after a gap show that position and number agree: locations -1 to 125 fill rows 0
  // to 126, so 2000 is in row 127, and after seven and five more numbers 3000 is in row 139. The
  // trailing blanks in the names belong to the expected text.
  const std::vector<RowCase> cases = {
      {"moves", move_name_rows(), 1, 1, "拍打"},
      {"moves", move_name_rows(), 4, 4, "连续拳"},
      {"moves", move_name_rows(), 465, 465, "种子闪光弹"},
      {"moves", move_name_rows(), 467, 467, "影遁"},
      {"abilities", ability_name_rows(), 4, 4, "甲虫盔甲"},
      {"abilities", ability_name_rows(), 121, 121, "多重属性"},
      {"abilities", ability_name_rows(), 123, 123, "恶梦"},
      {"locations", location_name_rows(), 0, -1, "----------"},
      {"locations", location_name_rows(), 1, 0, "(空缺)"},
      {"locations", location_name_rows(), 2, 1, "双叶镇"},
      {"locations", location_name_rows(), 17, 16, "201号道路"},
      {"locations", location_name_rows(), 56, 55, "(好朋友公园)"},
      {"locations", location_name_rows(), 127, 2000, "饲育屋夫妇"},
      {"locations", location_name_rows(), 128, 2001, "通信交换        (交换)"},
      {"locations", location_name_rows(), 129, 2002, "通信交换"},
      {"locations", location_name_rows(), 139, 3000, "漂亮场所"},
      {"locations", location_name_rows(), 215, 3076, "音乐会场"},
      {"items", pocket_name_rows(Pocket::Items), 1, 68, "黑哨子"},
      {"items", pocket_name_rows(Pocket::Items), 45, 112, "白金玉"},
      {"items", pocket_name_rows(Pocket::Items), 46, 135, "金刚球"},
      {"items", pocket_name_rows(Pocket::Items), 162, 327, "锐利之牙"},
      {"balls", pocket_name_rows(Pocket::Balls), 1, 1, "大师球"},
      {"balls", pocket_name_rows(Pocket::Balls), 16, 5, "狩猎球"},
      {"medicine", pocket_name_rows(Pocket::Medicine), 38, 54, "森林羊羹"},
      {"machines", pocket_name_rows(Pocket::Machines), 1, 328, "No.01气合拳"},
      {"machines", pocket_name_rows(Pocket::Machines), 92, 419, "No.92欺骗空间"},
      {"machines", pocket_name_rows(Pocket::Machines), 93, 420, "秘传技1居合斩"},
      {"machines", pocket_name_rows(Pocket::Machines), 100, 427, "秘传技8攀岩"},
      {"berries", pocket_name_rows(Pocket::Berries), 64, 212, "兰布果"},
      {"key items", pocket_name_rows(Pocket::Key), 40, 467, "秘密钥匙"},
      {"origin games", origin_game_name_rows(), 12, 15, "未知地区？？？？"},
      {"link appearance", link_appearance_name_rows(), 0, -1, "----------"},
      {"link appearance", link_appearance_name_rows(), 16, 63, "淑女"},
      {"traps", underground_trap_name_rows(), 33, 33, "钻头"},
      {"furniture", underground_furniture_name_rows(), 128, 138, "豪华的花"},
      {"wallpapers", wallpaper_name_rows(), 1, 1, "城市  "},
      {"wallpapers", wallpaper_name_rows(), 16, 24, "宇宙空间"},
      {"wallpapers", wallpaper_name_rows(), 23, 31, "银河兵团  "},
      {"poffin flavours", poffin_flavour_name_rows(), 0, 30, "(空缺)"},
      {"poffin flavours", poffin_flavour_name_rows(), 5, 4, "辣酸      "},
      {"poffin flavours", poffin_flavour_name_rows(), 17, 16, "苦涩"},
      {"poffin flavours", poffin_flavour_name_rows(), 18, 17, "苦甜"},
      {"poffin flavours", poffin_flavour_name_rows(), 29, 28, "圆润    "},
      {"Pokétch applications", poketch_app_name_rows(), 0, 0, "电子表        "},
      {"Pokétch applications", poketch_app_name_rows(), 1, 1, "计算器"},
      {"Pokétch applications", poketch_app_name_rows(), 23, 23, "秒表              "},
      {"gift types", gift_type_name_rows(), 2, 2, "口袋妖怪蛋      "},
      {"gift types", gift_type_name_rows(), 11, 11, "口袋手表功能  "},
      {"gift types", gift_type_name_rows(), 12, 12, "秘密钥匙"},  // the Secret Key, not a ribbon
  };
  for (const auto& [table, rows, row, number, name] : cases) {
    // Guards the indexing below. A table that is too short ends the test with its name instead of
    // reading past the span.
    ASSERT_LT(row, rows.size()) << table;
    EXPECT_EQ(rows[row].number, number) << table << " row " << row;
    // The expected side is a std::string, so this compares characters, trailing blanks included,
    // and not the addresses of two C strings.
    EXPECT_EQ(rows[row].name, name) << table << " row " << row;
  }
}

// Checks which species each form list serves, how many forms it has, and its first and last names.
TEST(NameRows, FormListsBelongToTheirSpecies) {
  struct FormCase {
    // A list can serve two species, as with 412 and 413; second_species is 0 when it serves one.
    int32_t species, second_species;
    std::size_t forms;
    std::string first, last;
  };
  // In list order, which is not species order: 386 comes after 422. The loop below pairs the
  // entries by index.
  const std::vector<FormCase> expected = {
      {201, 0, 28, "A", "?"},
      {412, 413, 3, "绿叶", "干瘪"},
      {422, 423, 2, "红色", "蓝绿色"},
      {386, 0, 4, "普通形态", "速度形态"},
      {479, 0, 6, "普通形态", "割草机电鬼"},
      {487, 0, 2, "另一形态", "原始形态"},
      {492, 0, 2, "正常", "天空"},
  };
  auto lists = form_name_lists();
  // Equal sizes are required before the loop, since it uses one index for both sequences.
  ASSERT_EQ(lists.size(), expected.size());
  for (std::size_t index = 0; index < lists.size(); ++index) {
    const auto& list = lists[index];
    const auto& want = expected[index];
    EXPECT_EQ(list.species, want.species);
    EXPECT_EQ(list.second_species, want.second_species);
    ASSERT_EQ(list.rows.size(), want.forms) << want.species;
    // Form numbers count up from 0 without gaps, so 28 forms must be numbered 0 to 27.
    EXPECT_EQ(numbers_of(list.rows), runs({{0, static_cast<int32_t>(want.forms) - 1}})) << want.species;
    EXPECT_EQ(list.rows.front().name, want.first);
    EXPECT_EQ(list.rows.back().name, want.last);
  }
  // Letters take the first 26 rows, from A in row 0 to Z in row 25, which leaves rows 26 and 27
  // for the other two forms.
  EXPECT_STREQ(lists[0].rows[25].name, "Z");
}

}  // namespace
}  // namespace tanager

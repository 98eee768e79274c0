#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/gbk.h"
#include "monster/name_tables.h"

namespace tanager {
namespace {

// A table whose default row also carries a name and a number found further down, so that a search
// that starts at the wrong row, or a fallback to the wrong row, gives a different answer.
const NameTable SHADOWED = {{7, "same"}, {7, "seven"}, {8, "same"}, {9, "same"}};

TEST(NameOf, SearchesFromRowZeroAndTheFirstMatchWins) {
  EXPECT_EQ(name_of(SHADOWED, 7), "same");
  EXPECT_EQ(name_of(SHADOWED, 9), "same");
  EXPECT_EQ(name_of(SHADOWED, 8), "same");
}

TEST(NameOf, ANumberNoRowHoldsGivesTheUnknownNumberText) {
  EXPECT_EQ(name_of(move_names(), 500), "(???:[500])");
  EXPECT_EQ(name_of(move_names(), 467), gbk("影遁"));
  // Printed unsigned: -1 is not a move.
  EXPECT_EQ(name_of(move_names(), -1), "(???:[4294967295])");
  EXPECT_EQ(name_of(location_names(), -1), "----------");
  EXPECT_EQ(name_of(poffin_flavour_names(), 29), "(???:[29])");
  EXPECT_EQ(name_of(poffin_flavour_names(), 17), gbk("苦甜"));
  EXPECT_EQ(name_of(poffin_flavour_names(), 30), gbk("(空缺)"));
  EXPECT_EQ(name_of(wallpaper_names(), 16), "(???:[16])");
  EXPECT_EQ(name_of(wallpaper_names(), 24), gbk("宇宙空间"));
}

TEST(NumberOf, SearchesFromRowOneAndFallsBackToRowZero) {
  EXPECT_EQ(number_of(SHADOWED, "same"), 8);
  EXPECT_EQ(number_of(SHADOWED, "seven"), 7);
  EXPECT_EQ(number_of(SHADOWED, "nothing"), 7);
  EXPECT_EQ(number_of(SHADOWED, ""), 7);
}

struct TextCase {
  std::string text;
  int32_t number;
};

TEST(NumberOf, ReadsUnknownNumberTextsBeforeTheNames) {
  // Over SHADOWED a text that is no unknown-number text ends at row 0's number, 7.
  const std::vector<TextCase> cases = {
      {"(???:[500])", 500},
      {"(???:[612])", 612},
      {"(???:[0])", 0},
      {"(???:[12abc])", 12},         // the number ends at the first non-digit
      {"(???:[4294967295])", -1},    // the text of -1 reads back as -1
      {"(???:[4294967297])", 1},     // beyond 32 bits the number wraps
      {"(???:[])", 7},               // too short: searched as a name
      {"(???:[x5])", 7},             // no digit right after the opening
      {"(???:[ 5])", 7},
      {"(???:[-5])", 7},
      {"(???:[5]", 7},               // wrong ending
      {"(???:[5]) ", 7},
      {"(??:[500])", 7},             // wrong opening
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(number_of(SHADOWED, text), number) << text;
  EXPECT_EQ(number_of(ball_names(), "(???:[500])"), 500);
  EXPECT_EQ(number_of(location_names(), "(???:[500])"), 500);
  EXPECT_EQ(number_of(location_names(), name_of(location_names(), 612)), 612);
}

TEST(NumberOf, UnnamedTextsGiveEachTablesDefault) {
  EXPECT_EQ(number_of(location_names(), "nonsense"), -1);
  EXPECT_EQ(number_of(location_names(), "(???:[])"), -1);
  EXPECT_EQ(number_of(ball_names(), "nonsense"), 0);
  EXPECT_EQ(number_of(poffin_flavour_names(), "nonsense"), 30);
  EXPECT_EQ(number_of(link_appearance_names(), "nonsense"), -1);
  EXPECT_EQ(number_of(wallpaper_names(), "nonsense"), 0);
  // Row 0's own name is left to the fallback, which gives the same number.
  EXPECT_EQ(number_of(location_names(), "----------"), -1);
  EXPECT_EQ(number_of(location_names(), gbk("(空缺)")), 0);
}

TEST(NameTables, EveryNameReadsBackAsItsNumber) {
  const std::vector<std::pair<const char*, const NameTable*>> tables = {
      {"moves", &move_names()},           {"abilities", &ability_names()},
      {"locations", &location_names()},   {"languages", &language_names()},
      {"origin games", &origin_game_names()}, {"link appearance", &link_appearance_names()},
      {"traps", &underground_trap_names()}, {"spheres", &underground_sphere_names()},
      {"goods", &underground_goods_names()}, {"furniture", &underground_furniture_names()},
      {"wallpapers", &wallpaper_names()}, {"poffin flavours", &poffin_flavour_names()},
      {"Pokétch applications", &poketch_app_names()}, {"gift types", &gift_type_names()},
  };
  for (const auto& [label, table] : tables) {
    for (std::size_t row = 0; row < table->size(); ++row) {
      const NameEntry& entry = (*table)[row];
      EXPECT_EQ(name_of(*table, entry.number), entry.name) << label << " row " << row;
      EXPECT_EQ(number_of(*table, entry.name), entry.number) << label << " row " << row;
    }
  }
}

// The index by number against a plain search, on tables dense and sparse (which go unindexed), with
// negative numbers, numbers held twice and a default row whose number comes back further down.
TEST(NameOf, TheIndexFindsTheRowASearchFinds) {
  const auto searched = [](const NameTable& table, int32_t number, std::size_t first_row) -> const NameEntry* {
    for (std::size_t row = first_row; row < table.size(); ++row) {
      if (table[row].number == number) return &table[row];
    }
    return nullptr;
  };
  const std::vector<NameTable> tables = {
      SHADOWED,
      {},
      {{0, "only"}},
      {{-1, "none"}, {3, "three"}, {-1, "minus"}, {-7, "seven below"}, {3, "again"}, {0, "zero"}},
      {{0, "x"}, {2000000000, "far"}, {-2000000000, "far below"}, {5, "five"}},
      location_names(),
      move_names(),
  };
  for (std::size_t t = 0; t < tables.size(); ++t) {
    for (const int32_t number : {-2000000000, -8, -7, -1, 0, 1, 2, 3, 4, 5, 7, 8, 9, 467, 468, 2000, 2000000000}) {
      for (const std::size_t first_row : {0u, 1u}) {
        EXPECT_EQ(tables[t].find_number(number, first_row), searched(tables[t], number, first_row))
            << "table " << t << " number " << number << " from row " << first_row;
      }
    }
  }
}

// Two item lists whose default rows shadow later ones, as SHADOWED does for a single table.
const NameTable FIRST_LIST = {{3, "first-default"}, {1, "one"}};
const NameTable SECOND_LIST = {{3, "second-default"}, {2, "two"}, {1, "one-again"}};
const std::vector<const NameTable*> LISTS = {&FIRST_LIST, &SECOND_LIST};

TEST(ItemLookups, SkipOnlyTheFirstListsDefaultRow) {
  EXPECT_EQ(item_name_of(LISTS, 1), "one");
  EXPECT_EQ(item_name_of(LISTS, 2), "two");
  EXPECT_EQ(item_name_of(LISTS, 3), "second-default");
  EXPECT_EQ(item_name_of(LISTS, 9), "first-default");
  EXPECT_EQ(item_number_of(LISTS, "one-again"), 1);
  EXPECT_EQ(item_number_of(LISTS, "second-default"), 3);
  EXPECT_EQ(item_number_of(LISTS, "first-default"), 3);
  EXPECT_EQ(item_number_of(LISTS, "nothing"), 3);
}

TEST(ItemLookups, OverThePocketsKnowNoUnknownNumberText) {
  const auto& lists = item_name_lists();
  EXPECT_EQ(item_name_of(lists, 120), gbk("(空缺)"));
  EXPECT_EQ(item_name_of(lists, 600), gbk("(空缺)"));
  EXPECT_EQ(item_name_of(lists, 0), gbk("(空缺)"));
  EXPECT_EQ(item_number_of(lists, "(???:[600])"), 0);
  EXPECT_EQ(item_number_of(lists, gbk("(空缺)")), 0);
  EXPECT_EQ(item_name_of(lists, 5), gbk("狩猎球"));
  EXPECT_EQ(item_name_of(lists, 467), gbk("秘密钥匙"));
  EXPECT_EQ(item_number_of(lists, gbk("No.01气合拳")), 328);
}

TEST(ItemLookups, EveryItemNameReadsBackAsItsNumber) {
  const auto& lists = item_name_lists();
  int named = 0;
  for (const NameTable* table : lists) {
    for (std::size_t row = 1; row < table->size(); ++row) {
      const NameEntry& entry = (*table)[row];
      EXPECT_EQ(item_name_of(lists, entry.number), entry.name) << entry.number;
      EXPECT_EQ(item_number_of(lists, entry.name), entry.number) << entry.number;
      ++named;
    }
  }
  EXPECT_EQ(named, 445);
}

// The constant UTF-8 rows, indexed by number when the program is built, give the names of the search.
TEST(ItemLookups, TheRowIndexGivesTheNameOfTheSearch) {
  for (int32_t number = -3; number < 600; ++number) {
    EXPECT_EQ(gbk(item_name_row(number).name), item_name_of(item_name_lists(), number)) << number;
  }
}

// Species names may carry padding blanks; these cases name them by what shows.
std::string shown(const std::string& gbk_text) {
  std::string text = gbk_to_utf8(gbk_text);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(SpeciesLookups, SearchFromRowOne) {
  EXPECT_EQ(shown(species_name_of(1)), "妙娃种子");
  EXPECT_EQ(shown(species_name_of(493)), "超神兽");
  EXPECT_EQ(shown(species_name_of(0)), "(空缺)");
  EXPECT_EQ(shown(species_name_of(494)), "(空缺)");
  EXPECT_EQ(shown(species_name_of(-1)), "(空缺)");
  const NameTable& species = species_names();
  ASSERT_EQ(species.size(), 494u);
  EXPECT_EQ(species_number_of(species[487].name), 487);
  EXPECT_EQ(species_number_of(species[0].name), 0);
  EXPECT_EQ(species_number_of("(???:[25])"), 0);
  EXPECT_EQ(species_number_of("nonsense"), 0);
  for (std::size_t row = 1; row < species.size(); ++row) {
    EXPECT_EQ(species_number_of(species_name_of(static_cast<int32_t>(row))), static_cast<int32_t>(row));
  }
}

TEST(NatureLookups, SearchFromRowOneAndFallBackToRowZero) {
  const NameTable& natures = nature_names();
  ASSERT_EQ(natures.size(), 25u);
  for (std::size_t row = 0; row < natures.size(); ++row) {
    EXPECT_EQ(natures[row].number, static_cast<int32_t>(row));
    EXPECT_EQ(nature_name_of(natures[row].number), natures[row].name);
    EXPECT_EQ(nature_number_of(natures[row].name), natures[row].number);
  }
  EXPECT_EQ(nature_name_of(25), natures[0].name);
  EXPECT_EQ(nature_name_of(-1), natures[0].name);
  EXPECT_EQ(nature_number_of("(???:[7])"), 0);
  EXPECT_EQ(nature_number_of("nonsense"), 0);
}

TEST(FormNames, OneListPerSpeciesGroup) {
  ASSERT_NE(form_names(201), nullptr);
  EXPECT_EQ(form_names(201)->size(), 28u);
  EXPECT_EQ(name_of(*form_names(201), 27), "?");
  EXPECT_EQ(form_names(412), form_names(413));
  EXPECT_EQ(form_names(422), form_names(423));
  EXPECT_NE(form_names(412), form_names(422));
  EXPECT_EQ(name_of(*form_names(479), 5), gbk("割草机电鬼"));
  EXPECT_EQ(name_of(*form_names(386), 3), gbk("速度形态"));
  EXPECT_EQ(name_of(*form_names(487), 1), gbk("原始形态"));
  EXPECT_EQ(name_of(*form_names(492), 1), gbk("天空"));
  for (int32_t species : {0, 1, 25, 202, 414, 421, 424, 480, 493}) EXPECT_EQ(form_names(species), nullptr) << species;
}

}  // namespace
}  // namespace tanager

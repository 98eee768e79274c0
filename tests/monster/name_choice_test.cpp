/*
 * Checks how name tables are shown in a choice list and read back from it, with an in-memory list
 * standing in for the widget. Filling adds names by row, showing turns a number into a text and
 * selects the entry equal to it, and reading turns the selected text back into a number. An
 * entry's index is therefore not its number, and several cases pick rows where the two differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/gbk.h"
#include "monster/name_choice.h"

namespace tanager {
namespace {

// Starts with one old entry selected, so a fill that does not clear the list first is caught by
// the entry comparison.
class FakeChoiceList final : public ChoiceList {
 public:
  void clear() override {
    entries.clear();
    chosen = -1;
  }
  void add(const std::string& text) override { entries.push_back(text); }
  int count() const override { return static_cast<int>(entries.size()); }
  std::string text(int index) const override { return entries.at(static_cast<std::size_t>(index)); }
  // Accepts -1 for no selection up to the last index. Outside that range the assertion fails and
  // returns, leaving the old selection in place.
  void select(int index) override {
    ASSERT_GE(index, -1);
    ASSERT_LT(index, count());
    chosen = index;
  }
  int selected() const override { return chosen; }

  std::vector<std::string> entries{"left over"};
  int chosen = 0;
};

std::vector<std::string> names_from(const NameTable& table, std::size_t first_row) {
  std::vector<std::string> names;
  for (std::size_t row = first_row; row < table.size(); ++row) names.push_back(table[row].name);
  return names;
}

TEST(FillChoice, AddsTheNamesInRowOrderFromTheFirstRow) {
  FakeChoiceList list;
  fill_choice(list, location_names());
  EXPECT_EQ(list.entries, names_from(location_names(), 0));
  EXPECT_EQ(list.selected(), 0);

  // Starting at row 1 leaves out the default row, so entry 0 is the table's row 1 and the list has
  // 16 entries.
  fill_choice(list, ball_names(), 1);
  ASSERT_EQ(list.count(), 16);
  EXPECT_EQ(list.text(0), gbk("大师球"));
  EXPECT_EQ(list.text(15), gbk("狩猎球"));
  EXPECT_EQ(list.selected(), 0);

  // With nothing left to add, the selection has to be -1, since entry 0 does not exist.
  const NameTable only_default = {{0, "default"}};
  fill_choice(list, only_default, 1);
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.selected(), -1);
}

TEST(FillChoice, HeldItemListHasOneEmptyEntryThenEveryPocketInOrder) {
  FakeChoiceList list;
  fill_held_item_choice(list);
  ASSERT_EQ(list.count(), 446);
  EXPECT_EQ(list.selected(), 0);
  std::vector<std::string> expected{gbk("(空缺)")};
  // Each pocket's own row 0 is left out; the single empty entry at the top serves for them all.
  for (const NameTable* pocket : item_name_lists()) {
    auto names = names_from(*pocket, 1);
    expected.insert(expected.end(), names.begin(), names.end());
  }
  EXPECT_EQ(list.entries, expected);
  EXPECT_EQ(list.text(1), gbk("黑哨子"));    // the items pocket's first item
  EXPECT_EQ(list.text(163), gbk("伤药"));    // after the 162 items, the medicine pocket
  EXPECT_EQ(list.text(445), gbk("秘密钥匙"));
}

TEST(ShowChoice, SelectsTheExactNameElseTheFirstEntry) {
  FakeChoiceList list;
  fill_choice(list, move_names());
  show_choice_number(list, move_names(), 467);
  EXPECT_EQ(list.selected(), 467);
  // No move has number 500, so its text is the unknown-number form, which is not in the list, and
  // entry 0 is selected.
  show_choice_number(list, move_names(), 500);
  EXPECT_EQ(list.selected(), 0);

  // The ball list lacks "(空缺)": ball 0 shows as the first ball.
  fill_choice(list, ball_names(), 1);
  // Ball 5 stands at entry 15, so the lookup has to go through the name; using the number as an
  // index would select entry 5.
  show_choice_number(list, ball_names(), 5);
  EXPECT_EQ(list.selected(), 15);
  show_choice_number(list, ball_names(), 0);
  EXPECT_EQ(list.selected(), 0);

  // Whole texts only: a prefix of an entry selects nothing of it.
  FakeChoiceList padded;
  fill_choice(padded, poketch_app_names());
  select_choice_text(padded, gbk("秒表"));
  EXPECT_EQ(padded.selected(), 0);
  show_choice_number(padded, poketch_app_names(), 23);
  EXPECT_EQ(padded.selected(), 23);
}

TEST(ReadChoice, ConvertsTheSelectedTextOrTheFirstEntry) {
  FakeChoiceList list;
  fill_choice(list, location_names());
  // Row 128 holds location 2001, which shows that the table's number is returned and not the
  // index.
  list.select(128);
  EXPECT_EQ(choice_number(list, location_names()), 2001);
  list.select(-1);
  EXPECT_EQ(choice_text(list), "----------");
  EXPECT_EQ(choice_number(list, location_names()), -1);

  // An empty list reads as an empty text, which names no row, so the number comes from row 0 of
  // the table, here 30.
  list.clear();
  EXPECT_EQ(choice_text(list), "");
  EXPECT_EQ(choice_number(list, poffin_flavour_names()), 30);

  // An entry that shows an unknown number writes it back.
  list.add("(???:[612])");
  EXPECT_EQ(choice_number(list, ball_names()), 612);
}

TEST(HeldItemChoice, ShowsAndReadsThroughTheItemLookups) {
  FakeChoiceList list;
  fill_held_item_choice(list);
  show_held_item(list, 5);
  EXPECT_EQ(list.text(list.selected()), gbk("狩猎球"));
  EXPECT_EQ(held_item_choice(list), 5);
  // No pocket holds item 120. It shows as the empty entry and then reads back as 0, so the
  // original number does not survive.
  show_held_item(list, 120);
  EXPECT_EQ(list.selected(), 0);
  EXPECT_EQ(held_item_choice(list), 0);
  // Starts after the empty entry. Each item has to lead back to its own index, which would fail if
  // two entries shared a text.
  for (int index = 1; index < list.count(); ++index) {
    list.select(index);
    int32_t item = held_item_choice(list);
    show_held_item(list, item);
    ASSERT_EQ(list.selected(), index) << item;
  }
}

}  // namespace
}  // namespace tanager

/*
 * Carries numbers in and out of a list by way of the entry text: showing selects the entry equal
 * to the number's name, and reading looks the selected text up again. An entry's position is never
 * used as a number or a row. A list therefore has to be filled from the table it is later shown
 * and read with.
 */
#include "monster/name_choice.h"

namespace tanager {

namespace {

void add_names(ChoiceList& list, const NameTable& table, std::size_t first_row) {
  for (std::size_t row = first_row; row < table.size(); ++row) list.add(table[row].name);
}

// The first entry, or no selection in an empty list.
void select_first(ChoiceList& list) { list.select(list.count() > 0 ? 0 : -1); }

}  // namespace

void fill_choice(ChoiceList& list, const NameTable& table, std::size_t first_row) {
  list.clear();
  add_names(list, table, first_row);
  select_first(list);
}

void fill_held_item_choice(ChoiceList& list) {
  list.clear();
  const auto& lists = item_name_lists();
  // Only the first list gives its row 0, so the default name is not repeated per pocket: lists of
  // 4, 3 and 3 rows make 4 + 2 + 2 entries.
  for (std::size_t index = 0; index < lists.size(); ++index) add_names(list, *lists[index], index == 0 ? 0 : 1);
  select_first(list);
}

void select_choice_text(ChoiceList& list, const std::string& text) {
  for (int index = 0; index < list.count(); ++index) {
    if (list.text(index) == text) {
      list.select(index);
      return;
    }
  }
  select_first(list);
}

std::string choice_text(const ChoiceList& list) {
  if (list.count() == 0) return {};
  int index = list.selected();
  return list.text(index < 0 ? 0 : index);
}

void show_choice_number(ChoiceList& list, const NameTable& table, int32_t number) {
  select_choice_text(list, name_of(table, number));
}

int32_t choice_number(const ChoiceList& list, const NameTable& table) { return number_of(table, choice_text(list)); }

void show_held_item(ChoiceList& list, int32_t item) { select_choice_text(list, item_name_of(item_name_lists(), item)); }

int32_t held_item_choice(const ChoiceList& list) { return item_number_of(item_name_lists(), choice_text(list)); }

}  // namespace tanager

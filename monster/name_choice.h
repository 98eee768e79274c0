// Choice lists over the name tables: filling a list from a table, showing a number by selecting its
// name, and reading the selected name back as a number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "monster/choice_list.h"
#include "monster/name_tables.h"

namespace tanager {

// Clears the list, adds the table's names in row order from first_row (0, or 1 to leave out the
// default row) and selects the first entry.
void fill_choice(ChoiceList& list, const NameTable& table, std::size_t first_row = 0);
// The held-item list: one "(空缺)", then every item name in pocket order (446 entries).
void fill_held_item_choice(ChoiceList& list);

// Selects the entry whose text is exactly this one, or the first entry when none is.
void select_choice_text(ChoiceList& list, const std::string& text);
// The selected entry's text, the first entry's when none is selected, empty for an empty list.
std::string choice_text(const ChoiceList& list);

// A number shown by its name_of text, and read back with number_of.
void show_choice_number(ChoiceList& list, const NameTable& table, int32_t number);
int32_t choice_number(const ChoiceList& list, const NameTable& table);

// The held item, by item_name_of and item_number_of over the pocket tables.
void show_held_item(ChoiceList& list, int32_t item);
int32_t held_item_choice(const ChoiceList& list);

}  // namespace tanager

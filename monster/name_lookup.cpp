/*
 * Finds names by number and numbers by name, with a fallback for what a table lacks. Number
 * lookups use the index built by the NameTable constructor, or scan the rows where there is none;
 * text lookups compare names row by row. Row 0 mostly serves as the fallback, which is why name
 * searches start at row 1 except in item lists after the first. On a miss, name_of writes the
 * number into a text that number_of can read back, while item, species and nature lookups give a
 * default and lose the number.
 */
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

#include "monster/name_tables.h"

namespace tanager {

namespace {

// These two pieces must match the format string in unknown_number_text, or number_of no longer
// recovers the numbers that name_of writes.
constexpr std::string_view UNKNOWN_OPENING = "(???:[";
constexpr std::string_view UNKNOWN_CLOSING = "])";
// The shortest text that can hold the opening, one digit and the closing.
constexpr std::size_t UNKNOWN_SHORTEST = 9;

// The number of an unknown-number text: the digits right after the opening, up to the first
// non-digit. Digits beyond 32 bits wrap, as the unsigned conversion of the text always has.
std::optional<uint32_t> unknown_number(std::string_view text) {
  if (text.size() < UNKNOWN_SHORTEST || !text.starts_with(UNKNOWN_OPENING) || !text.ends_with(UNKNOWN_CLOSING)) {
    return std::nullopt;
  }
  std::size_t position = UNKNOWN_OPENING.size();
  auto is_digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
  if (!is_digit(position)) return std::nullopt;
  uint32_t number = 0;
  for (; position < text.size() && is_digit(position); ++position) {
    number = number * 10 + static_cast<uint32_t>(text[position] - '0');
  }
  return number;
}

// Rows are tried in order, so of two rows with the same name the lower one answers. The pointer is
// into the table and lasts as long as its rows.
const NameEntry* find_name(const NameTable& table, std::size_t first_row, const std::string& text) {
  for (std::size_t row = first_row; row < table.size(); ++row) {
    if (table[row].name == text) return &table[row];
  }
  return nullptr;
}

// Every table of the system has its default row; a table without rows answers 0 and an empty name.
int32_t default_number(const NameTable& table) { return table.empty() ? 0 : table.front().number; }
std::string default_name(const NameTable& table) { return table.empty() ? std::string() : table.front().name; }

// The item lists are searched as one: the first list from row 1, every later one from row 0.
template <typename Match>
const NameEntry* find_item(std::span<const NameTable* const> lists, Match find) {
  // Lists are tried in order and the first hit wins. Row 0 of the first list is held back because
  // the callers use it as their fallback.
  for (std::size_t list = 0; list < lists.size(); ++list) {
    if (const NameEntry* found = find(*lists[list], list == 0 ? 1 : 0)) return found;
  }
  return nullptr;
}

// An index longer than this many entries per row costs more than it saves.
constexpr int64_t INDEX_ENTRIES_PER_ROW = 8;
constexpr int64_t INDEX_ENTRIES_FREE = 1024;

}  // namespace

// Builds the index over row 1 and up. Row 0 stays out of it, because find_number must be able to
// skip that row and tests it separately.
NameTable::NameTable(std::vector<NameEntry> rows) : rows_(std::move(rows)) {
  if (rows_.size() < 2) return;
  const auto [lowest, highest] = std::minmax_element(rows_.begin() + 1, rows_.end(), [](const NameEntry& a, const NameEntry& b) {
    return a.number < b.number;
  });
  // Widened to 64 bits because the distance between two 32-bit numbers may not fit in 32.
  const int64_t span = int64_t{highest->number} - lowest->number + 1;
  // With 10 rows the limit is 1024 + 80 = 1104 entries; a wider table keeps an empty index, which
  // find_number takes as the sign to scan.
  if (span > INDEX_ENTRIES_FREE + INDEX_ENTRIES_PER_ROW * static_cast<int64_t>(rows_.size())) return;
  lowest_ = lowest->number;
  row_of_number_.assign(static_cast<std::size_t>(span), NO_ROW);
  // Running from the last row down to row 1 lets the lowest row overwrite later duplicates.
  // Numbers 5, 7, 5 in rows 1 to 3 give lowest_ 5 and the index 1, NO_ROW, 2.
  for (std::size_t row = rows_.size(); row-- > 1;) row_of_number_[rows_[row].number - lowest_] = static_cast<int32_t>(row);
}

const NameEntry* NameTable::find_number(int32_t number, std::size_t first_row) const {
  if (first_row == 0 && !rows_.empty() && rows_[0].number == number) return &rows_[0];
  if (row_of_number_.empty()) {
    // Row 0 was tested above if it was wanted, so the scan starts at row 1 at the earliest, as the
    // index does.
    for (std::size_t row = std::max<std::size_t>(first_row, 1); row < rows_.size(); ++row) {
      if (rows_[row].number == number) return &rows_[row];
    }
    return nullptr;
  }
  // The number can be any 32-bit value, so the subtraction is done in 64 bits and checked against
  // both ends before it is used as a position.
  const int64_t slot = int64_t{number} - lowest_;
  if (slot < 0 || slot >= static_cast<int64_t>(row_of_number_.size())) return nullptr;
  const int32_t row = row_of_number_[static_cast<std::size_t>(slot)];
  return row == NO_ROW ? nullptr : &rows_[static_cast<std::size_t>(row)];
}

// The longest text has 10 digits, 18 characters in all, and fits the buffer. A number of -1 is
// written as 4294967295, which number_of casts back to -1.
std::string unknown_number_text(int32_t number) {
  char text[32];
  std::snprintf(text, sizeof text, "(???:[%u])", static_cast<uint32_t>(number));
  return text;
}

std::string name_of(const NameTable& table, int32_t number) {
  const NameEntry* found = table.find_number(number);
  return found ? found->name : unknown_number_text(number);
}

int32_t number_of(const NameTable& table, const std::string& text) {
  // Tried before the rows, so a number that name_of could not name survives the round trip even
  // though no row holds it.
  if (auto number = unknown_number(text)) return static_cast<int32_t>(*number);
  const NameEntry* found = find_name(table, 1, text);
  return found ? found->number : default_number(table);
}

std::string item_name_of(std::span<const NameTable* const> lists, int32_t number) {
  const NameEntry* found =
      find_item(lists, [&](const NameTable& table, std::size_t first) { return table.find_number(number, first); });
  if (found) return found->name;
  return lists.empty() ? std::string() : default_name(*lists.front());
}

int32_t item_number_of(std::span<const NameTable* const> lists, const std::string& text) {
  const NameEntry* found =
      find_item(lists, [&](const NameTable& table, std::size_t first) { return find_name(table, first, text); });
  if (found) return found->number;
  return lists.empty() ? 0 : default_number(*lists.front());
}

std::string species_name_of(int32_t number) {
  const NameEntry* found = species_names().find_number(number, 1);
  return found ? found->name : default_name(species_names());
}

int32_t species_number_of(const std::string& text) {
  const NameEntry* found = find_name(species_names(), 1, text);
  return found ? found->number : 0;
}

std::string nature_name_of(int32_t number) {
  const NameEntry* found = nature_names().find_number(number, 1);
  return found ? found->name : default_name(nature_names());
}

// The name in row 0 is not searched; unless a later row shares it, it misses and still gets row
// 0's number from the fallback.
int32_t nature_number_of(const std::string& text) {
  const NameEntry* found = find_name(nature_names(), 1, text);
  return found ? found->number : default_number(nature_names());
}

}  // namespace tanager

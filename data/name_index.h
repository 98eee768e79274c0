// Name rows indexed by number, built by the compiler from the constant rows, so a number finds its row
// in one step rather than by a search through the table.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "data/name_rows.h"

namespace tanager {

// For each number from 0 to Count - 1 the row a search through `lists` finds first, the first list
// searched from its row 1 and every later list from its row 0 (as the item lists are searched); the first
// list's row 0 for a number none of them holds.
template <std::size_t Count>
constexpr std::array<const NameRow*, Count> index_rows_by_number(std::initializer_list<std::span<const NameRow>> lists) {
  std::array<const NameRow*, Count> index{};
  std::size_t list_number = 0;
  for (const std::span<const NameRow> list : lists) {
    for (std::size_t row = list_number == 0 ? 1 : 0; row < list.size(); ++row) {
      const int32_t number = list[row].number;
      if (number >= 0 && static_cast<std::size_t>(number) < Count && index[number] == nullptr) index[number] = &list[row];
    }
    ++list_number;
  }
  for (const NameRow*& row : index) {
    if (row == nullptr) row = &lists.begin()->front();
  }
  return index;
}

}  // namespace tanager

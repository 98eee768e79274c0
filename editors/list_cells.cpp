/*
 * Parses a cell in one pass and accepts it only as a whole, so "12 a" gives 0 and not 12.
 */
#include "editors/list_cells.h"

namespace tanager {

uint32_t number_of_cell(const std::string& text) {
  auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  std::size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  const std::size_t first_digit = i;
  uint64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    if (value > UINT32_MAX) return 0;
  }
  if (i == first_digit) return 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  return i == text.size() ? static_cast<uint32_t>(value) : 0;
}

}  // namespace tanager

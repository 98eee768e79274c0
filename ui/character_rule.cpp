/*
 * Splits GBK text into characters; counting steps by the same length, so both agree on where
 * characters start.
 */
#include "ui/character_rule.h"

#include "base/gbk.h"

namespace tanager::ui {

std::size_t character_length(std::string_view text, std::size_t at) {
  // A lead byte or CR at the very end counts alone.
  if (at + 1 >= text.size()) return 1;
  const auto first = static_cast<uint8_t>(text[at]);
  const bool pair = gbk_is_lead(first) || (text[at] == '\r' && text[at + 1] == '\n');
  return pair ? 2 : 1;
}

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += character_length(text, at)) ++count;
  return count;
}

}  // namespace tanager::ui

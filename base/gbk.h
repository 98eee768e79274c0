// GBK (code page 936) text, the form every text takes inside the system. Tables and messages are
// written in the source as UTF-8 and turned into GBK with gbk(); text leaves the system as UTF-8 only
// in the front end. File names are not the system's text: they stay the operating system's paths and are
// turned into text only to be shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tanager {

// A GBK lead byte starts a two-byte character.
constexpr bool gbk_is_lead(uint8_t byte) { return byte >= 0x81 && byte <= 0xFE; }

// UTF-8 to GBK; a character that GBK lacks (or a malformed UTF-8 sequence) becomes '?'.
std::string utf8_to_gbk(std::string_view utf8);

// GBK to UTF-8; a byte sequence that is no GBK character becomes U+FFFD.
std::string gbk_to_utf8(std::string_view gbk);

// True when every character of the UTF-8 text has a GBK form.
bool utf8_fits_gbk(std::string_view utf8);

// One step of UTF-8 decoding: the code point at `at` (nothing for a malformed sequence) and the bytes it
// took. A malformed sequence takes its longest valid beginning, at least one byte, so decoding resumes at
// the next byte that could start a character. `at` must lie inside the text.
struct Utf8Step {
  std::optional<char32_t> code_point;
  std::size_t length;
};
// Here, not compiled apart, so that the compiler can check the program's own texts with it.
constexpr Utf8Step next_utf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t first = byte(at);
  if (first < 0x80) return {first, 1};
  std::size_t length = 0;
  char32_t point = 0;
  // Bounds of the second byte exclude overlong forms, surrogates and points above U+10FFFF.
  uint8_t low = 0x80, high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2, point = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3, point = first & 0x0F;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4, point = first & 0x07;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return {std::nullopt, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return {std::nullopt, i};
    const uint8_t next = byte(at + i);
    const uint8_t lo = i == 1 ? low : 0x80, hi = i == 1 ? high : 0xBF;
    if (next < lo || next > hi) return {std::nullopt, i};
    point = (point << 6) | (next & 0x3F);
  }
  return {point, length};
}

// The C0 controls, DEL and the C1 controls (U+0080-U+009F): code points that steer a terminal.
constexpr bool is_control_character(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

// Short name for the conversion of the source's own UTF-8 texts.
inline std::string gbk(std::string_view utf8) { return utf8_to_gbk(utf8); }

// A path as the windows show it (a title); a character GBK lacks shows as '?'. Only for display: the file
// itself is always reached through the path.
std::string gbk_display_path(const std::filesystem::path& path);

// Number of GBK bytes of the longest prefix of the text that fits in max_bytes without cutting a
// two-byte character.
std::size_t gbk_prefix_length(std::string_view gbk_text, std::size_t max_bytes);

}  // namespace tanager

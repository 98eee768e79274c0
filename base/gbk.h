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
Utf8Step next_utf8(std::string_view text, std::size_t at);

// The C0 controls, DEL and the C1 controls (U+0080-U+009F): code points that steer a terminal.
inline bool is_control_character(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

// Short name for the conversion of the source's own UTF-8 texts.
inline std::string gbk(std::string_view utf8) { return utf8_to_gbk(utf8); }

// A path as the windows show it (a title); a character GBK lacks shows as '?'. Only for display: the file
// itself is always reached through the path.
std::string gbk_display_path(const std::filesystem::path& path);

// Number of GBK bytes of the longest prefix of the text that fits in max_bytes without cutting a
// two-byte character.
std::size_t gbk_prefix_length(std::string_view gbk_text, std::size_t max_bytes);

}  // namespace tanager

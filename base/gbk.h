// GBK (code page 936) text, the form every text takes inside the system. Tables and messages are
// written in the source as UTF-8 and turned into GBK with gbk(); text leaves the system as UTF-8 only
// in the front end. File names are not the system's text: they stay the operating system's paths and are
// turned into text only to be shown.
#pragma once

#include <cstdint>
#include <filesystem>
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

// Short name for the conversion of the source's own UTF-8 texts.
inline std::string gbk(std::string_view utf8) { return utf8_to_gbk(utf8); }

// A path as the windows show it (a title); a character GBK lacks shows as '?'. Only for display: the file
// itself is always reached through the path.
std::string gbk_display_path(const std::filesystem::path& path);

// Number of GBK bytes of the longest prefix of the text that fits in max_bytes without cutting a
// two-byte character.
std::size_t gbk_prefix_length(std::string_view gbk_text, std::size_t max_bytes);

}  // namespace tanager

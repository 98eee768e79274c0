/*
 * Converts text between UTF-8 and GBK one character at a time. Decoding looks a pair up in the
 * shared table, while encoding uses that table inverted at build time, so the two directions agree
 * on double-byte characters. The fit test runs the same decoder and encoder as the conversion to
 * GBK, without building any output.
 */
#include "base/gbk.h"

#include <array>
#include <optional>

#include "base/gbk_table.h"

namespace tanager {

namespace {

using namespace gbk_table;

constexpr char UNMAPPED_GBK = '?';
constexpr std::size_t CODE_POINTS = 0x10000;

// The GBK pair of every code point of the basic plane (lead byte high), 0 where GBK has none; GBK
// gives no code point two pairs.
constexpr std::array<uint16_t, CODE_POINTS> make_reverse_map() {
  std::array<uint16_t, CODE_POINTS> pairs{};
  for (std::size_t index = 0; index < DOUBLE_BYTE_CODE_POINTS.size(); ++index) {
    // Index 253 is row 1, column 63: lead 0x82, and trail 0x80 because columns from 63 on step
    // over 0x7F. The pair stored is 0x8280.
    const uint16_t point = DOUBLE_BYTE_CODE_POINTS[index];
    if (point == 0) continue;
    pairs[point] = static_cast<uint16_t>((FIRST_LEAD + index / TRAILS_PER_LEAD) << 8 |
                                         trail_of_column(index % TRAILS_PER_LEAD));
  }
  return pairs;
}

constexpr std::array<uint16_t, CODE_POINTS> GBK_PAIR_OF_CODE_POINT = make_reverse_map();

// The GBK bytes of one code point; none when GBK lacks it.
struct Encoded {
  char bytes[2];
  std::size_t length;
};

Encoded encode(char32_t code_point) {
  if (code_point < 0x80) return {{static_cast<char>(code_point)}, 1};
  if (code_point == EURO_SIGN) return {{static_cast<char>(EURO_BYTE)}, 1};
  // The range test must come first, since it keeps the index inside the map. A 0 can mark a gap
  // because real pairs start at 0x8140.
  if (code_point >= CODE_POINTS || GBK_PAIR_OF_CODE_POINT[code_point] == 0) return {{}, 0};
  const uint16_t pair = GBK_PAIR_OF_CODE_POINT[code_point];
  return {{static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)}, 2};
}

}  // namespace

std::string utf8_to_gbk(std::string_view utf8) {
  std::string out;
  // No character grows on the way to GBK, so this reservation is enough.
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Step step = next_utf8(utf8, at);
    at += step.length;
    const Encoded encoded = step.code_point ? encode(*step.code_point) : Encoded{{}, 0};
    if (encoded.length == 0) {
      out += UNMAPPED_GBK;
    } else {
      out.append(encoded.bytes, encoded.length);
    }
  }
  return out;
}

std::string gbk_to_utf8(std::string_view gbk_text) {
  std::string out;
  // A pair gives at most three bytes; a lone byte that becomes U+FFFD also gives three, and then
  // the string may grow.
  out.reserve(gbk_text.size() * 3 / 2);
  const auto* bytes = reinterpret_cast<const uint8_t*>(gbk_text.data());
  for (std::size_t at = 0; at < gbk_text.size();) {
    const DecodedChar decoded = decode_char(bytes + at, gbk_text.size() - at);
    const Utf8Char utf8 = utf8_of(decoded.code_point);
    out.append(utf8.bytes.data(), utf8.length);
    at += decoded.length;
  }
  return out;
}

bool utf8_fits_gbk(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Step step = next_utf8(utf8, at);
    if (!step.code_point || encode(*step.code_point).length == 0) return false;
    at += step.length;
  }
  return true;
}

std::size_t gbk_prefix_length(std::string_view gbk_text, std::size_t max_bytes) {
  std::size_t at = 0;
  while (at < gbk_text.size()) {
    // A lead byte that ends the text counts as one byte.
    const bool pair = gbk_is_lead(static_cast<uint8_t>(gbk_text[at])) && at + 1 < gbk_text.size();
    const std::size_t length = pair ? 2 : 1;
    // With two pairs and max_bytes 3, the second would end at 4, so the result is 2.
    if (at + length > max_bytes) break;
    at += length;
  }
  return at;
}

std::string gbk_display_path(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return utf8_to_gbk(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

}  // namespace tanager

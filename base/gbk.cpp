#include "base/gbk.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tanager {

namespace {

constexpr uint8_t FIRST_LEAD = 0x81;
constexpr uint8_t FIRST_TRAIL = 0x40;
constexpr uint8_t LAST_TRAIL = 0xFE;
constexpr uint8_t SKIPPED_TRAIL = 0x7F;
constexpr std::size_t TRAILS_PER_LEAD = 190;
constexpr std::size_t LEAD_COUNT = 126;

// Code page 936 as Windows has it gives the single byte 0x80 the euro sign.
constexpr uint8_t EURO_BYTE = 0x80;
constexpr char32_t EURO_SIGN = 0x20AC;

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char UNMAPPED_GBK = '?';

constexpr std::array<uint16_t, LEAD_COUNT * TRAILS_PER_LEAD> DOUBLE_BYTE_CODE_POINTS = {
#include "base/gbk_table.inc"
};

bool is_trail(uint8_t byte) { return byte >= FIRST_TRAIL && byte <= LAST_TRAIL && byte != SKIPPED_TRAIL; }

std::size_t trail_column(uint8_t trail) { return trail - FIRST_TRAIL - (trail > SKIPPED_TRAIL ? 1 : 0); }

uint8_t trail_of_column(std::size_t column) {
  return static_cast<uint8_t>(FIRST_TRAIL + column + (column >= SKIPPED_TRAIL - FIRST_TRAIL ? 1 : 0));
}

char32_t double_byte_code_point(uint8_t lead, uint8_t trail) {
  return DOUBLE_BYTE_CODE_POINTS[(lead - FIRST_LEAD) * TRAILS_PER_LEAD + trail_column(trail)];
}

// (code point, lead byte, trail byte), sorted by code point; GBK maps each code point at most once.
struct ReverseEntry {
  uint16_t code_point;
  uint8_t lead;
  uint8_t trail;
};

const std::vector<ReverseEntry>& reverse_map() {
  static const std::vector<ReverseEntry> entries = [] {
    std::vector<ReverseEntry> built;
    for (std::size_t index = 0; index < DOUBLE_BYTE_CODE_POINTS.size(); ++index) {
      if (DOUBLE_BYTE_CODE_POINTS[index] == 0) continue;
      built.push_back({DOUBLE_BYTE_CODE_POINTS[index], static_cast<uint8_t>(FIRST_LEAD + index / TRAILS_PER_LEAD),
                       trail_of_column(index % TRAILS_PER_LEAD)});
    }
    std::sort(built.begin(), built.end(),
              [](const ReverseEntry& a, const ReverseEntry& b) { return a.code_point < b.code_point; });
    return built;
  }();
  return entries;
}

// The GBK bytes of one code point, or nothing when GBK lacks it.
std::optional<std::string> encode(char32_t code_point) {
  if (code_point < 0x80) return std::string(1, static_cast<char>(code_point));
  if (code_point == EURO_SIGN) return std::string(1, static_cast<char>(EURO_BYTE));
  if (code_point > 0xFFFF) return std::nullopt;
  const auto& entries = reverse_map();
  auto found = std::lower_bound(entries.begin(), entries.end(), code_point,
                                [](const ReverseEntry& entry, char32_t point) { return entry.code_point < point; });
  if (found == entries.end() || found->code_point != code_point) return std::nullopt;
  return std::string{static_cast<char>(found->lead), static_cast<char>(found->trail)};
}

void append_utf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// One step of UTF-8 decoding: the code point (nothing for a malformed sequence) and the bytes it took.
// A malformed sequence takes its longest valid beginning, at least one byte, so decoding resumes at the
// next byte that could start a character.
struct Utf8Step {
  std::optional<char32_t> code_point;
  std::size_t length;
};

Utf8Step next_utf8(std::string_view text, std::size_t at) {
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

}  // namespace

std::string utf8_to_gbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Step step = next_utf8(utf8, at);
    at += step.length;
    const auto bytes = step.code_point ? encode(*step.code_point) : std::nullopt;
    if (bytes) {
      out += *bytes;
    } else {
      out += UNMAPPED_GBK;
    }
  }
  return out;
}

std::string gbk_to_utf8(std::string_view gbk_text) {
  std::string out;
  out.reserve(gbk_text.size() * 3 / 2);
  for (std::size_t at = 0; at < gbk_text.size();) {
    const auto first = static_cast<uint8_t>(gbk_text[at]);
    if (first < 0x80) {
      out += static_cast<char>(first);
      ++at;
    } else if (first == EURO_BYTE) {
      append_utf8(out, EURO_SIGN);
      ++at;
    } else if (gbk_is_lead(first) && at + 1 < gbk_text.size() && is_trail(static_cast<uint8_t>(gbk_text[at + 1]))) {
      const char32_t point = double_byte_code_point(first, static_cast<uint8_t>(gbk_text[at + 1]));
      append_utf8(out, point != 0 ? point : REPLACEMENT);
      at += 2;
    } else {
      // A lead byte without a trail byte keeps the byte after it, which may start a character.
      append_utf8(out, REPLACEMENT);
      ++at;
    }
  }
  return out;
}

bool utf8_fits_gbk(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Step step = next_utf8(utf8, at);
    if (!step.code_point || !encode(*step.code_point)) return false;
    at += step.length;
  }
  return true;
}

std::size_t gbk_prefix_length(std::string_view gbk_text, std::size_t max_bytes) {
  std::size_t at = 0;
  while (at < gbk_text.size()) {
    const bool pair = gbk_is_lead(static_cast<uint8_t>(gbk_text[at])) && at + 1 < gbk_text.size();
    const std::size_t length = pair ? 2 : 1;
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

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/gbk.h"

namespace tanager {
namespace {

struct KnownCharacter {
  const char* utf8;
  std::string gbk;
};

TEST(GbkCodec, KnownCharactersBothWays) {
  const std::vector<KnownCharacter> cases = {
      {"中", "\xD6\xD0"}, {"精", "\xBE\xAB"}, {"－", "\xA3\xAD"}, {"―", "\xA8\x44"}, {"乫", "\x81\x66"},
      {"〇", "\xA9\x96"}, {"é", "\xA8\xA6"},  {"€", "\x80"},     {"A z~", "A z~"},
      {"没有分配内存", "\xC3\xBB\xD3\xD0\xB7\xD6\xC5\xE4\xC4\xDA\xB4\xE6"},
  };
  for (const auto& known : cases) {
    EXPECT_EQ(utf8_to_gbk(known.utf8), known.gbk) << known.utf8;
    EXPECT_EQ(gbk_to_utf8(known.gbk), known.utf8) << known.utf8;
  }
  // An embedded NUL is an ordinary character, not the end of the text.
  EXPECT_EQ(utf8_to_gbk(std::string_view("\0A", 2)), std::string("\0A", 2));
  EXPECT_EQ(gbk_to_utf8(std::string_view("\0A", 2)), std::string("\0A", 2));
}

// Every two-byte character that code page 936 defines comes back unchanged through UTF-8.
TEST(GbkCodec, EveryDoubleByteCharacterRoundTrips) {
  int characters = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const std::string gbk_char{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string utf8 = gbk_to_utf8(gbk_char);
      if (utf8 == "\xEF\xBF\xBD") continue;
      ++characters;
      ASSERT_TRUE(utf8_fits_gbk(utf8)) << std::hex << lead << ' ' << trail;
      ASSERT_EQ(utf8_to_gbk(utf8), gbk_char) << std::hex << lead << ' ' << trail;
    }
  }
  // GB 2312 alone has 7445 characters; GBK extends it to more than 21000.
  EXPECT_GT(characters, 21000);
}

std::string utf8_of(char32_t point) {
  std::string out;
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
  return out;
}

// Every code point, the other way: one GBK holds becomes one character of one or two bytes that reads
// back as it, and one GBK lacks becomes a single '?'.
TEST(GbkCodec, EveryCodePointGbkHoldsRoundTrips) {
  int held = 0;
  for (char32_t point = 0; point <= 0x10FFFF; ++point) {
    if (point >= 0xD800 && point <= 0xDFFF) continue;  // surrogates are no characters
    const std::string utf8 = utf8_of(point);
    const std::string gbk_form = utf8_to_gbk(utf8);
    if (!utf8_fits_gbk(utf8)) {
      ASSERT_EQ(gbk_form, "?") << std::hex << static_cast<uint32_t>(point);
      continue;
    }
    ++held;
    ASSERT_TRUE(gbk_form.size() == 1 || (gbk_form.size() == 2 && gbk_is_lead(static_cast<uint8_t>(gbk_form[0]))))
        << std::hex << static_cast<uint32_t>(point);
    ASSERT_EQ(gbk_to_utf8(gbk_form), utf8) << std::hex << static_cast<uint32_t>(point);
  }
  // ASCII, the euro sign and the double-byte characters.
  EXPECT_GT(held, 21000 + 128);
}

TEST(GbkCodec, MalformedUtf8BecomesQuestionMarks) {
  struct Case {
    std::string utf8;
    std::string gbk;
  };
  const std::vector<Case> cases = {
      {"\x80" "A", "?A"},                  // stray continuation byte
      {"\xC0\x80" "A", "??A"},             // overlong NUL
      {"\xE0\x80\x80", "???"},             // overlong three-byte form
      {"\xED\xA0\x80" "A", "???A"},        // surrogate
      {"\xF4\x90\x80\x80", "????"},        // above U+10FFFF
      {"\xF5" "A", "?A"},                  // byte that starts nothing
      {"\xE4\xB8" "A", "?A"},              // 中 cut after two bytes, then a letter
      {"\xE4\xB8", "?"},                   // 中 cut at the end of the text
      {"\xF0\x9F\x98\x80" "A", "?A"},      // valid, but no GBK form
      {"\xED\x95\x9C", "?"},               // 한, valid, no GBK form
      {"\xFF\xFE", "??"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_to_gbk(c.utf8), c.gbk) << testing::PrintToString(c.utf8);
    EXPECT_FALSE(utf8_fits_gbk(c.utf8)) << testing::PrintToString(c.utf8);
  }
}

TEST(GbkCodec, MalformedGbkBecomesReplacementCharacters) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string gbk;
    std::string utf8;
  };
  const std::vector<Case> cases = {
      {"\xD6", fffd},                          // lead byte at the end
      {"\xD6" "0", fffd + "0"},                // lead byte before a byte that cannot be a trail
      {"\xD6\x7F", fffd + "\x7F"},
      {"\xD6\xFF", fffd + fffd},
      {"\xFF" "A", fffd + "A"},
      {"\xA1\x40" "A", fffd + "A"},            // well-formed pair that names no character
      {"\xA2\xA0\xD6\xD0", fffd + "中"},
  };
  for (const auto& c : cases) EXPECT_EQ(gbk_to_utf8(c.gbk), c.utf8) << testing::PrintToString(c.gbk);
}

TEST(GbkCodec, FitsGbk) {
  EXPECT_TRUE(utf8_fits_gbk(""));
  EXPECT_TRUE(utf8_fits_gbk("精灵 Platinum ♂♀"));
  EXPECT_FALSE(utf8_fits_gbk("精灵ä"));
  EXPECT_FALSE(utf8_fits_gbk("ß"));
}

TEST(GbkCodec, PrefixLengthKeepsWholeCharacters) {
  struct Case {
    std::string text;
    std::size_t max_bytes;
    std::size_t length;
  };
  const std::vector<Case> cases = {
      {"", 5, 0},
      {"abc", 0, 0},
      {"abc", 2, 2},
      {"abc", 10, 3},
      {"\xD6\xD0\xB9\xFA", 1, 0},
      {"\xD6\xD0\xB9\xFA", 3, 2},
      {"\xD6\xD0\xB9\xFA", 4, 4},
      {"a\xD6\xD0" "b", 2, 1},
      {"a\xD6\xD0" "b", 3, 3},
      {"a\xD6", 2, 2},  // a lone lead byte at the end is one byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gbk_prefix_length(c.text, c.max_bytes), c.length)
        << testing::PrintToString(c.text) << " max " << c.max_bytes;
  }
}

}  // namespace
}  // namespace tanager

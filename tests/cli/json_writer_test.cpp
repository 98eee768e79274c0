// The JSON writer on its own: commas between the pieces of any nesting, every byte inside a string
// (each at every place of a text of every length the words it is looked at in can take), and the
// numbers at their limits; the program's own plain texts, copied unread, as the same text is escaped.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "cli/json_writer.h"
#include "data/name_rows.h"
#include "data/species_table.h"

namespace tanager::cli {
namespace {

TEST(JsonWriter, PutsCommasBetweenThePiecesOfEveryContainer) {
  JsonWriter json;
  json.begin_object();
  json.key("a").value(1);
  json.key("b").begin_array();
  json.begin_array();
  json.end_array();
  json.value(true);
  json.begin_object();
  json.end_object();
  json.null();
  json.end_array();
  json.key("c").begin_object();
  json.key("d").value("e");
  json.end_object();
  json.end_object();
  EXPECT_EQ(json.text(), R"({"a":1,"b":[[],true,{},null],"c":{"d":"e"}})");
  json.clear();
  json.begin_array();
  json.value(false);
  json.end_array();
  EXPECT_EQ(json.text(), "[false]");
}

// A byte alone among plain ASCII: as it is, or its escape. A byte from 0x80 up begins no whole UTF-8
// character there, so it stands for U+FFFD.
std::string reference_escape(unsigned char c) {
  switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
  }
  if (c >= 0x80) return "\\ufffd";
  if (c >= 0x20 && c != 0x7F) return std::string(1, static_cast<char>(c));
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
  return escaped;
}

std::string written(const std::string& text) {
  JsonWriter json;
  json.value(text);
  return std::string(json.text());
}

TEST(JsonWriter, EscapesEveryByteThatNeedsItWhereverItStands) {
  // Every length up to two words and a half: a text shorter than four bytes, one read as two overlapping
  // halves, words, and a last word that overlaps the one before.
  for (std::size_t size = 1; size <= 19; ++size) {
    ASSERT_EQ(written(std::string(size, 'x')), "\"" + std::string(size, 'x') + "\"") << size;
    for (unsigned byte = 0; byte < 256; ++byte) {
      for (std::size_t at = 0; at < size; ++at) {
        std::string text(size, 'x');
        text[at] = static_cast<char>(byte);
        const std::string expected = "\"" + std::string(at, 'x') + reference_escape(static_cast<unsigned char>(byte)) +
                                     std::string(size - 1 - at, 'x') + "\"";
        ASSERT_EQ(written(text), expected) << byte << " at " << at << " of " << size;
      }
    }
  }
  EXPECT_EQ(written(""), "\"\"");
  // A text of nothing but bytes to escape needs the most room; the writer grows to hold it.
  EXPECT_EQ(written(std::string(1000, '\x01')).size(), 6002u);
  EXPECT_EQ(written(std::string(1000, '\xFF')).size(), 6002u);
}

// Characters of two, three and four bytes stand as they are, at every place of the eight looked at
// together; a C1 control is escaped by its code point, a sequence cut short or malformed by U+FFFD for
// the bytes it takes.
TEST(JsonWriter, KeepsUtf8CharactersAndEscapesC1ControlsAndMalformedSequences) {
  for (const std::string character : {"\xC3\xA9", "\xE0\xA4\x85", "\xE1\x80\x80", "\xE5\xA6\x99", "\xEC\xBF\xBF",
                                       "\xED\x9F\xBF", "\xEE\x80\x80", "\xEF\xBC\x9F", "\xF0\x9F\x98\x80"}) {
    for (std::size_t at = 0; at < 12; ++at) {
      const std::string text = std::string(at, 'x') + character + std::string(12 - at, 'y');
      ASSERT_EQ(written(text), "\"" + text + "\"") << at;
    }
  }
  struct Case {
    std::string text, json;
  };
  for (const Case& c : {
           Case{"a\xC2\x85" "b", "\"a\\u0085b\""},              // NEXT LINE, a C1 control
           Case{"\xC2\x9B" "2J", "\"\\u009b2J\""},              // the C1 control sequence introducer
           Case{"\xC2\xA0", "\"\xC2\xA0\""},                    // U+00A0 is no control
           Case{"\xE5\xA6", "\"\\ufffd\""},                     // cut short: one U+FFFD for both bytes
           Case{"\xE5\xA6x", "\"\\ufffdx\""},
           Case{"\xC0\xAF", "\"\\ufffd\\ufffd\""},              // overlong: neither byte begins a character
           Case{"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},   // a surrogate
           Case{"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // past U+10FFFF
           Case{"\xE5\xA6\x99\x7F\"", "\"\xE5\xA6\x99\\u007f\\\"\""},
           Case{"\xE0\x80\xAF", "\"\\ufffd\\ufffd\\ufffd\""},   // overlong in three bytes
           Case{"\xEF\xBC", "\"\\ufffd\""},                    // cut short at the end
           Case{"\xE5\xC2\x85", "\"\\ufffd\\u0085\""},         // a lead byte, then a C1 control
       }) {
    EXPECT_EQ(written(c.text), c.json) << c.json;
  }
}

std::string written_plain(PlainText text) {
  JsonWriter json;
  json.value(text);
  return std::string(json.text());
}

// Every length the copy takes apart: shorter than four bytes, two overlapping halves, words and a last
// word that overlaps the one before.
constexpr std::size_t PLAIN_LENGTHS = 20;
consteval std::array<PlainText, PLAIN_LENGTHS> texts_of_every_length() {
  constexpr std::string_view bytes = "0123456789abcdefghij";
  std::array<PlainText, PLAIN_LENGTHS> texts;
  for (std::size_t length = 0; length < PLAIN_LENGTHS; ++length) texts[length] = PlainText(bytes.substr(0, length));
  return texts;
}

// The build has checked that no name of the tables needs an escape; here the writer's escaping agrees.
TEST(JsonWriter, CopiesPlainTextsAsTheirEscapingWouldWriteThem) {
  for (const PlainText text : texts_of_every_length())
    ASSERT_EQ(written_plain(text), "\"" + std::string(text.view()) + "\"") << text.view().size();
  std::vector<PlainText> names;
  for (const SpeciesInfo& row : species_table()) names.push_back(row.shown_name);
  std::vector<std::span<const NameRow>> tables = {move_name_rows(), ability_name_rows(), location_name_rows(),
                                                  language_name_rows(), origin_game_name_rows(),
                                                  link_appearance_name_rows(), underground_trap_name_rows(),
                                                  underground_sphere_name_rows(), underground_goods_name_rows(),
                                                  underground_furniture_name_rows(), wallpaper_name_rows(),
                                                  poffin_flavour_name_rows(), poketch_app_name_rows(),
                                                  gift_type_name_rows()};
  for (int pocket = 0; pocket < POCKET_COUNT; ++pocket) tables.push_back(pocket_name_rows(Pocket(pocket)));
  for (const FormNameList& list : form_name_lists()) tables.push_back(list.rows);
  for (const std::span<const NameRow> table : tables) {
    for (const NameRow& row : table) names.push_back(row.shown);
  }
  for (const PlainText name : names) EXPECT_EQ(written_plain(name), written(std::string(name.view()))) << name.view();
}

TEST(JsonWriter, WritesNumbersAtTheirLimits) {
  JsonWriter json;
  json.begin_array();
  json.value(std::numeric_limits<int64_t>::min());
  json.value(std::numeric_limits<int64_t>::max());
  json.value(std::numeric_limits<uint32_t>::max());
  json.value(uint32_t{0});
  json.value(-1);
  json.value(std::numeric_limits<int>::min());
  json.value(std::numeric_limits<int>::max());
  json.end_array();
  EXPECT_EQ(json.text(), "[-9223372036854775808,9223372036854775807,4294967295,0,-1,-2147483648,2147483647]");
}

// Each number as the library converts it: around every power of ten the type holds, at both limits, and
// at numbers spread over the whole range.
template <typename Number>
void expect_numbers_as_the_library_writes_them() {
  using Limits = std::numeric_limits<Number>;
  std::vector<Number> numbers = {0, 1, Limits::max(), Limits::min(), static_cast<Number>(Limits::max() - 1),
                                 static_cast<Number>(Limits::min() + 1)};
  for (Number power = 1;; power = static_cast<Number>(power * 10)) {
    for (const Number near : {power, static_cast<Number>(power - 1), static_cast<Number>(power + 1)}) {
      numbers.push_back(near);
      if constexpr (Limits::is_signed) numbers.push_back(static_cast<Number>(-near));
    }
    if (power > Limits::max() / 10) break;
  }
  uint64_t spread = 0x9E3779B97F4A7C15;
  for (int step = 0; step < 1000; ++step) {
    spread = spread * 6364136223846793005 + 1442695040888963407;
    numbers.push_back(static_cast<Number>(spread >> (step % 64)));
  }
  for (const Number number : numbers) {
    char expected[32];
    const char* end = std::to_chars(expected, expected + sizeof expected, number).ptr;
    JsonWriter json;
    json.value(number);
    ASSERT_EQ(json.text(), std::string_view(expected, static_cast<std::size_t>(end - expected))) << +number;
  }
}

TEST(JsonWriter, WritesEveryNumberAsTheLibraryConvertsIt) {
  expect_numbers_as_the_library_writes_them<uint8_t>();
  expect_numbers_as_the_library_writes_them<int8_t>();
  expect_numbers_as_the_library_writes_them<uint16_t>();
  expect_numbers_as_the_library_writes_them<int16_t>();
  expect_numbers_as_the_library_writes_them<uint32_t>();
  expect_numbers_as_the_library_writes_them<int32_t>();
  expect_numbers_as_the_library_writes_them<uint64_t>();
  expect_numbers_as_the_library_writes_them<int64_t>();
}

}  // namespace
}  // namespace tanager::cli

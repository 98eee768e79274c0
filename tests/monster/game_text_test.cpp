/*
 * Checks the conversions between GBK text and fixed-size fields of 16-bit game codes, and the
 * direct one from a field to UTF-8. field_of builds input and expected bytes, while write_field
 * and read_field run a conversion inside a buffer framed by guard bytes, so that a write outside
 * the field or output shows. The case tables pin single behaviours; the later tests sweep the code
 * space or the double-byte range and use one conversion to judge another. A character the table
 * lacks is stored as 0x00E2, the code of the full-width question mark, which is why that code
 * turns up in so many expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "data/game_char_table.h"
#include "monster/game_text.h"

namespace tanager {
namespace {

// Differs from the fill bytes used here (0x00, 0x11 and 0xFF) and from NUL, so a stray fill or
// terminator beside the field changes a guard.
constexpr uint8_t GUARD = 0x5A;
constexpr std::size_t GUARD_SIZE = 8;

// A field's bytes: the codes, little-endian, then the rest of the field in the fill byte.
std::vector<uint8_t> field_of(std::vector<uint16_t> codes, std::size_t size, uint8_t fill) {
  std::vector<uint8_t> bytes(size, fill);
  // Stores whole codes that fit and silently drops the rest. With size 5 the codes at i = 0 and 1
  // go in, but i = 2 would need byte 5, so byte 4 keeps the fill. Sizes 0 and 1 take no code at
  // all.
  for (std::size_t i = 0; i < codes.size() && 2 * i + 1 < size; ++i) {
    // Low byte first: 0x012B becomes 2B 01.
    bytes[2 * i] = static_cast<uint8_t>(codes[i]);
    bytes[2 * i + 1] = static_cast<uint8_t>(codes[i] >> 8);
  }
  return bytes;
}

std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Writes the text into a field of the given size that lies between guard bytes, checks the guards and
// returns the field.
std::vector<uint8_t> write_field(const std::string& text, std::size_t size, uint8_t fill) {
  // The field itself also starts out as guard bytes, so a conversion that leaves it alone hands
  // back GUARD, which the test of tiny fields relies on.
  std::vector<uint8_t> buffer(size + 2 * GUARD_SIZE, GUARD);
  EXPECT_EQ(gbk_to_game_text(std::span(buffer).subspan(GUARD_SIZE, size), text, fill), 0);
  for (std::size_t i = 0; i < GUARD_SIZE; ++i) {
    EXPECT_EQ(buffer[i], GUARD);
    EXPECT_EQ(buffer[GUARD_SIZE + size + i], GUARD);
  }
  // Returns a copy of the field without its guards, so a comparison covers the fill behind the
  // terminator too.
  return {buffer.begin() + GUARD_SIZE, buffer.begin() + GUARD_SIZE + static_cast<std::ptrdiff_t>(size)};
}

TEST(GbkToGameText, Cases) {
  struct Case {
    const char* name;
    std::string text;  // GBK
    std::size_t size;
    uint8_t fill;
    std::vector<uint8_t> expected;
  };
  const uint16_t END = GAME_TEXT_END;
  // One code is kept back for the terminator, so eleven letters in a nickname keep ten. CR LF
  // becomes the single code 0xE000, but a CR or LF alone, or the two reversed, is unknown. A lead
  // byte swallows the byte after it even when the pair means nothing: D6 41 becomes one unknown
  // code and the B after it survives. That literal is split in two because a hex escape would
  // otherwise take in the A and B as further digits. In a field of odd size the last byte gets the
  // fill.
  const std::vector<Case> cases = {
      {"ascii letters", "ABC", NICKNAME_SIZE, NAME_FILL,
       field_of({0x012B, 0x012C, 0x012D, END}, NICKNAME_SIZE, 0x00)},
      {"full-width letters", gbk("ＡＢＣ"), NICKNAME_SIZE, NAME_FILL,
       field_of({0x00AC, 0x00AD, 0x00AE, END}, NICKNAME_SIZE, 0x00)},
      {"eleven characters keep ten", "ABCDEFGHIJK", NICKNAME_SIZE, NAME_FILL,
       field_of({0x012B, 0x012C, 0x012D, 0x012E, 0x012F, 0x0130, 0x0131, 0x0132, 0x0133, 0x0134, END},
                NICKNAME_SIZE, 0x00)},
      {"eight characters in an OT name keep seven", gbk("精灵宝可梦白金版"), OT_NAME_SIZE, NAME_FILL,
       field_of({0x00E2, 0x00E2, 0x00E2, 0x00E2, 0x00E2, 0x00E2, 0x00E2, END}, OT_NAME_SIZE, 0x00)},
      {"box name keeps eight", gbk("ぁあぃいぅうぇえぉ"), BOX_NAME_SIZE, NAME_FILL,
       field_of({0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, END}, BOX_NAME_SIZE, 0x00)},
      {"CR LF between lines", "A\r\nB", GIFT_TITLE_SIZE, GIFT_TEXT_FILL,
       field_of({0x012B, 0xE000, 0x012C, END}, GIFT_TITLE_SIZE, 0xFF)},
      {"lone CR", "A\rB", NICKNAME_SIZE, NAME_FILL, field_of({0x012B, 0x00E2, 0x012C, END}, NICKNAME_SIZE, 0)},
      {"lone LF", "A\nB", NICKNAME_SIZE, NAME_FILL, field_of({0x012B, 0x00E2, 0x012C, END}, NICKNAME_SIZE, 0)},
      {"LF CR", "\n\r", NICKNAME_SIZE, NAME_FILL, field_of({0x00E2, 0x00E2, END}, NICKNAME_SIZE, 0)},
      {"CR at the end", "A\r", NICKNAME_SIZE, NAME_FILL, field_of({0x012B, 0x00E2, END}, NICKNAME_SIZE, 0)},
      {"character not in the table", gbk("精"), NICKNAME_SIZE, NAME_FILL,
       field_of({0x00E2, END}, NICKNAME_SIZE, 0)},
      {"empty text", "", GIFT_DESCRIPTION_SIZE, GIFT_TEXT_FILL, field_of({END}, GIFT_DESCRIPTION_SIZE, 0xFF)},
      {"last hiragana rows", gbk("ろわゎをん"), NICKNAME_SIZE, NAME_FILL,
       field_of({0x004E, 0x004F, 0x00E2, 0x0050, 0x0051, END}, NICKNAME_SIZE, 0)},
      {"apostrophe and quotation mark", "'\"", NICKNAME_SIZE, NAME_FILL,
       field_of({0x01B3, 0x01B5, END}, NICKNAME_SIZE, 0)},
      {"the game's quotation marks", gbk("‘“”"), NICKNAME_SIZE, NAME_FILL,
       field_of({0x01B2, 0x01B4, 0x01B5, END}, NICKNAME_SIZE, 0)},
      {"the former stand-ins are no characters of the table", gbk("乪乫乬乭亯亰"), NICKNAME_SIZE, NAME_FILL,
       field_of({0x00E2, 0x00E2, 0x00E2, 0x00E2, 0x00E2, 0x00E2, END}, NICKNAME_SIZE, 0)},
      {"the long vowel mark and both dashes", gbk("ー－―"), NICKNAME_SIZE, NAME_FILL,
       field_of({0x00F1, 0x00F1, 0x00F1, END}, NICKNAME_SIZE, 0)},
      {"what every input method types for リザードン", gbk("リザードン"), NICKNAME_SIZE, NAME_FILL,
       field_of({0x009B, 0x0067, 0x00F1, 0x007A, 0x00A1, END}, NICKNAME_SIZE, 0)},
      {"full-width space", gbk("Ａ　Ｂ"), NICKNAME_SIZE, NAME_FILL,
       field_of({0x00AC, 0x0001, 0x00AD, END}, NICKNAME_SIZE, 0)},
      {"yen and en signs", gbk("￥円"), NICKNAME_SIZE, NAME_FILL, field_of({0x0105, 0x0112, END}, NICKNAME_SIZE, 0)},
      {"male and female signs take the first rows", gbk("♂♀"), NICKNAME_SIZE, NAME_FILL,
       field_of({0x00EE, 0x00EF, END}, NICKNAME_SIZE, 0)},
      {"yen sign", gbk("￥"), NICKNAME_SIZE, NAME_FILL, field_of({0x0105, END}, NICKNAME_SIZE, 0)},
      {"space", "A B", NICKNAME_SIZE, NAME_FILL, field_of({0x012B, 0x01DE, 0x012C, END}, NICKNAME_SIZE, 0)},
      {"two spaces are two characters", "  ", NICKNAME_SIZE, NAME_FILL,
       field_of({0x01DE, 0x01DE, END}, NICKNAME_SIZE, 0)},
      {"lead byte before NUL", "A\xD6", NICKNAME_SIZE, NAME_FILL, field_of({0x012B, 0x00E2, END}, NICKNAME_SIZE, 0)},
      {"lead byte takes the next byte", "\xD6" "AB", NICKNAME_SIZE, NAME_FILL,
       field_of({0x00E2, 0x012C, END}, NICKNAME_SIZE, 0)},
      {"bytes 0x80 and 0xFF are single", "\x80\xFF", NICKNAME_SIZE, NAME_FILL,
       field_of({0x00E2, 0x00E2, END}, NICKNAME_SIZE, 0)},
      {"field of 2 holds only the end", "ABC", 2, 0x00, field_of({END}, 2, 0x00)},
      {"field of 3", "ABC", 3, 0x11, field_of({END}, 3, 0x11)},
      {"field of 4 holds one character", "ABC", 4, 0x00, field_of({0x012B, END}, 4, 0x00)},
      {"field of 5", "ABC", 5, 0x11, field_of({0x012B, END}, 5, 0x11)},
      {"gift title keeps 35", repeat("A", 40), GIFT_TITLE_SIZE, GIFT_TEXT_FILL,
       [] {
         // The field has 36 words: 35 letters and the terminator, written here as 0xFFFF because
         // the lambda captures nothing and push_back needs a reference to its argument.
         std::vector<uint16_t> codes(35, 0x012B);
         codes.push_back(0xFFFF);
         return field_of(codes, GIFT_TITLE_SIZE, 0xFF);
       }()},
  };
  for (const auto& c : cases) EXPECT_EQ(write_field(c.text, c.size, c.fill), c.expected) << c.name;
}

TEST(GbkToGameText, FieldBelowTwoBytesIsLeftAlone) {
  // A field too small for the terminator must not even receive the fill byte; the call still
  // returns 0.
  for (std::size_t size : {0u, 1u}) {
    EXPECT_EQ(write_field("ABC", size, 0x00), std::vector<uint8_t>(size, GUARD)) << size;
  }
}

TEST(GbkToGameText, TextEndsAtTheFirstNul) {
  // The explicit length 4 keeps the NUL and the C inside the string. A plain literal would end at
  // the NUL by itself and leave nothing to test.
  EXPECT_EQ(write_field(std::string("AB\0C", 4), NICKNAME_SIZE, 0),
            field_of({0x012B, 0x012C, GAME_TEXT_END}, NICKNAME_SIZE, 0));
  std::vector<uint8_t> field(NICKNAME_SIZE);
  gbk_to_game_text(field, "AB", NAME_FILL);
  EXPECT_EQ(field, field_of({0x012B, 0x012C, GAME_TEXT_END}, NICKNAME_SIZE, 0));
}

// Converts the field into an output of the given size that lies between guard bytes; returns the
// output bytes up to the first NUL, or nullopt when nothing at all was written.
std::optional<std::string> read_field(const std::vector<uint8_t>& field, std::size_t output_size) {
  // Starting from guard bytes makes a written NUL distinguishable from an output nobody touched,
  // which a zeroed buffer could not do.
  std::vector<char> buffer(output_size + 2 * GUARD_SIZE, static_cast<char>(GUARD));
  EXPECT_EQ(game_text_to_gbk(buffer.data() + GUARD_SIZE, field, output_size), 0);
  for (std::size_t i = 0; i < GUARD_SIZE; ++i) {
    EXPECT_EQ(buffer[i], static_cast<char>(GUARD));
    EXPECT_EQ(buffer[GUARD_SIZE + output_size + i], static_cast<char>(GUARD));
  }
  const auto begin = buffer.begin() + GUARD_SIZE;
  const auto end = begin + static_cast<std::ptrdiff_t>(output_size);
  const auto nul = std::find(begin, end, '\0');
  // Without a NUL in the output the conversion must have written nothing, so a text that lacks its
  // terminator fails here and is not mistaken for an untouched buffer. With output size 0 the
  // range is empty and the check holds trivially.
  if (nul == end) {
    EXPECT_TRUE(std::all_of(begin, end, [](char byte) { return byte == static_cast<char>(GUARD); }));
    return std::nullopt;
  }
  return std::string(begin, nul);
}

TEST(GameTextToGbk, Cases) {
  struct Case {
    const char* name;
    std::vector<uint8_t> field;
    std::size_t output_size;
    std::string expected;  // GBK
  };
  const std::size_t OUT = GAME_TEXT_GBK_BUFFER_SIZE;
  const uint16_t END = GAME_TEXT_END;
  // Code 0x0000 is no terminator: a zeroed nickname shows as eleven question marks, one for each
  // word. The output size includes the NUL, so two double-byte characters need 5 bytes, and 4
  // bytes hold one. The cut falls at the first character that does not fit, even if a later one
  // would: with 3 bytes, A leaves no room for the question mark, and B is not tried in its place.
  const std::vector<Case> cases = {
      {"blank nickname", std::vector<uint8_t>(NICKNAME_SIZE, 0), OUT, gbk(repeat("？", 11))},
      {"blank OT name", std::vector<uint8_t>(OT_NAME_SIZE, 0), OUT, gbk(repeat("？", 8))},
      {"ascii letters", field_of({0x012B, 0x012C, 0x012D, END}, NICKNAME_SIZE, 0), OUT, "ABC"},
      {"fill after the end is ignored", field_of({0x012B, END}, GIFT_TITLE_SIZE, 0xFF), OUT, "A"},
      {"end first", field_of({END, 0x012B}, NICKNAME_SIZE, 0), OUT, ""},
      {"no end runs to the last word", field_of({0x012B, 0x012C}, 4, 0), OUT, "AB"},
      {"odd field drops the half word", field_of({0x012B, 0x012C, 0x012D}, 5, 0), OUT, "AB"},
      {"line break", field_of({0x012B, 0xE000, 0x012C, END}, GIFT_TITLE_SIZE, 0xFF), OUT, "A\r\nB"},
      {"last hiragana rows", field_of({0x004E, 0x004F, 0x0050, END}, NICKNAME_SIZE, 0), OUT, gbk("ろわを")},
      {"long vowel mark", field_of({0x00F1, END}, NICKNAME_SIZE, 0), OUT, gbk("ー")},
      {"a name of another language",
       field_of({0x0130, 0x012B, 0x013C, 0x0130, 0x012F, 0x013E, 0x012D, 0x0132, 0x01B3, 0x012E, END},
                NICKNAME_SIZE, 0),
       OUT, "FARFETCH'D"},
      {"NIDORAN and the female sign",
       field_of({0x0138, 0x0133, 0x012E, 0x0139, 0x013C, 0x012B, 0x0138, 0x01BC, END}, NICKNAME_SIZE, 0), OUT,
       gbk("NIDORAN♀")},
      {"yen and en", field_of({0x0105, 0x0112, END}, NICKNAME_SIZE, 0), OUT, gbk("￥円")},
      {"code 0x0001 is the full-width space", field_of({0x012B, 0x0001, 0x012C, END}, NICKNAME_SIZE, 0), OUT,
       gbk("A　B")},
      {"space", field_of({0x01DE, END}, NICKNAME_SIZE, 0), OUT, " "},
      {"codes outside the table", field_of({0x0000, 0x0113, 0x01B0, 0x01DF, 0xE001, 0xFFFE, END}, GIFT_TITLE_SIZE, 0xFF),
       OUT, gbk(repeat("？", 6))},
      {"output of 1 holds the NUL", field_of({0x012B, END}, NICKNAME_SIZE, 0), 1, ""},
      {"output cuts before the NUL", field_of({0x012B, 0x012C, 0x012D, END}, NICKNAME_SIZE, 0), 3, "AB"},
      {"output cuts whole characters", field_of({0x00E2, 0x00E2, END}, NICKNAME_SIZE, 0), 4, gbk("？")},
      {"output fits exactly", field_of({0x00E2, 0x00E2, END}, NICKNAME_SIZE, 0), 5, gbk("？？")},
      {"cut stops at the first character that does not fit",
       field_of({0x012B, 0x00E2, 0x012C, END}, NICKNAME_SIZE, 0), 3, "A"},
      {"CR LF is cut whole", field_of({0x012B, 0xE000, END}, NICKNAME_SIZE, 0), 3, "A"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_field(c.field, c.output_size), c.expected) << c.name;
}

TEST(GameTextToGbk, NothingWrittenForEmptyOutputOrTinyField) {
  // A field below two bytes leaves the output without even a NUL, so a caller of the buffer form
  // has to set up the output beforehand. An end code in first place differs: it yields an empty,
  // terminated text.
  EXPECT_EQ(read_field(field_of({0x012B, GAME_TEXT_END}, 4, 0), 0), std::nullopt);
  EXPECT_EQ(read_field({}, 16), std::nullopt);
  EXPECT_EQ(read_field({0x2B}, 16), std::nullopt);
}

TEST(GameTextToGbk, StringFormHasA2048ByteOutput) {
  // GIFT_DESCRIPTION_SIZE is 500 bytes, which makes 250 unknown codes.
  EXPECT_EQ(game_text_to_gbk(std::vector<uint8_t>(GIFT_DESCRIPTION_SIZE, 0)), gbk(repeat("？", 250)));
  // 1100 unknown codes would need 2200 bytes: the output keeps the 1023 that fit before the NUL.
  EXPECT_EQ(game_text_to_gbk(std::vector<uint8_t>(2200, 0)), gbk(repeat("？", 1023)));
  // The string form gives an empty string where the buffer form writes nothing.
  EXPECT_EQ(game_text_to_gbk(std::vector<uint8_t>{0x2B}), "");
  EXPECT_EQ(game_text_to_gbk(field_of({0x0001, GAME_TEXT_END}, NICKNAME_SIZE, 0)), gbk("　"));
}

// Every game code, shown and typed back, becomes the first code of the character it shows as: itself
// for all rows except ♂ and ♀ of the other languages, whose characters the Japanese rows claim first,
// and 0x00E2 for codes the table lacks.
TEST(GameTextRoundTrip, EveryCodeShownAndTypedBack) {
  // One entry for each value a uint16_t code can take, so row.code needs no range check as an
  // index.
  std::vector<bool> in_table(0x10000, false);
  for (const GameChar& row : game_char_table()) in_table[row.code] = true;
  // Stops before 0xFFFF, which is the terminator and would leave an empty text.
  for (uint32_t code = 0; code < 0xFFFF; ++code) {
    const auto field = field_of({static_cast<uint16_t>(code), GAME_TEXT_END}, 4, 0);
    const std::string shown = game_text_to_gbk(field);
    std::vector<uint8_t> typed(4);
    gbk_to_game_text(typed, shown, 0);
    uint16_t expected = static_cast<uint16_t>(code);
    // The two sign codes below are in the table, so this line leaves them alone and they are
    // replaced afterwards. Code 0x00E2 is in the table as well and comes back as itself.
    if (!in_table[code]) expected = GAME_CODE_UNKNOWN;
    if (code == 0x01BB) expected = 0x00EE;
    if (code == 0x01BC) expected = 0x00EF;
    ASSERT_EQ(typed, field_of({expected, GAME_TEXT_END}, 4, 0)) << std::hex << code;
    // Covers the codes that change on the way: 0x01BB returns as 0x00EE but must still show the
    // same sign.
    EXPECT_EQ(game_text_to_gbk(typed), shown) << std::hex << code;
  }
}

TEST(GameTextRoundTrip, TextOfTableCharactersComesBack) {
  const std::string text = gbk("ピカチュウ\r\nＬｖ．５０");
  std::vector<uint8_t> field(GIFT_TITLE_SIZE);
  gbk_to_game_text(field, text, GIFT_TEXT_FILL);
  EXPECT_EQ(game_text_to_gbk(field), text);
  // Five katakana, one code for CR LF and five full-width characters make 11. The length counts
  // codes, not bytes.
  EXPECT_EQ(game_text_length(field), 11u);
}

// The straight UTF-8 conversion against the two-step one, on every code alone, on mixed texts with and
// without a terminator, and on fields long enough to reach the end of the GBK buffer.
TEST(GameTextToUtf8, GivesTheUtf8OfTheGbkText) {
  // Sizes the output by the capacity function and cuts it to the returned byte count, so the
  // capacity must suffice for the longest text a field of that size can give.
  const auto straight = [](const std::vector<uint8_t>& field) {
    std::string out(game_text_utf8_capacity(field.size()), '\0');
    out.resize(game_text_to_utf8(field, out));
    return out;
  };
  // Includes 0xFFFF, unlike the round trip above: both ways must then give an empty text.
  for (uint32_t code = 0; code <= 0xFFFF; ++code) {
    const auto field = field_of({static_cast<uint16_t>(code), GAME_TEXT_END}, 4, 0);
    ASSERT_EQ(straight(field), gbk_to_utf8(game_text_to_gbk(field))) << std::hex << code;
  }
  std::vector<uint16_t> mixed;
  for (const GameChar& row : game_char_table()) mixed.push_back(row.code);
  mixed.insert(mixed.end(), {0x0000, 0x01DF, 0xE001, 0xFFFE});
  // A field of 2 * mixed.size() bytes ends with its last code and has no terminator. The two extra
  // bytes of the next size are 0xFF fill and so form one. Sizes 0 and 1 hold no code and must give
  // an empty text both ways.
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, NICKNAME_SIZE, OT_NAME_SIZE, 2 * mixed.size(),
                           2 * mixed.size() + 2}) {
    const auto field = field_of(mixed, size, 0xFF);
    EXPECT_EQ(straight(field), gbk_to_utf8(game_text_to_gbk(field))) << size;
  }
  // Each zero code needs two GBK bytes, and the 2048-byte GBK output holds 1023 of them and the
  // NUL. 2046 bytes are exactly 1023 codes and 2048 are one more, so from there on the direct
  // conversion has to stop at the same code as the two-step one.
  for (std::size_t size : {2046u, 2048u, 2200u, 4096u}) {
    EXPECT_EQ(straight(std::vector<uint8_t>(size, 0)), gbk_to_utf8(game_text_to_gbk(std::vector<uint8_t>(size, 0))))
        << size;
  }
  EXPECT_EQ(straight(field_of({0x013C, 0xE000, 0x0153, GAME_TEXT_END}, NICKNAME_SIZE, 0)), "R\r\no");
}

TEST(GameTextToUtf8, AShortOutputKeepsWholeCharacters) {
  const auto field = field_of({0x012B, 0x0002, 0x012C, GAME_TEXT_END}, NICKNAME_SIZE, 0);  // A ぁ B
  char out[4] = {'x', 'x', 'x', 'x'};
  // A takes one byte and ぁ three, so 3 bytes of output hold the A alone. With 4 bytes both fit
  // exactly, which shows that no room is kept for a NUL: the returned count is the sole mark of
  // where the text ends.
  EXPECT_EQ(game_text_to_utf8(field, std::span<char>(out, 3)), 1u);
  EXPECT_EQ(game_text_to_utf8(field, out), 4u);
  EXPECT_EQ(std::string(out, 4), "A\xE3\x81\x81");
  EXPECT_EQ(game_text_to_utf8(std::vector<uint8_t>{0x2B}, out), 0u);
}

// What an edit may take is what the conversion stores as a code of the table: every one-byte and
// double-byte GBK value and CR LF, checked against what gbk_to_game_text writes for it.
TEST(GameTextCanStore, ExactlyWhatTheConversionStoresAsACodeOfItsOwn) {
  // The question mark is stored as 0x00E2 by right, the same code that stands for a character the
  // table lacks. The lambda below has to let it through by name.
  const std::string question = gbk("？");
  auto stored_as_own_code = [&](const std::string& character) {
    // Four bytes hold one code and the terminator, so the first two bytes tell what became of the
    // character.
    std::vector<uint8_t> field(4);
    gbk_to_game_text(field, character, NAME_FILL);
    return field[0] != (GAME_CODE_UNKNOWN & 0xFF) || field[1] != GAME_CODE_UNKNOWN >> 8 || character == question;
  };
  std::vector<std::string> characters = {"\r\n"};
  // Starts at 1 because a NUL would end the text before any character was stored.
  for (int byte = 1; byte < 0x80; ++byte) characters.emplace_back(1, static_cast<char>(byte));
  // Goes through 126 lead and 191 trail values, including pairs that are no GBK character; for
  // those both sides must say no.
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      characters.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
  int storable = 0;
  for (const std::string& character : characters) {
    const bool can = game_text_can_store(character);
    ASSERT_EQ(can, stored_as_own_code(character)) << std::hex << static_cast<int>(static_cast<uint8_t>(character[0]));
    storable += can ? 1 : 0;
  }
  // Keeps the comparison from passing with nearly everything refused on both sides.
  EXPECT_GT(storable, 300);
  for (const char* shown : {"ヒ", "カ", "リ", "？", "A"}) EXPECT_TRUE(game_text_can_store(gbk(shown))) << shown;
  // The function takes exactly one character, so an empty text, half a line break and two storable
  // letters are refused, as are characters outside the table.
  for (const std::string& not_one : {std::string(), std::string("\r"), std::string("ab"), gbk("小"), gbk("精"),
                                     gbk("ヒカ")}) {
    EXPECT_FALSE(game_text_can_store(not_one)) << gbk_to_utf8(not_one);
  }
}

TEST(GameTextCapacity, AFieldHoldsHalfItsBytesLessTheTerminator) {
  // Half the size less one: 22 bytes give 11 - 1 = 10. Sizes 0 and 1 need care, since 0 - 1 would
  // wrap in an unsigned type.
  EXPECT_EQ(game_text_capacity(NICKNAME_SIZE), 10u);
  EXPECT_EQ(game_text_capacity(TRAINER_NAME_SIZE), 7u);
  EXPECT_EQ(game_text_capacity(BOX_NAME_SIZE), 8u);
  EXPECT_EQ(game_text_capacity(GIFT_TITLE_SIZE), 35u);
  EXPECT_EQ(game_text_capacity(GIFT_DESCRIPTION_SIZE), 249u);
  for (const std::size_t tiny : {0u, 1u, 2u, 3u}) EXPECT_EQ(game_text_capacity(tiny), 0u) << tiny;
  // As many as the conversion writes.
  std::vector<uint8_t> field(TRAINER_NAME_SIZE);
  // Ten letters into room for seven, so the length read back is set by the field and not by the
  // text.
  gbk_to_game_text(field, "ABCDEFGHIJ", NAME_FILL);
  EXPECT_EQ(game_text_length(field), game_text_capacity(TRAINER_NAME_SIZE));
}

}  // namespace
}  // namespace tanager

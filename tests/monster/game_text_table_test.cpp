#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <string>
#include <vector>

#include "base/gbk.h"
#include "data/game_char_table.h"
#include "monster/game_text.h"

namespace tanager {
namespace {

std::string gbk_bytes(uint32_t gbk) {
  std::string bytes(1, static_cast<char>(gbk & 0xFF));
  if (gbk > 0xFF) bytes += static_cast<char>(gbk >> 8);
  return bytes;
}

TEST(GameCharTable, RowsInSearchOrder) {
  const auto table = game_char_table();
  ASSERT_EQ(table.size(), 392u);
  struct Row {
    std::size_t index;
    uint16_t code;
    uint32_t gbk;
  };
  const std::vector<Row> rows = {
      {0, 0x0001, 0xA1A1},   {1, 0x0002, 0xA1A4},   {77, 0x004E, 0xEDA4},  {78, 0x004F, 0xEFA4},
      {79, 0x0050, 0xF2A4},  {157, 0x009E, 0xEDA5}, {158, 0x009F, 0xEFA5}, {223, 0xE000, 0x0A0D},
      {240, 0x00F1, 0x60A9}, {241, 0x00F1, 0xADA3}, {242, 0x00F1, 0x44A8}, {275, 0x0112, 0xD283},
      {281, 0x0121, 0x30},   {349, 0x01B2, 0xAEA1}, {350, 0x01B3, 0x27},   {352, 0x01B5, 0xB1A1},
      {353, 0x01B5, 0x22},   {357, 0x01BC, 0xE2A1}, {391, 0x01DE, 0x20},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(table[row.index].code, row.code) << "row " << row.index;
    EXPECT_EQ(table[row.index].gbk, row.gbk) << "row " << row.index;
  }
}

// Every row holds a real GBK character: ASCII, CR LF, or a double-byte character that code page 936
// defines.
TEST(GameCharTable, EveryValueIsAGbkCharacter) {
  for (const GameChar& row : game_char_table()) {
    const std::string bytes = gbk_bytes(row.gbk);
    if (bytes.size() == 1 || row.gbk == 0x0A0D) {
      EXPECT_LT(row.gbk & 0xFF, 0x80u) << std::hex << row.code;
      continue;
    }
    EXPECT_TRUE(gbk_is_lead(static_cast<uint8_t>(bytes[0]))) << std::hex << row.code;
    EXPECT_EQ(gbk_to_utf8(bytes).find("\xEF\xBF\xBD"), std::string::npos) << std::hex << row.code;
  }
}

// The nine codes whose game character GBK has, as ../shared/data/game_glyphs.csv lists them.
struct Glyph {
  uint16_t code;
  const char* character;
};
constexpr Glyph GLYPHS[] = {
    {0x0001, "　"}, {0x00F1, "ー"}, {0x0112, "円"}, {0x01B2, "‘"}, {0x01B3, "'"},
    {0x01B4, "“"},  {0x01B5, "”"},  {0x01BB, "♂"},  {0x01BC, "♀"},
};

bool is_glyph_code(uint16_t code) {
  return std::any_of(std::begin(GLYPHS), std::end(GLYPHS), [&](const Glyph& glyph) { return glyph.code == code; });
}

// Every other code keeps the rows the table always had, in their order.
TEST(GameCharTable, RowsOfTheOtherCodesKeepTheirCharactersAndOrder) {
  std::string shown;
  std::size_t rows = 0;
  for (const GameChar& row : game_char_table()) {
    if (is_glyph_code(row.code)) continue;
    shown += gbk_bytes(row.gbk);
    ++rows;
  }
  EXPECT_EQ(rows, 380u);
  EXPECT_EQ(gbk_to_utf8(shown),
            "ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねのはばぱひびぴふぶぷ"
            "へべぺほぼぽまみむめもゃやゅゆょよらりるれろわをん"
            "ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノハバパヒビピフブプ"
            "ヘベペホボポマミムメモャヤュユョヨラリルレロワヲン"
            "０１２３４５６７８９ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ"
            "\r\n！？、。…·／「」『』（）♂♀＋×÷＝～：；．，σγθδ★◎○□△◇＠￥％晴云雨雪颜笑泣怒∩∪寝←↑↓→＆"
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!?,.乧/()+-*#=&~:;"
            "兤兞冃兟仛仢仜仩仮仦@侓%惏撥塉愥婄徫媰搟仾伀怮 ");
}

// The nine show as the game's characters and are typed back as their codes; ♂ and ♀ are typed as the
// Japanese rows' codes, which come first and are the same characters in the game.
TEST(GameCharTable, TheGamesOwnCharactersBothWays) {
  for (const Glyph& glyph : GLYPHS) {
    SCOPED_TRACE(glyph.character);
    EXPECT_EQ(gbk_to_utf8(gbk_bytes(*gbk_of_game_code(glyph.code))), glyph.character);
    const uint16_t typed = glyph.code == 0x01BB ? 0x00EE : glyph.code == 0x01BC ? 0x00EF : glyph.code;
    EXPECT_EQ(game_code_of_gbk(*gbk_of_game_code(glyph.code)), typed);
  }
  // What typing gave before stays: both dashes are the long vowel mark, ￥ and the double quotation mark
  // are what they were.
  for (const auto& [character, code] : {std::pair{"－", 0x00F1}, {"―", 0x00F1}, {"￥", 0x0105}, {"\"", 0x01B5}}) {
    const std::string bytes = gbk(character);
    const uint32_t value = bytes.size() == 1 ? static_cast<uint8_t>(bytes[0])
                                             : static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8;
    EXPECT_EQ(game_code_of_gbk(value), code) << character;
  }
}

}  // namespace
}  // namespace tanager

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/gbk.h"
#include "data/game_char_table.h"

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
      {0, 0x0001, 0x2020},   {1, 0x0002, 0xA1A4},   {77, 0x004E, 0xEDA4},  {78, 0x004F, 0xEFA4},
      {79, 0x0050, 0xF2A4},  {157, 0x009E, 0xEDA5}, {158, 0x009F, 0xEFA5}, {223, 0xE000, 0x0A0D},
      {240, 0x00F1, 0xADA3}, {241, 0x00F1, 0x44A8}, {274, 0x0112, 0xA4A3}, {280, 0x0121, 0x30},
      {349, 0x01B3, 0x6681}, {350, 0x01B3, 0x27},   {353, 0x01B5, 0x22},   {391, 0x01DE, 0x20},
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
    if (bytes.size() == 1 || row.gbk == 0x0A0D || row.gbk == 0x2020) {
      EXPECT_LT(row.gbk & 0xFF, 0x80u) << std::hex << row.code;
      continue;
    }
    EXPECT_TRUE(gbk_is_lead(static_cast<uint8_t>(bytes[0]))) << std::hex << row.code;
    EXPECT_EQ(gbk_to_utf8(bytes).find("\xEF\xBF\xBD"), std::string::npos) << std::hex << row.code;
  }
}

TEST(GameCharTable, RunsShowTheirCharacters) {
  struct Run {
    std::size_t first_row;
    const char* characters;
  };
  const std::vector<Run> runs = {
      {1,
       "ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねのはばぱひびぴふぶぷ"
       "へべぺほぼぽまみむめもゃやゅゆょよらりるれろわをん"},
      {81,
       "ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノハバパヒビピフブプ"
       "ヘベペホボポマミムメモャヤュユョヨラリルレロワヲン"},
      {161, "０１２３４５６７８９ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ"},
      {224, "！？、。…·／「」『』（）♂♀＋－―×÷＝～：；．，σγθδ★◎○□△◇＠￥％晴云雨雪颜笑泣怒∩∪寝￥←↑↓→＆"},
      {280, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!?,.乧/乪乫'乬乭\"()亯亰+-*#=&~:;"},
      {367, "兤兞冃兟仛仢仜仩仮仦@侓%惏撥塉愥婄徫媰搟仾伀怮 "},
  };
  const auto table = game_char_table();
  for (const auto& run : runs) {
    const std::string expected = gbk(run.characters);
    std::string shown;
    for (std::size_t row = run.first_row; shown.size() < expected.size() && row < table.size(); ++row) {
      shown += gbk_bytes(table[row].gbk);
    }
    EXPECT_EQ(gbk_to_utf8(shown), run.characters) << "from row " << run.first_row;
  }
}

}  // namespace
}  // namespace tanager

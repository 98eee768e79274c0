#include "codes/par_codes.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/le.h"
#include "tests/testkit/image_builder.h"

namespace tanager {
namespace {

using testkit::Half;
using testkit::ImageBuilder;
using Lines = std::vector<std::string>;

// The lines of a code text; every line must end in CR LF.
Lines lines_of(const std::string& text) {
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF at the end";
    if (end == std::string::npos) break;
    const std::string line = text.substr(start, end - start);
    EXPECT_EQ(line.find('\n'), std::string::npos) << "a bare line feed";
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

ParChoice ticking(std::initializer_list<int> check_boxes, uint32_t box = 1) {
  ParChoice choice;
  choice.ticked.assign(par_export_rows().size(), false);
  for (const int check_box : check_boxes) choice.ticked.at(*par_row_of_check_box(check_box)) = true;
  choice.box_number = box;
  return choice;
}

// Every byte of the image differs from its neighbours, so each data word shows where it was read.
SaveImage patterned_image() {
  ImageBuilder builder;
  builder.pattern_from(0);
  return builder.image();
}

std::string hex_word(std::span<const uint8_t> bytes, std::size_t at) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", read_u32(bytes, at));
  return text;
}

const Lines HEADER = {"94000130 FCFF0000", "B2101140 00000000"};
const std::string FOOTER = "D2000000 00000000";

TEST(ParCodes, TheTrainerIdAloneGivesFourLines) {
  const SaveImage image = ImageBuilder().general_u16(Half::first, 0x78, 12345).image();
  EXPECT_EQ(par_codes(image, ticking({102}), ParStyle::block),
            "94000130 FCFF0000\r\nB2101140 00000000\r\n1000008C 00003039\r\nD2000000 00000000\r\n");
}

TEST(ParCodes, NothingTickedWritesNothingAndTheXmlFrameStays) {
  const SaveImage image = patterned_image();
  EXPECT_EQ(par_codes(image, ticking({}), ParStyle::block), "");
  EXPECT_EQ(par_codes(image, ticking({}), ParStyle::words), "");
  // A greyed row has no regions, so ticking it (which the dialog never allows) writes nothing either.
  EXPECT_EQ(par_codes(image, ticking({109}), ParStyle::block), "");
  EXPECT_EQ(lines_of(par_xml(image, ticking({}))),
            (Lines{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<codelist>", "\t<name>TANAGER</name>", "\t<game>",
                   "\t\t<name>PocketMonster Platinum</name>", "\t\t<gameid>CPUJ bc3ea632</gameid>", "\t\t<cheat>",
                   "\t\t\t<name>TANAGER generated</name>", "\t\t\t<codes>", "\t\t\t</codes>", "\t\t</cheat>",
                   "\t</game>", "</codelist>"}));
}

TEST(ParCodes, TheXmlListHoldsTheBlockCodesUnindented) {
  const SaveImage image = ImageBuilder().general_u16(Half::first, 0x78, 12345).image();
  const Lines lines = lines_of(par_xml(image, ticking({102})));
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(Lines(lines.begin() + 9, lines.begin() + 13),
            (Lines{"94000130 FCFF0000", "B2101140 00000000", "1000008C 00003039", "D2000000 00000000"}));
  EXPECT_EQ(lines[13], "\t\t\t</codes>");
}

// A whole party record goes as one copy of its 59 words, still in the stored form it has in the save.
TEST(ParCodes, APartyMonsterIsOneCopyOfItsStoredBytesPaddedToPairsOfWords) {
  const SaveImage image = patterned_image();
  const Lines lines = lines_of(par_codes(image, ticking({137}), ParStyle::block));
  ASSERT_EQ(lines.size(), 2u + 1 + 30 + 1);
  EXPECT_EQ(lines[2], "E00000B4 000000EC");
  const std::span<const uint8_t> record = image.general().subspan(0xA0, 236);
  EXPECT_EQ(lines[3], hex_word(record, 0) + " " + hex_word(record, 4));
  EXPECT_EQ(lines[32], hex_word(record, 232) + " 00000000");
  EXPECT_EQ(lines.back(), FOOTER);
}

// The box rows read the box chosen: place 3 of box 2, and place 30 of box 18 (the last 136 bytes before
// the box names).
TEST(ParCodes, BoxPlacesAreReadFromTheChosenBox) {
  const SaveImage image = patterned_image();
  Lines lines = lines_of(par_codes(image, ticking({218}, 2), ParStyle::block));
  ASSERT_EQ(lines.size(), 2u + 1 + 17 + 1);
  EXPECT_EQ(lines[2], "E000E044 00000088");
  const std::span<const uint8_t> storage = image.storage();
  EXPECT_EQ(lines[3], hex_word(storage, 4 + 4080 + 2 * 136) + " " + hex_word(storage, 4 + 4080 + 2 * 136 + 4));

  lines = lines_of(par_codes(image, ticking({245}, 18), ParStyle::block));
  ASSERT_EQ(lines.size(), 2u + 1 + 17 + 1);
  EXPECT_EQ(lines[2], "E001ED9C 00000088");
  EXPECT_EQ(lines[19], hex_word(storage, 0x11E5C + 128) + " " + hex_word(storage, 0x11E5C + 132));
  EXPECT_EQ(0x11E5C + 136, 0x11EE4) << "the last place ends where the box names begin";
}

TEST(ParCodes, PlayTimeWritesTheHoursAndThenTheRestTwoBytesFurtherOn) {
  const SaveImage image = ImageBuilder()
                              .general_u16(Half::first, 0x8A, 0x0123)
                              .general_u32(Half::first, 0x8C, 0x0A0B0C0D)
                              .image();
  EXPECT_EQ(lines_of(par_codes(image, ticking({104}), ParStyle::block)),
            (Lines{HEADER[0], HEADER[1], "1000009E 00000123", "000000A2 0A0B0C0D", FOOTER}));
}

// Lengths not a multiple of four end in smaller writes: 18 bytes (a box name), 37 (accessories) and 25
// (the owned Pokétch applications, after their 1-byte count).
TEST(ParCodes, RegionsEndInHalfWordAndByteWritesInBothStyles) {
  const SaveImage image = patterned_image();
  const std::span<const uint8_t> storage = image.storage();
  const std::span<const uint8_t> general = image.general();
  const uint32_t name = 0x11EE4 + 40 * 2;  // box 3
  const auto name_address = [](uint32_t offset) { return 0xCF2C + 20 + offset; };
  char line[32];

  Lines block = lines_of(par_codes(image, ticking({214}, 3), ParStyle::block));
  ASSERT_EQ(block.size(), 2u + 3 + 1 + 1);
  std::snprintf(line, sizeof line, "E%07X 00000010", name_address(0x11EE4) + 80);
  EXPECT_EQ(block[2], line);
  EXPECT_EQ(block[4], hex_word(storage, name + 8) + " " + hex_word(storage, name + 12));
  std::snprintf(line, sizeof line, "1%07X %08X", name_address(0x11EE4) + 80 + 16, read_u16(storage, name + 16));
  EXPECT_EQ(block[5], line);

  Lines words = lines_of(par_codes(image, ticking({214}, 3), ParStyle::words));
  ASSERT_EQ(words.size(), 2u + 4 + 1 + 1);
  for (int k = 0; k < 4; ++k) {
    std::snprintf(line, sizeof line, "0%07X %s", name_address(0x11EE4) + 80 + 4 * k,
                  hex_word(storage, name + 4 * k).c_str());
    EXPECT_EQ(words[2 + k], line);
  }
  EXPECT_EQ(words[6][0], '1');

  block = lines_of(par_codes(image, ticking({180}), ParStyle::block));
  ASSERT_EQ(block.size(), 2u + 1 + 5 + 1 + 1);
  EXPECT_EQ(block[2], "E0004E4C 00000024");
  EXPECT_EQ(block[7], hex_word(general, 0x4E38 + 32) + " 00000000");
  std::snprintf(line, sizeof line, "20004E70 %08X", general[0x4E38 + 36]);
  EXPECT_EQ(block[8], line);

  block = lines_of(par_codes(image, ticking({165}), ParStyle::block));
  ASSERT_EQ(block.size(), 2u + 1 + 1 + 3 + 1 + 1);
  std::snprintf(line, sizeof line, "20001175 %08X", general[0x1161]);
  EXPECT_EQ(block[2], line);
  EXPECT_EQ(block[3], "E0001177 00000018");
  std::snprintf(line, sizeof line, "2000118F %08X", general[0x1163 + 24]);
  EXPECT_EQ(block[7], line);
}

// Rows go out in table order, whatever was ticked, between one header and one footer; every row that can
// be ticked at once gives exactly the lines of each row alone.
TEST(ParCodes, EveryTickableRowAtOnceGivesEachRowsLinesInTableOrder) {
  const SaveImage image = patterned_image();
  for (const ParStyle style : {ParStyle::block, ParStyle::words}) {
    ParChoice all;
    Lines expected = HEADER;
    for (const ParExportRow& row : par_export_rows()) {
      all.ticked.push_back(!row.greyed());
      if (row.greyed()) continue;
      const Lines alone = lines_of(par_codes(image, ticking({row.check_box}), style));
      ASSERT_GE(alone.size(), 4u) << row.name;
      expected.insert(expected.end(), alone.begin() + 2, alone.end() - 1);
    }
    expected.push_back(FOOTER);
    EXPECT_EQ(lines_of(par_codes(image, all, style)), expected);
  }
}

}  // namespace
}  // namespace tanager

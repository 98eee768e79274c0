/*
 * Pins how a raw byte becomes two hexadecimal digits and how typed text reads back.
 */
#include "editors/monster_controls.h"

#include <gtest/gtest.h>

namespace tanager {
namespace {

TEST(RawBytes, ShowTwoUpperCaseDigitsAndReadBackOneHexadecimalNumber) {
  EXPECT_EQ(hex_byte_text(0x00), "00");
  EXPECT_EQ(hex_byte_text(0x2F), "2F");
  EXPECT_EQ(hex_byte_text(0xFF), "FF");
  struct Case {
    const char* text;
    uint8_t value;
  };
  // A leading blank is skipped, but a trailing blank, a sign or a third digit turns the whole text
  // into 0.
  for (const Case& c :
       {Case{"2F", 0x2F}, Case{"2f", 0x2F}, Case{"7", 0x07}, Case{" A", 0x0A}, Case{"FF", 0xFF}, Case{"", 0},
        Case{"  ", 0}, Case{"G1", 0}, Case{"1G", 0}, Case{"1 ", 0}, Case{"-1", 0}, Case{"0x", 0}, Case{"100", 0}}) {
    EXPECT_EQ(hex_byte_of(c.text), c.value) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace tanager

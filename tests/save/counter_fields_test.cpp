#include "save/counter_fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace tanager {
namespace {

// A field may start anywhere in a byte and run on into the next ones, lowest bit first; writing it
// leaves the bits around it as they were.
TEST(CounterFields, FieldsRunLowestBitFirstAcrossBytes) {
  const CounterField field{0, 1, 6, 5, 31, ""};  // bits 6-7 of byte 1, bits 0-2 of byte 2
  std::vector<uint8_t> bytes = {0xFF, 0x3F, 0xF8, 0xFF};
  EXPECT_EQ(read_counter_field(bytes, field), 0u);
  write_counter_field(bytes, field, 0b10110);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0xBF, 0xFD, 0xFF}));
  EXPECT_EQ(read_counter_field(bytes, field), 0b10110u);
  write_counter_field(bytes, field, 1000);  // limited to the max, 31: every bit of the field
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
  write_counter_field(bytes, field, 0);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0x3F, 0xF8, 0xFF}));
}

// The rows as the game lays them out: nibbles low first, then flags bit 0 first.
TEST(CounterFields, AccessoryAndSealRowsLieWhereTheGameKeepsThem) {
  struct Row {
    std::size_t row;
    uint32_t offset, first_bit, bit_count, max;
  };
  const Row accessories[] = {{0, 0x4E38, 0, 4, 15},  {1, 0x4E38, 4, 4, 15},  {6, 0x4E3B, 0, 4, 12},
                             {11, 0x4E3D, 4, 4, 12}, {12, 0x4E3E, 0, 4, 10}, {49, 0x4E50, 4, 4, 10},
                             {50, 0x4E51, 0, 4, 9},  {60, 0x4E56, 0, 4, 9},  {61, 0x4E58, 0, 1, 1},
                             {68, 0x4E58, 7, 1, 1},  {69, 0x4E59, 0, 1, 1},  {99, 0x4E5C, 6, 1, 1}};
  for (const Row& row : accessories) {
    const CounterField& field = accessory_fields()[row.row];
    EXPECT_EQ(field.control_id, 102 + 2 * static_cast<int>(row.row)) << row.row;
    EXPECT_EQ(field.offset, row.offset) << row.row;
    EXPECT_EQ(field.first_bit, row.first_bit) << row.row;
    EXPECT_EQ(field.bit_count, row.bit_count) << row.row;
    EXPECT_EQ(field.max, row.max) << row.row;
  }
  const std::pair<std::size_t, int> seal_edits[] = {{11, 124}, {12, 134}, {15, 140}, {16, 126},
                                                    {19, 132}, {20, 142}, {76, 254}};
  for (const auto& [row, edit] : seal_edits) {
    const CounterField& field = seal_fields()[row];
    EXPECT_EQ(field.control_id, edit) << row;
    EXPECT_EQ(field.offset, 0x6494 + row) << row;
    EXPECT_EQ(field.bit_count, 8u);
    EXPECT_EQ(field.max, 99u);
  }
}

}  // namespace
}  // namespace tanager

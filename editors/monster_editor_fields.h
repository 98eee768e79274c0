// The rows of the monster editor that repeat: the three six-value groups, the move rows, the alternate
// form lists, the contest ribbons and the raw bytes. The template and the handler walk these tables, so
// every row is written once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "monster/monster_fields.h"

namespace tanager {

// Six numbers of one group box, each one byte of the record, or a five-bit part of iv_word.
struct SixValueGroup {
  int group;  // the group box
  const char* caption;
  const int* ids;  // six edits in stat order (contest order for the condition)
  const char* const* labels;
  int first_label;     // label ids from here on
  std::size_t offset;  // the first byte; unused for the individual values
  bool individual_values;
  int digits;
  uint32_t max;
};
std::span<const SixValueGroup> six_value_groups();

uint32_t read_six_value(std::span<const uint8_t> record, const SixValueGroup& group, int index);
void write_six_value(std::span<uint8_t> record, const SixValueGroup& group, int index, uint32_t value);

// A button that sets every number of its group to one value.
struct SetAllButton {
  int id;
  const char* caption;
  const int* ids;
  int count;
  uint32_t value;
};
std::span<const SetAllButton> set_all_buttons();

// One alternate form list, enabled only while its species (or the second of its pair) is chosen.
struct FormList {
  int id;
  const char* caption;
  int label;
  int32_t species;
};
std::span<const FormList> form_lists();
// The form list of a species, or null.
const FormList* form_list_of(int32_t species);

// A contest ribbon check box: its bit in ribbons_contest.
struct ContestRibbon {
  int id;
  std::size_t byte;  // record offset
  uint8_t mask;
};
inline constexpr int CONTEST_CATEGORIES = 5;
inline constexpr const char* CONTEST_CATEGORY_CAPTIONS[CONTEST_CATEGORIES] = {"帅气度", "美丽度", "可爱度", "聪明度",
                                                                              "坚强度"};
inline constexpr const char* CONTEST_RANK_CAPTIONS[] = {"Normal优胜", "Great优胜", "Ultra优胜", "Master优胜"};
// The twenty boxes, category by category, each category in rank order.
std::span<const ContestRibbon> contest_ribbons();
// The bits of byte 98 that no category uses; written as 0.
inline constexpr uint8_t CONTEST_RIBBONS_UNUSED_MASK = 0xF0;

// A raw byte shown as two hexadecimal digits, labelled with its offset.
struct RawByte {
  int id;
  std::size_t offset;
  const char* caption;
  int label;
};
std::span<const RawByte> raw_bytes();
// The raw byte field that shows a record byte, or null.
const RawByte* raw_byte_at(std::size_t offset);

}  // namespace tanager

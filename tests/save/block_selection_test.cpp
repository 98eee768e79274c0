#include <gtest/gtest.h>

#include "tests/testkit/image_builder.h"

namespace tanager {
namespace {

using testkit::Half;
using testkit::ImageBuilder;

constexpr uint32_t FIRST_STORAGE = STORAGE_BLOCK_START;
constexpr uint32_t SECOND_STORAGE = HALF_LENGTH + STORAGE_BLOCK_START;
constexpr uint32_t MAX = 0xFFFFFFFF;

struct HalfState {
  bool blank = false;
  uint32_t save_counter = 0;
  uint32_t block_counter = 0;
  uint32_t storage_counter = 0;
};

struct SelectionCase {
  const char* name;
  HalfState first;
  HalfState second;
  int preference;
  uint32_t general_base;
  uint32_t storage_offset;
  uint32_t length = IMAGE_LENGTH_512K;
};

void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }

class SelectBlocks : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectBlocks, ChoosesHalfAndStorageBlock) {
  const SelectionCase& c = GetParam();
  ImageBuilder builder(c.length);
  const auto set = [&](Half half, const HalfState& state) {
    builder.counters(half, state.save_counter, state.block_counter).storage_counter(half, state.storage_counter);
    if (state.blank) builder.blank(half);
  };
  set(Half::first, c.first);
  if (c.length >= IMAGE_LENGTH_512K) set(Half::second, c.second);
  const SaveImage image = builder.image(c.preference);
  EXPECT_EQ(image.generalBase, c.general_base);
  EXPECT_EQ(image.storageOffset, c.storage_offset);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectBlocks,
    testing::Values(
        SelectionCase{"higher_save_counter_wins", {false, 5, 0, 6}, {false, 6, 0, 5}, HALF_AUTO, HALF_LENGTH,
                      FIRST_STORAGE},
        SelectionCase{"first_blank_uses_second_with_lower_counters", {true, 9, 9, 0}, {false, 1, 1, 1}, HALF_AUTO,
                      HALF_LENGTH, SECOND_STORAGE},
        SelectionCase{"second_blank_uses_first", {false, 1, 1, 1}, {true, 9, 9, 0}, HALF_AUTO, 0, FIRST_STORAGE},
        SelectionCase{"both_blank_use_first", {true, 1, 1, 0}, {true, 9, 9, 9}, HALF_AUTO, 0, FIRST_STORAGE},
        SelectionCase{"save_counter_wrapped_to_second", {false, MAX, 0, 0}, {false, 0, 0, 0}, HALF_AUTO,
                      HALF_LENGTH, FIRST_STORAGE},
        SelectionCase{"save_counter_wrapped_to_first", {false, 0, 0, 7}, {false, MAX, 0, 0}, HALF_AUTO, 0,
                      SECOND_STORAGE},
        SelectionCase{"equal_save_counters_higher_block_counter_wins", {false, 4, 3, 0}, {false, 4, 4, 4}, HALF_AUTO,
                      HALF_LENGTH, SECOND_STORAGE},
        SelectionCase{"block_counter_wrapped_to_second", {false, 4, MAX, 0}, {false, 4, 0, 4}, HALF_AUTO,
                      HALF_LENGTH, SECOND_STORAGE},
        SelectionCase{"block_counter_wrapped_to_first", {false, 4, 0, 4}, {false, 4, MAX, 0}, HALF_AUTO, 0,
                      FIRST_STORAGE},
        SelectionCase{"all_equal_use_first", {false, 4, 4, 4}, {false, 4, 4, 4}, HALF_AUTO, 0, FIRST_STORAGE},
        SelectionCase{"storage_in_other_half", {false, 8, 0, 7}, {false, 7, 0, 8}, HALF_AUTO, 0, SECOND_STORAGE},
        SelectionCase{"no_storage_matches_falls_back_to_first", {false, 1, 0, 2}, {false, 9, 0, 3}, HALF_AUTO,
                      HALF_LENGTH, FIRST_STORAGE},
        SelectionCase{"forced_first_over_newer_second", {false, 1, 0, 0}, {false, 2, 0, 1}, HALF_FIRST, 0,
                      SECOND_STORAGE},
        SelectionCase{"forced_second_even_when_blank", {false, 3, 0, 3}, {true, 7, 0, 7}, HALF_SECOND, HALF_LENGTH,
                      SECOND_STORAGE},
        SelectionCase{"forced_second_blank_without_match", {false, 3, 0, 3}, {true, 7, 0, 1}, HALF_SECOND,
                      HALF_LENGTH, FIRST_STORAGE},
        SelectionCase{"256k_ignores_preference", {false, 1, 0, 9}, {}, HALF_SECOND, 0, FIRST_STORAGE, HALF_LENGTH},
        SelectionCase{"just_below_512k_is_one_half", {true, 1, 0, 9}, {}, HALF_AUTO, 0, FIRST_STORAGE,
                      IMAGE_LENGTH_512K - 1}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

struct CompareCase {
  uint32_t first_block, first_save, second_block, second_save;
  int newer;
};

TEST(CompareHalves, SaveCounterFirstThenBlockCounterWithWrap) {
  const CompareCase cases[] = {
      {0, 5, 0, 6, -1},     {0, 6, 0, 5, 1},   {9, MAX, 0, 0, -1}, {0, 0, 9, MAX, 1},   {1, 4, 2, 4, -1},
      {2, 4, 1, 4, 1},      {MAX, 4, 0, 4, -1}, {0, 4, MAX, 4, 1},  {3, 4, 3, 4, 0},     {MAX, 0, 0, MAX, 1},
      {0, MAX, MAX, 0, -1}, {MAX, 1, MAX, 2, -1},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(compare_halves(c.first_block, c.first_save, c.second_block, c.second_save), c.newer)
        << c.first_block << " " << c.first_save << " " << c.second_block << " " << c.second_save;
  }
}

}  // namespace
}  // namespace tanager

namespace tanager {
namespace {

TEST(HalfChoiceReason, SaysWhichRuleChoseTheHalf) {
  using testkit::Half;
  using testkit::ImageBuilder;
  struct Case {
    ImageBuilder builder;
    int preference;
    HalfReason reason;
  };
  const Case cases[] = {
      {ImageBuilder(HALF_LENGTH), HALF_SECOND, HalfReason::single_half},
      {ImageBuilder().counters(Half::second, 9, 9), HALF_FIRST, HalfReason::preference},
      {ImageBuilder().blank(Half::first).blank(Half::second), HALF_AUTO, HalfReason::both_blank},
      {ImageBuilder().blank(Half::first), HALF_AUTO, HalfReason::first_blank},
      {ImageBuilder().blank(Half::second), HALF_AUTO, HalfReason::second_blank},
      {ImageBuilder().counters(Half::first, 5, 1).counters(Half::second, 6, 1), HALF_AUTO, HalfReason::newer_counter},
      {ImageBuilder().counters(Half::first, 5, 1).counters(Half::second, 5, 1), HALF_AUTO, HalfReason::equal_counters},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(half_choice_reason(c.builder.image(c.preference)), c.reason) << static_cast<int>(c.reason);
  }
}

}  // namespace
}  // namespace tanager

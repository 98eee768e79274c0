/*
 * Checks which copy of a two-half save is put on show: the general block first, then the storage
 * block whose counter equals that general block's save counter. ImageBuilder lays down counters,
 * blanks, footers and damage, image(preference) makes the selection, and the tests read it back
 * from generalBase and storageOffset. Precedence runs from image length to the user's preference,
 * then blank or damaged halves, then counters. half_choice_reason has to name the rule that
 * decided, and game_choice tells a forced half from the one the game would load.
 */
#include <gtest/gtest.h>

#include "save/save_blocks.h"
#include "tests/testkit/image_builder.h"

namespace tanager {
namespace {

using testkit::Half;
using testkit::ImageBuilder;

constexpr uint32_t FIRST_STORAGE = STORAGE_BLOCK_START;
constexpr uint32_t SECOND_STORAGE = HALF_LENGTH + STORAGE_BLOCK_START;
// The last value before a 32-bit counter wraps to 0; next to MAX, a 0 counts as the newer.
constexpr uint32_t MAX = 0xFFFFFFFF;

// storage_counter is matched against a general block's save_counter from either half, so the two
// current blocks need not share a half.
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
    // Blanking comes after the counters, which must survive it: forced_second_even_when_blank
    // still finds its storage block by the blank half's counter, 7.
    if (state.blank) builder.blank(half);
  };
  set(Half::first, c.first);
  if (c.length >= IMAGE_LENGTH_512K) set(Half::second, c.second);
  const SaveImage image = builder.image(c.preference);
  EXPECT_EQ(image.generalBase, c.general_base);
  EXPECT_EQ(image.storageOffset, c.storage_offset);
}

// In higher_save_counter_wins the save counters are 5 and 6, so the second half is taken, and
// storage counter 6 lies in the first half, which gives FIRST_STORAGE. When no storage counter
// matches, as with 9 against 2 and 3, or when both do, as in all_equal_use_first, the first
// storage block is used. A blank half loses to one that is not, however high its counters, but a
// preference takes it anyway. One-half images end at base 0 whatever the preference or blank flag
// says.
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
  // -1 when the second half is newer, 1 when the first is, 0 when both counters are equal.
  int newer;
};

TEST(CompareHalves, SaveCounterFirstThenBlockCounterWithWrap) {
  // The two counters disagree in rows such as {0, MAX, MAX, 0, -1}: by block counter the first
  // half would be newer, since 0 follows MAX, but the save counters MAX and 0 make it the second.
  // The block counter decides only on equal save counters, as in {1, 4, 2, 4, -1}.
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
    // Held by value, since each chain starts from a temporary that ends with the initializer.
    ImageBuilder builder;
    int preference;
    HalfReason reason;
  };
  // Rows where a second rule could apply fix the precedence: a single half beats HALF_SECOND, a
  // preference beats the second half's counters of 9, and two blanks are reported as both_blank
  // rather than first_blank.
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

namespace tanager {
namespace {

using testkit::Half;
using testkit::ImageBuilder;

// Block indices in file order.
constexpr uint32_t FIRST_GENERAL_BLOCK = 0, FIRST_STORAGE_BLOCK = 1, SECOND_GENERAL_BLOCK = 2, SECOND_STORAGE_BLOCK = 3;

// How a block fails the game's test: its data no longer gives its sum, or one footer word is wrong.
enum class Damage { data, size, signature, block_id };

struct DamageCase {
  const char* name;
  // Block index in file order with the way it fails; an empty list leaves the save sound.
  std::vector<std::pair<uint32_t, Damage>> damage;
  int preference;
  uint32_t general_base;
  uint32_t storage_offset;
  HalfReason reason;
  // Whether the half on show is the one the game would load; in these cases only a preference
  // makes it false.
  bool shows_game_copy;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedBlocks : public testing::TestWithParam<DamageCase> {};

// A sound save as the game leaves it after saving the general block twice and the boxes once: the
// second half is newer, and its general block's counter is in the first half's storage footer.
TEST_P(DamagedBlocks, LoseToSoundOnesAsTheGameDecides) {
  const DamageCase& c = GetParam();
  ImageBuilder builder = ImageBuilder()
                             .footers(Half::first)
                             .footers(Half::second)
                             .counters(Half::first, 5, 0)
                             .counters(Half::second, 6, 0)
                             .storage_counter(Half::first, 6)
                             .storage_counter(Half::second, 5)
                             .checksums();
  // Damage has to follow checksums() in the chain above; summing again after this loop would give
  // changed data a matching sum and hide it.
  for (const auto& [block, damage] : c.damage) {
    const BlockLayout& layout = block_layout(block);
    const uint32_t start = block_start(block);
    switch (damage) {
      // One changed data byte breaks the sum; the other three kinds leave the data alone and spoil
      // just a footer word, so each footer check is tested by itself.
      case Damage::data: builder.u8(start + 0x10, 0x5A); break;
      case Damage::size: builder.u32(start + layout.size, layout.length + 4); break;
      case Damage::signature: builder.u32(start + layout.signature, 0x20060624); break;
      case Damage::block_id: builder.u16(start + layout.block_id, layout.id + 2); break;
    }
  }
  const SaveImage image = builder.image(c.preference);
  EXPECT_EQ(image.generalBase, c.general_base);
  EXPECT_EQ(image.storageOffset, c.storage_offset);
  EXPECT_EQ(half_choice_reason(image), c.reason);
  EXPECT_EQ(shows_game_copy(image), c.shows_game_copy);
  // game_choice leaves the preference out of account, so a forced half that the game would pass
  // over shows up as a different general base.
  if (c.shows_game_copy) {
    EXPECT_EQ(game_choice(image).generalBase, image.generalBase);
  } else {
    EXPECT_NE(game_choice(image).generalBase, image.generalBase);
  }
}

constexpr uint32_t FIRST_STORAGE_OFFSET = STORAGE_BLOCK_START;
constexpr uint32_t SECOND_STORAGE_OFFSET = HALF_LENGTH + STORAGE_BLOCK_START;

// Undamaged, the second half wins with 6 over 5, and its storage block is the first half's, whose
// footer holds 6. With the second general block damaged, base 0 is chosen and its counter 5 leads
// to the second half's storage. With the matching storage block damaged, the general block stays
// and the sound storage block is used, although its 5 does not match 6. Where both copies of a
// kind are damaged, the counters decide as if both were sound.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBlocks,
    testing::Values(
        DamageCase{"sound", {}, HALF_AUTO, HALF_LENGTH, FIRST_STORAGE_OFFSET, HalfReason::newer_counter, true},
        DamageCase{"newest_general_data", {{SECOND_GENERAL_BLOCK, Damage::data}}, HALF_AUTO, 0,
                   SECOND_STORAGE_OFFSET, HalfReason::newest_damaged, true},
        DamageCase{"newest_general_size", {{SECOND_GENERAL_BLOCK, Damage::size}}, HALF_AUTO, 0,
                   SECOND_STORAGE_OFFSET, HalfReason::newest_damaged, true},
        DamageCase{"newest_general_signature", {{SECOND_GENERAL_BLOCK, Damage::signature}}, HALF_AUTO, 0,
                   SECOND_STORAGE_OFFSET, HalfReason::newest_damaged, true},
        DamageCase{"newest_general_block_id", {{SECOND_GENERAL_BLOCK, Damage::block_id}}, HALF_AUTO, 0,
                   SECOND_STORAGE_OFFSET, HalfReason::newest_damaged, true},
        DamageCase{"older_general_damaged", {{FIRST_GENERAL_BLOCK, Damage::data}}, HALF_AUTO, HALF_LENGTH,
                   FIRST_STORAGE_OFFSET, HalfReason::newer_counter, true},
        DamageCase{"both_generals_damaged_counters_decide",
                   {{FIRST_GENERAL_BLOCK, Damage::signature}, {SECOND_GENERAL_BLOCK, Damage::data}}, HALF_AUTO,
                   HALF_LENGTH, FIRST_STORAGE_OFFSET, HalfReason::newer_counter, true},
        DamageCase{"matching_storage_damaged", {{FIRST_STORAGE_BLOCK, Damage::data}}, HALF_AUTO, HALF_LENGTH,
                   SECOND_STORAGE_OFFSET, HalfReason::storage_damaged, true},
        DamageCase{"matching_storage_footer_wrong", {{FIRST_STORAGE_BLOCK, Damage::block_id}}, HALF_AUTO,
                   HALF_LENGTH, SECOND_STORAGE_OFFSET, HalfReason::storage_damaged, true},
        DamageCase{"other_storage_damaged", {{SECOND_STORAGE_BLOCK, Damage::data}}, HALF_AUTO, HALF_LENGTH,
                   FIRST_STORAGE_OFFSET, HalfReason::newer_counter, true},
        DamageCase{"both_storages_damaged_counters_decide",
                   {{FIRST_STORAGE_BLOCK, Damage::data}, {SECOND_STORAGE_BLOCK, Damage::size}}, HALF_AUTO,
                   HALF_LENGTH, FIRST_STORAGE_OFFSET, HalfReason::newer_counter, true},
        // A chosen half is the user's: it is shown, with the storage block its counter names, though the
        // game loads another copy.
        DamageCase{"preferred_damaged_half", {{SECOND_GENERAL_BLOCK, Damage::data}}, HALF_SECOND, HALF_LENGTH,
                   FIRST_STORAGE_OFFSET, HalfReason::preference, false},
        DamageCase{"preferred_older_half", {}, HALF_FIRST, 0, SECOND_STORAGE_OFFSET, HalfReason::preference, false},
        DamageCase{"preferred_half_the_game_loads", {}, HALF_SECOND, HALF_LENGTH, FIRST_STORAGE_OFFSET,
                   HalfReason::preference, true}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(DamagedBlocks, OneHalfImageHasOnlyItsOwnBlocks) {
  // One byte short of two halves, so HALF_SECOND has no effect and the single half is also what
  // the game loads.
  const SaveImage image = ImageBuilder(IMAGE_LENGTH_512K - 1).footers(Half::first).checksums().image(HALF_SECOND);
  EXPECT_EQ(half_choice_reason(image), HalfReason::single_half);
  EXPECT_TRUE(shows_game_copy(image));
  EXPECT_TRUE(image.loadedBlocks[FIRST_GENERAL_BLOCK].valid && image.loadedBlocks[FIRST_STORAGE_BLOCK].valid);
  // The second half's entries exist in loadedBlocks but must stay false, even though nearly all of
  // its bytes are in the image.
  EXPECT_FALSE(image.loadedBlocks[SECOND_GENERAL_BLOCK].checksumHeld || image.loadedBlocks[SECOND_GENERAL_BLOCK].valid);
}

}  // namespace
}  // namespace tanager

// Which half's general block is current, and which storage block belongs to it. The game writes the
// two halves in turn, so the newer half is the one with the higher counters; the storage block is
// written only when it changed, so the current one may lie in the other half and is found by the
// general block's save counter that it carries in its footer. A save cut short leaves a newest block
// that fails the game's test; the game then reads the older copy, and so does the automatic choice.
#include "base/le.h"
#include "save/save_blocks.h"
#include "save/save_image.h"

namespace tanager {

namespace {

constexpr uint32_t FIRST_HALF = 0;
constexpr uint32_t SECOND_HALF = HALF_LENGTH;
constexpr uint32_t FIRST_STORAGE = FIRST_HALF + STORAGE_BLOCK_START;
constexpr uint32_t SECOND_STORAGE = SECOND_HALF + STORAGE_BLOCK_START;
// A counter that reads all ones in one half and zero in the other has just wrapped round.
constexpr uint32_t COUNTER_BEFORE_WRAP = 0xFFFFFFFF;

// 1 when the counter of the first half is the newer one, -1 when the second's is, 0 when equal.
int compare_counters(uint32_t first, uint32_t second) {
  if (first == COUNTER_BEFORE_WRAP && second == 0) return -1;
  if (first == 0 && second == COUNTER_BEFORE_WRAP) return 1;
  if (second < first) return 1;
  if (second > first) return -1;
  return 0;
}

uint32_t other_half(uint32_t half) { return half == FIRST_HALF ? SECOND_HALF : FIRST_HALF; }

// The half the counters and blank marks choose, and why.
BlockChoice newer_half(const SaveImage& image) {
  const bool first_blank = read_u32(image.data, FIRST_HALF + START_TIME) == BLANK_HALF_MARK;
  const bool second_blank = read_u32(image.data, SECOND_HALF + START_TIME) == BLANK_HALF_MARK;
  if (first_blank && second_blank) return {FIRST_HALF, FIRST_STORAGE, HalfReason::both_blank};
  if (first_blank) return {SECOND_HALF, FIRST_STORAGE, HalfReason::first_blank};
  if (second_blank) return {FIRST_HALF, FIRST_STORAGE, HalfReason::second_blank};
  const int newer = compare_halves(read_u32(image.data, FIRST_HALF + GENERAL_BLOCK_COUNTER),
                                   read_u32(image.data, FIRST_HALF + GENERAL_SAVE_COUNTER),
                                   read_u32(image.data, SECOND_HALF + GENERAL_BLOCK_COUNTER),
                                   read_u32(image.data, SECOND_HALF + GENERAL_SAVE_COUNTER));
  return {newer >= 0 ? FIRST_HALF : SECOND_HALF, FIRST_STORAGE,
          newer == 0 ? HalfReason::equal_counters : HalfReason::newer_counter};
}

bool general_valid(const SaveImage& image, uint32_t half) {
  return image.loadedBlocks[block_index(half, false)].valid;
}

bool storage_valid(const SaveImage& image, uint32_t storage_offset) {
  return image.loadedBlocks[block_index(storage_offset - STORAGE_BLOCK_START, true)].valid;
}

// The storage block whose footer carries the active save counter, the first half's when none does.
uint32_t matching_storage(const SaveImage& image, uint32_t general_base) {
  const uint32_t save_counter = read_u32(image.data, general_base + GENERAL_SAVE_COUNTER);
  if (read_u32(image.data, FIRST_STORAGE + STORAGE_SAVE_COUNTER) != save_counter &&
      read_u32(image.data, SECOND_STORAGE + STORAGE_SAVE_COUNTER) == save_counter) {
    return SECOND_STORAGE;
  }
  return FIRST_STORAGE;
}

// The choice of HALF_AUTO: a sound block wins over a damaged one, and between two of a kind the counters
// decide. A storage block only one of which is sound is that one, whatever its counter says.
BlockChoice automatic_choice(const SaveImage& image) {
  BlockChoice choice = newer_half(image);
  const uint32_t older = other_half(choice.generalBase);
  if (!general_valid(image, choice.generalBase) && general_valid(image, older)) {
    choice.generalBase = older;
    choice.reason = HalfReason::newest_damaged;
  }
  choice.storageOffset = matching_storage(image, choice.generalBase);
  const uint32_t other_storage = choice.storageOffset == FIRST_STORAGE ? SECOND_STORAGE : FIRST_STORAGE;
  if (!storage_valid(image, choice.storageOffset) && storage_valid(image, other_storage)) {
    choice.storageOffset = other_storage;
    if (choice.reason != HalfReason::newest_damaged) choice.reason = HalfReason::storage_damaged;
  }
  return choice;
}

}  // namespace

int compare_halves(uint32_t first_block_counter, uint32_t first_save_counter, uint32_t second_block_counter,
                   uint32_t second_save_counter) {
  const int by_save = compare_counters(first_save_counter, second_save_counter);
  return by_save != 0 ? by_save : compare_counters(first_block_counter, second_block_counter);
}

BlockChoice game_choice(const SaveImage& image) {
  if (!image.present || !image.is512k) return {};
  return automatic_choice(image);
}

// A preferred half is the user's own choice, so it is taken whatever the blocks' verdicts, and its
// storage block is the one its counter names.
BlockChoice block_choice(const SaveImage& image) {
  if (!image.present || !image.is512k) return {};
  if (image.halfPreference != HALF_FIRST && image.halfPreference != HALF_SECOND) return automatic_choice(image);
  const uint32_t half = image.halfPreference == HALF_FIRST ? FIRST_HALF : SECOND_HALF;
  return {half, matching_storage(image, half), HalfReason::preference};
}

void select_blocks(SaveImage& image) {
  const BlockChoice choice = block_choice(image);
  image.generalBase = choice.generalBase;
  image.storageOffset = choice.storageOffset;
}

HalfReason half_choice_reason(const SaveImage& image) { return block_choice(image).reason; }

bool shows_game_copy(const SaveImage& image) {
  const BlockChoice game = game_choice(image);
  return image.generalBase == game.generalBase && image.storageOffset == game.storageOffset;
}

}  // namespace tanager

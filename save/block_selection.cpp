// Which half's general block is current, and which storage block belongs to it. The game writes the
// two halves in turn, so the newer half is the one with the higher counters; the storage block is
// written only when it changed, so the current one may lie in the other half and is found by the
// general block's save counter that it carries in its footer.
#include "base/le.h"
#include "save/save_image.h"

namespace tanager {

namespace {

constexpr uint32_t FIRST_HALF = 0;
constexpr uint32_t SECOND_HALF = HALF_LENGTH;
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

// The half the counters and blank marks choose, and why.
struct HalfChoice {
  uint32_t half;
  HalfReason reason;
};

HalfChoice newer_half(const SaveImage& image) {
  const bool first_blank = read_u32(image.data, FIRST_HALF + START_TIME) == BLANK_HALF_MARK;
  const bool second_blank = read_u32(image.data, SECOND_HALF + START_TIME) == BLANK_HALF_MARK;
  if (first_blank && second_blank) return {FIRST_HALF, HalfReason::both_blank};
  if (first_blank) return {SECOND_HALF, HalfReason::first_blank};
  if (second_blank) return {FIRST_HALF, HalfReason::second_blank};
  const int newer = compare_halves(read_u32(image.data, FIRST_HALF + GENERAL_BLOCK_COUNTER),
                                   read_u32(image.data, FIRST_HALF + GENERAL_SAVE_COUNTER),
                                   read_u32(image.data, SECOND_HALF + GENERAL_BLOCK_COUNTER),
                                   read_u32(image.data, SECOND_HALF + GENERAL_SAVE_COUNTER));
  return {newer >= 0 ? FIRST_HALF : SECOND_HALF, newer == 0 ? HalfReason::equal_counters : HalfReason::newer_counter};
}

bool half_preferred(const SaveImage& image) {
  return image.halfPreference == HALF_FIRST || image.halfPreference == HALF_SECOND;
}

uint32_t storage_footer(uint32_t half) { return half + STORAGE_BLOCK_START + STORAGE_SAVE_COUNTER; }

}  // namespace

int compare_halves(uint32_t first_block_counter, uint32_t first_save_counter, uint32_t second_block_counter,
                   uint32_t second_save_counter) {
  const int by_save = compare_counters(first_save_counter, second_save_counter);
  return by_save != 0 ? by_save : compare_counters(first_block_counter, second_block_counter);
}

void select_blocks(SaveImage& image) {
  image.generalBase = FIRST_HALF;
  image.storageOffset = FIRST_HALF + STORAGE_BLOCK_START;
  if (!image.present || !image.is512k) return;

  image.generalBase = newer_half(image).half;
  if (image.halfPreference == HALF_FIRST) image.generalBase = FIRST_HALF;
  if (image.halfPreference == HALF_SECOND) image.generalBase = SECOND_HALF;

  const uint32_t save_counter = read_u32(image.data, image.generalBase + GENERAL_SAVE_COUNTER);
  if (read_u32(image.data, storage_footer(FIRST_HALF)) != save_counter &&
      read_u32(image.data, storage_footer(SECOND_HALF)) == save_counter) {
    image.storageOffset = SECOND_HALF + STORAGE_BLOCK_START;
  }
}

HalfReason half_choice_reason(const SaveImage& image) {
  if (!image.present || !image.is512k) return HalfReason::single_half;
  if (half_preferred(image)) return HalfReason::preference;
  return newer_half(image).reason;
}

}  // namespace tanager

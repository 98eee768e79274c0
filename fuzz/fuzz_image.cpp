// Any content, of any length, as a save file: loading, choosing the blocks, summing and linking them stay
// inside the buffer, and the choice is the game's. Summing half a megabyte costs nearly all of a run, so
// most runs take the blocks' verdicts from the input instead of summing; those whose third byte is 0xFF
// load and sum for real.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/le.h"
#include "fuzz/fuzz_checks.h"
#include "save/save_blocks.h"
#include "save/save_image.h"

using namespace tanager;
using tanager::fuzz::check;

namespace {

constexpr uint8_t REAL_SUMS = 0xFF;

// A short input is as often repeated over a whole image, so its bytes also reach the counters, footers
// and blank marks of both halves and the block choice runs on them, not only the refusal. The buffer is
// reused from run to run: a fresh half megabyte each time would cost more than the run itself.
void image_bytes(std::vector<uint8_t>& bytes, const uint8_t* data, std::size_t size) {
  bytes.assign(data, data + size);
  if (size == 0 || size >= HALF_LENGTH || !(data[0] & 1)) return;
  bytes.resize(data[0] & 2 ? IMAGE_LENGTH_512K : HALF_LENGTH);
  for (std::size_t filled = size; filled < bytes.size(); filled *= 2) {
    const std::size_t copied = std::min(filled, bytes.size() - filled);
    std::copy_n(bytes.begin(), copied, bytes.begin() + static_cast<std::ptrdiff_t>(filled));
  }
}

// The game's rule: in automatic mode a sound block is never passed over for a damaged one.
void check_choice(const SaveImage& image) {
  check(image.general().size() == GENERAL_BLOCK_LENGTH && image.storage().size() == STORAGE_AREA_LENGTH);
  if (!image.is512k) {
    check(image.generalBase == 0 && image.storageOffset == STORAGE_BLOCK_START);
    check(half_choice_reason(image) == HalfReason::single_half && shows_game_copy(image));
    return;
  }
  check(image.generalBase == 0 || image.generalBase == HALF_LENGTH);
  check(image.storageOffset == STORAGE_BLOCK_START || image.storageOffset == HALF_LENGTH + STORAGE_BLOCK_START);
  const auto valid = [&](uint32_t start, bool storage) {
    return image.loadedBlocks[block_index(start - (storage ? STORAGE_BLOCK_START : 0), storage)].valid;
  };
  const uint32_t other_general = HALF_LENGTH - image.generalBase;
  const uint32_t other_storage = 2 * STORAGE_BLOCK_START + HALF_LENGTH - image.storageOffset;
  const HalfReason reason = half_choice_reason(image);
  if (image.halfPreference == HALF_FIRST || image.halfPreference == HALF_SECOND) {
    check(reason == HalfReason::preference);
    check(image.generalBase == (image.halfPreference == HALF_FIRST ? 0 : HALF_LENGTH));
    return;
  }
  check(shows_game_copy(image));
  check(valid(image.generalBase, false) || !valid(other_general, false));
  check(valid(image.storageOffset, true) || !valid(other_storage, true));
  if (reason == HalfReason::newest_damaged) check(!valid(other_general, false));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static SaveImage image;
  image_bytes(image.data, data, size);
  image.halfPreference = size > 1 ? data[1] % 3 : HALF_AUTO;
  const bool real_sums = size > 2 && data[2] == REAL_SUMS;
  if (real_sums) {
    std::vector<uint8_t> bytes = std::move(image.data);
    // A refused load leaves the image as it was, which here is an image whose bytes were just taken.
    if (!image_load_bytes(image, std::move(bytes), "fuzz.sav")) {
      image_release(image);
      return 0;
    }
  } else {
    // The load refuses these (the runs that sum for real show it); the block choice never sees them.
    if (image.data.size() < HALF_LENGTH || image.data.size() > LONGEST_SAVE_FILE) return 0;
    // What a load would have found, as the fourth byte says: bit b the checksum of block b held, bit
    // b + 4 its footer too.
    const uint8_t verdicts = size > 3 ? data[3] : 0;
    image.present = true;
    image.size = static_cast<uint32_t>(image.data.size());
    image.is512k = image.size >= IMAGE_LENGTH_512K;
    for (std::size_t block = 0; block < BLOCK_COUNT; ++block) {
      const bool held = (verdicts >> block) & 1;
      image.loadedBlocks[block] = {held, held && ((verdicts >> (block + 4)) & 1)};
    }
    select_blocks(image);
  }
  check_choice(image);

  if (real_sums) {
    uint16_t stored_before[BLOCK_COUNT] = {};
    for (std::size_t block = 0; block < block_count(image); ++block) {
      stored_before[block] = stored_block_crc(image.data, block);
    }
    update_checksums(image);
    for (std::size_t block = 0; block < block_count(image); ++block) {
      const bool summed = block_is_current(image, block) || image.loadedBlocks[block].checksumHeld;
      check(stored_block_crc(image.data, block) ==
            (summed ? computed_block_crc(image.data, block) : stored_before[block]));
    }
  }
  // The storage block on show carries the active save counter afterwards, unless a half was chosen by
  // hand, which leaves the footers as they were.
  const uint32_t footer = image.storageOffset + STORAGE_SAVE_COUNTER;
  const uint32_t footer_before = read_u32(image.data, footer);
  link_storage_block(image);
  const bool linked = !image.is512k || image.halfPreference == HALF_AUTO;
  check(read_u32(image.data, footer) == (linked ? read_u32(image.general(), GENERAL_SAVE_COUNTER) : footer_before));
  return 0;
}

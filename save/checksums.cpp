// The block checksums the game verifies on start, and the storage footer word that ties the storage
// block to the general block it was saved with.
#include "base/le.h"
#include "save/save_blocks.h"
#include "save/save_image.h"

namespace tanager {

// The blocks on show carry the user's edits and are always summed; any other block is summed only when
// its sum held at load, so a block the game would refuse is never made to look sound.
void update_checksums(SaveImage& image) {
  for (std::size_t block = 0; block < block_count(image); ++block) {
    if (!block_is_current(image, block) && !image.loadedBlocks[block].checksumHeld) continue;
    write_u16(image.data, block_start(block) + block_layout(block).crc, computed_block_crc(image.data, block));
  }
}

// With a forced half the two footer words are left as the game wrote them, since the pairing of the
// blocks was chosen by hand rather than found.
void link_storage_block(SaveImage& image) {
  if (!image.present || (image.is512k && image.halfPreference != HALF_AUTO)) return;
  write_u32(image.storage(), STORAGE_SAVE_COUNTER, read_u32(image.general(), GENERAL_SAVE_COUNTER));
}

}  // namespace tanager

#include "cli/checksum_fix.h"

#include "cli/cli_support.h"
#include "save/save_blocks.h"

namespace tanager::cli {

// Unlike the editor's save, which leaves a damaged copy the game skips as it is, fix mends every block
// (a save edited by hand needs that). Once every sum holds the game may load another copy than before,
// so the blocks are chosen again: a second fix then finds nothing to change.
std::vector<std::string> fix_checksums(SaveImage& image) {
  std::vector<std::string> changes;
  trust_every_block(image);
  for (std::size_t block = 0; block < block_count(image); ++block) {
    const uint16_t before = stored_block_crc(image.data, block);
    const uint16_t after = computed_block_crc(image.data, block);
    if (before == after) continue;
    changes.push_back("half " + std::to_string(block_half(block) / HALF_LENGTH + 1) + " " + block_layout(block).name +
                      " block checksum " + hex16(before) + " -> " + hex16(after));
  }
  update_checksums(image);
  note_loaded_blocks(image);
  select_blocks(image);
  return changes;
}

}  // namespace tanager::cli

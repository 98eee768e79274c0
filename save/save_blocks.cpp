/*
 * Turns a block number into a half and a layout, and tests the block's checksum and footer at the
 * offsets these give. The verdicts are noted in the image at load, so later edits to the data do
 * not alter them.
 */
#include "save/save_blocks.h"

#include "base/le.h"

namespace tanager {

// Even numbers are general blocks, odd ones storage: block 3 starts at 0x40000 + 0xCF2C = 0x4CF2C.
const BlockLayout& block_layout(std::size_t block) { return block % 2 == 0 ? GENERAL_LAYOUT : STORAGE_LAYOUT; }

uint32_t block_half(std::size_t block) { return block < 2 ? 0 : HALF_LENGTH; }

uint32_t block_start(std::size_t block) { return block_half(block) + block_layout(block).start; }

std::size_t block_count(const SaveImage& image) {
  if (!image.present || image.data.size() < HALF_LENGTH) return 0;
  // The flag alone is not enough: the buffer must really hold both halves, or blocks 2 and 3 would
  // lie past its end.
  return image.is512k && image.data.size() >= IMAGE_LENGTH_512K ? BLOCK_COUNT : BLOCK_COUNT / 2;
}

uint16_t stored_block_crc(std::span<const uint8_t> data, std::size_t block) {
  return read_u16(data, block_start(block) + block_layout(block).crc);
}

uint16_t computed_block_crc(std::span<const uint8_t> data, std::size_t block) {
  // The checked length stops where the footer begins, so the counters and the CRC itself are not
  // summed.
  return crc16(data.subspan(block_start(block), block_layout(block).checked_length));
}

bool block_footer_valid(std::span<const uint8_t> data, std::size_t block) {
  const BlockLayout& layout = block_layout(block);
  const std::span<const uint8_t> bytes = data.subspan(block_start(block), layout.length);
  return read_u32(bytes, layout.size) == layout.length && read_u32(bytes, layout.signature) == BLOCK_SIGNATURE &&
         read_u16(bytes, layout.block_id) == layout.id;
}

BlockVerdict verify_block(std::span<const uint8_t> data, std::size_t block) {
  const bool held = stored_block_crc(data, block) == computed_block_crc(data, block);
  return {held, held && block_footer_valid(data, block)};
}

void note_loaded_blocks(SaveImage& image) {
  // Cleared first, so blocks the image lacks count as failed.
  image.loadedBlocks = {};
  for (std::size_t block = 0; block < block_count(image); ++block) {
    image.loadedBlocks[block] = verify_block(image.data, block);
  }
}

void trust_every_block(SaveImage& image) {
  // The valid flag keeps its loaded result.
  for (BlockVerdict& verdict : image.loadedBlocks) verdict.checksumHeld = true;
}

bool block_is_current(const SaveImage& image, std::size_t block) {
  if (block >= block_count(image)) return false;
  return block % 2 == 0 ? block_start(block) == image.generalBase : block_start(block) == image.storageOffset;
}

}  // namespace tanager

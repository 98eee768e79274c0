// The blocks of an image and the footer that ends each. The game writes a block's size, a signature and
// the block's id into its footer, with a CRC-16 of the data before it, and trusts a block only when all
// four hold: after an interrupted save that is how it knows the newest copy is not to be read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "save/save_image.h"

namespace tanager {

// Footer words after the two counters, from the start of the block.
inline constexpr uint32_t GENERAL_FOOTER_SIZE = 0xCF20;
inline constexpr uint32_t GENERAL_FOOTER_SIGNATURE = 0xCF24;
inline constexpr uint32_t GENERAL_FOOTER_BLOCK_ID = 0xCF28;  // u16
inline constexpr uint32_t STORAGE_BLOCK_COUNTER = 0x121D4;
inline constexpr uint32_t STORAGE_FOOTER_SIZE = 0x121D8;
inline constexpr uint32_t STORAGE_FOOTER_SIGNATURE = 0x121DC;
inline constexpr uint32_t STORAGE_FOOTER_BLOCK_ID = 0x121E0;  // u16

// What Platinum writes there (the other games of the generation have other sizes).
inline constexpr uint32_t BLOCK_SIGNATURE = 0x20060623;
inline constexpr uint16_t GENERAL_BLOCK_ID = 0;
inline constexpr uint16_t STORAGE_BLOCK_ID = 1;

// Where one kind of block lies in its half and where its footer words lie in it.
struct BlockLayout {
  const char* name;  // "general", "storage"
  uint32_t start;    // from the start of the half
  uint32_t length;   // the size its footer must state
  uint32_t checked_length;
  uint32_t save_counter, block_counter, size, signature, block_id, crc;
  uint16_t id;
};

inline constexpr BlockLayout GENERAL_LAYOUT{"general",
                                            0,
                                            GENERAL_BLOCK_LENGTH,
                                            GENERAL_CHECKED_LENGTH,
                                            GENERAL_SAVE_COUNTER,
                                            GENERAL_BLOCK_COUNTER,
                                            GENERAL_FOOTER_SIZE,
                                            GENERAL_FOOTER_SIGNATURE,
                                            GENERAL_FOOTER_BLOCK_ID,
                                            GENERAL_CRC,
                                            GENERAL_BLOCK_ID};
inline constexpr BlockLayout STORAGE_LAYOUT{"storage",
                                            STORAGE_BLOCK_START,
                                            STORAGE_BLOCK_LENGTH,
                                            STORAGE_CHECKED_LENGTH,
                                            STORAGE_SAVE_COUNTER,
                                            STORAGE_BLOCK_COUNTER,
                                            STORAGE_FOOTER_SIZE,
                                            STORAGE_FOOTER_SIGNATURE,
                                            STORAGE_FOOTER_BLOCK_ID,
                                            STORAGE_CRC,
                                            STORAGE_BLOCK_ID};

// Block `block` (0 to BLOCK_COUNT - 1, in the order of SaveImage::loadedBlocks).
const BlockLayout& block_layout(std::size_t block);
uint32_t block_half(std::size_t block);   // file offset of its half
uint32_t block_start(std::size_t block);  // file offset of the block
inline constexpr std::size_t block_index(uint32_t half, bool storage) {
  return (half == 0 ? 0 : 2) + (storage ? 1 : 0);
}
// The blocks the image's size class has: 2 or 4 (none without an image).
std::size_t block_count(const SaveImage& image);

// The block's CRC-16 as stored in its footer and as its data gives it.
uint16_t stored_block_crc(std::span<const uint8_t> data, std::size_t block);
uint16_t computed_block_crc(std::span<const uint8_t> data, std::size_t block);
// The footer states the block's size, the signature and the block's id.
bool block_footer_valid(std::span<const uint8_t> data, std::size_t block);
BlockVerdict verify_block(std::span<const uint8_t> data, std::size_t block);

// Records the verdict of every block of the image as the file holds it; every load runs it.
void note_loaded_blocks(SaveImage& image);
// Lets the next save recompute every block's checksum: for an image the editor made itself, and for
// the command that repairs a save edited by hand.
void trust_every_block(SaveImage& image);
// The general block or storage block on show.
bool block_is_current(const SaveImage& image, std::size_t block);

}  // namespace tanager

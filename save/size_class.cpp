// Conversion between the 256 KB and 512 KB size classes. Bytes past the halves are carried along, so a
// file keeps whatever a flash adapter or an emulator appended to it.
#include <algorithm>
#include <new>

#include "save/image_events.h"
#include "save/image_messages.h"
#include "save/save_blocks.h"
#include "save/save_image.h"

namespace tanager {

namespace {

// A new buffer of the given length, or none (and the error box) when there is no memory for it.
bool allocate(SaveImage& image, std::vector<uint8_t>& bytes, std::size_t length) {
  try {
    bytes.resize(length);
    return true;
  } catch (const std::bad_alloc&) {
    report_error(image, MESSAGE_NO_MEMORY);
    return false;
  }
}

// The blocks keep the verdicts of the blocks they were copied from, so the block choice and the next
// save treat a copy of a damaged block as what it is.
void replace_buffer(SaveImage& image, std::vector<uint8_t> bytes,
                    const std::array<BlockVerdict, BLOCK_COUNT>& verdicts) {
  image.data = std::move(bytes);
  image.loadedBlocks = verdicts;
  image.size = static_cast<uint32_t>(image.data.size());
  image.is512k = image.size >= IMAGE_LENGTH_512K;
  select_blocks(image);
}

}  // namespace

// The one half becomes both halves, so the game finds the same data whichever it reads.
int expand_to_512k(SaveImage& image) {
  if (!image.present || image.is512k) return -1;
  std::vector<uint8_t> bytes;
  if (!allocate(image, bytes, std::size_t{image.size} + HALF_LENGTH)) return -1;
  const auto half = image.data.begin() + HALF_LENGTH;
  std::copy(image.data.begin(), half, bytes.begin());
  std::copy(image.data.begin(), half, bytes.begin() + HALF_LENGTH);
  std::copy(half, image.data.end(), bytes.begin() + IMAGE_LENGTH_512K);
  const auto& first = image.loadedBlocks;
  replace_buffer(image, std::move(bytes), {first[0], first[1], first[0], first[1]});
  return 0;
}

// The one half kept is the current data: the active general block and the current storage area,
// wherever each of them lay.
int shrink_to_256k(SaveImage& image) {
  if (!image.present || !image.is512k) return -1;
  std::vector<uint8_t> bytes;
  if (!allocate(image, bytes, std::size_t{image.size} - HALF_LENGTH)) return -1;
  const auto general = image.general();
  const auto storage = image.storage();
  std::copy(general.begin(), general.end(), bytes.begin());
  std::copy(storage.begin(), storage.end(), bytes.begin() + STORAGE_BLOCK_START);
  std::copy(image.data.begin() + IMAGE_LENGTH_512K, image.data.end(), bytes.begin() + HALF_LENGTH);
  const BlockVerdict kept_general = image.loadedBlocks[block_index(image.generalBase, false)];
  const BlockVerdict kept_storage = image.loadedBlocks[block_index(image.storageOffset - STORAGE_BLOCK_START, true)];
  replace_buffer(image, std::move(bytes), {kept_general, kept_storage, BlockVerdict{}, BlockVerdict{}});
  return 0;
}

}  // namespace tanager

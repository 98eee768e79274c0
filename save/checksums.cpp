// The block checksums the game verifies on start, and the storage footer word that ties the storage
// block to the general block it was saved with.
#include "base/le.h"
#include "save/save_image.h"

namespace tanager {

namespace {

// Both blocks of a half; the footers past the checked ranges are outside the sums.
void checksum_half(std::span<uint8_t> half) {
  write_u16(half, GENERAL_CRC, crc16(half.first(GENERAL_CHECKED_LENGTH)));
  const std::span<uint8_t> storage = half.subspan(STORAGE_BLOCK_START, STORAGE_BLOCK_LENGTH);
  write_u16(storage, STORAGE_CRC, crc16(storage.first(STORAGE_CHECKED_LENGTH)));
}

}  // namespace

// Every half is summed, not only the active one: a half the game reads must never carry a stale sum.
void update_checksums(SaveImage& image) {
  if (!image.present) return;
  const std::span<uint8_t> bytes(image.data);
  if (image.size >= HALF_LENGTH) checksum_half(bytes.subspan(0, HALF_LENGTH));
  if (image.size >= IMAGE_LENGTH_512K) checksum_half(bytes.subspan(HALF_LENGTH, HALF_LENGTH));
}

// With a forced half the two footer words are left as the game wrote them, since the pairing of the
// blocks was chosen by hand rather than found.
void link_storage_block(SaveImage& image) {
  if (!image.present || (image.is512k && image.halfPreference != HALF_AUTO)) return;
  write_u32(image.storage(), STORAGE_SAVE_COUNTER, read_u32(image.general(), GENERAL_SAVE_COUNTER));
}

}  // namespace tanager

// The views every other part of the system reads and writes the image through, and its release.
#include "save/save_image.h"

namespace tanager {

std::span<uint8_t> SaveImage::general() {
  if (!present) return {};
  return std::span<uint8_t>(data).subspan(generalBase, GENERAL_BLOCK_LENGTH);
}

std::span<const uint8_t> SaveImage::general() const {
  if (!present) return {};
  return std::span<const uint8_t>(data).subspan(generalBase, GENERAL_BLOCK_LENGTH);
}

// The storage area ends exactly at the end of its half, so it lies inside every image of its class.
std::span<uint8_t> SaveImage::storage() {
  if (!present) return {};
  return std::span<uint8_t>(data).subspan(storageOffset, STORAGE_AREA_LENGTH);
}

std::span<const uint8_t> SaveImage::storage() const {
  if (!present) return {};
  return std::span<const uint8_t>(data).subspan(storageOffset, STORAGE_AREA_LENGTH);
}

void image_release(SaveImage& image) {
  image.present = false;
  image.data = {};
  image.size = 0;
  image.is512k = false;
  image.generalBase = 0;
  image.storageOffset = STORAGE_BLOCK_START;
  image.path.clear();
  image.loadedBlocks = {};
  image.last_stored = {};
}

bool image_changed(const SaveImage& image) { return image.present && image.data != image.last_stored; }

void image_mark_stored(SaveImage& image) { image.last_stored = image.data; }

}  // namespace tanager

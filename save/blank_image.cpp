// The image present before any file is opened: a zeroed 512 KB save, which the editor treats like any
// other (both halves equal, so the first is chosen).
#include <new>

#include "save/image_events.h"
#include "save/image_messages.h"
#include "save/save_blocks.h"
#include "save/save_image.h"

namespace tanager {

namespace {

// The received card ID bit set ends with bit 2047 set, which the mystery gift editor never shows.
constexpr uint8_t BLANK_CARD_ID_MARK = 0x80;

}  // namespace

std::vector<uint8_t> make_blank_image(uint32_t size) {
  if (size != HALF_LENGTH && size != IMAGE_LENGTH_512K) return {};
  std::vector<uint8_t> bytes;
  try {
    bytes.assign(size, 0);
  } catch (const std::bad_alloc&) {
    return {};
  }
  for (uint32_t half = 0; half < size; half += HALF_LENGTH) bytes[half + CARD_ID_BITS_LAST_BYTE] = BLANK_CARD_ID_MARK;
  return bytes;
}

void image_new_blank(SaveImage& image) {
  reset_form(image);
  image_release(image);
  std::vector<uint8_t> bytes = make_blank_image(IMAGE_LENGTH_512K);
  if (bytes.empty()) {
    report_error(image, MESSAGE_NO_MEMORY);
    return;
  }
  image.data = std::move(bytes);
  image.present = true;
  image.size = IMAGE_LENGTH_512K;
  image.is512k = true;
  // Nothing of it is a copy the game wrote, so a save sums every block.
  trust_every_block(image);
  image_mark_stored(image);
  select_blocks(image);
  show_form(image);
}

}  // namespace tanager

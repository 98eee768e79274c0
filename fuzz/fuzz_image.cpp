// Any content, of any length, as a save file: loading, choosing the blocks, summing and linking them
// must stay inside the buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "save/save_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tanager;
  std::vector<uint8_t> bytes(data, data + size);
  // A short input is as often repeated over a whole image, so its bytes also reach the counters and
  // blank marks of both halves and the block choice runs on them, not only the refusal.
  if (size > 0 && size < HALF_LENGTH && (data[0] & 1)) {
    bytes.resize(data[0] & 2 ? IMAGE_LENGTH_512K : HALF_LENGTH);
    for (std::size_t i = size; i < bytes.size(); ++i) bytes[i] = data[i % size];
  }
  SaveImage image;
  image.halfPreference = size > 1 ? data[1] % 3 : HALF_AUTO;
  image_load_bytes(image, std::move(bytes), "fuzz.sav");
  select_blocks(image);
  update_checksums(image);
  link_storage_block(image);
  return 0;
}

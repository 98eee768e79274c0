// Save images built in code for the tests of every folder: a blank image of either class (or any
// length), with fields set at general block or storage block offsets of a chosen half, footer counters,
// and fresh checksums.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "save/save_image.h"

namespace tanager::testkit {

enum class Half : uint32_t { first = 0, second = HALF_LENGTH };

class ImageBuilder {
 public:
  // The blank image of the editor (zero but for the card-ID mark in each half). A length other than
  // 0x40000 or 0x80000 takes the blank image of the class it falls in and is cut or zero-filled to it;
  // a length below 0x40000 gives that many zero bytes.
  explicit ImageBuilder(uint32_t length = IMAGE_LENGTH_512K);

  // File offsets.
  ImageBuilder& u8(uint32_t offset, uint8_t value);
  ImageBuilder& u16(uint32_t offset, uint16_t value);
  ImageBuilder& u32(uint32_t offset, uint32_t value);

  // General block offsets of a half.
  ImageBuilder& general_u8(Half half, uint32_t offset, uint8_t value);
  ImageBuilder& general_u16(Half half, uint32_t offset, uint16_t value);
  ImageBuilder& general_u32(Half half, uint32_t offset, uint32_t value);

  // Offsets of the storage block that starts in a half.
  ImageBuilder& storage_u8(Half half, uint32_t offset, uint8_t value);
  ImageBuilder& storage_u16(Half half, uint32_t offset, uint16_t value);
  ImageBuilder& storage_u32(Half half, uint32_t offset, uint32_t value);

  // The general footer's saveCounter and blockCounter of a half, and its storage footer's word.
  ImageBuilder& counters(Half half, uint32_t save_counter, uint32_t block_counter);
  ImageBuilder& storage_counter(Half half, uint32_t save_counter);
  // The start time that marks a half as never written.
  ImageBuilder& blank(Half half);
  // Every byte from the offset to the end counts up from the seed, so a carried tail is recognisable.
  ImageBuilder& pattern_from(uint32_t offset, uint8_t seed = 1);
  // The CRCs of both blocks of every half the length holds.
  ImageBuilder& checksums();
  // The footer words the game checks (size, signature, block id) of both blocks of a half, as Platinum
  // writes them; a block then passes the game's test once its checksum is right too.
  ImageBuilder& footers(Half half);

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  // A present image of these bytes, its blocks judged as a load judges them and selected under the
  // preference; no hooks.
  SaveImage image(int half_preference = HALF_AUTO) const;
  void write_to(const std::filesystem::path& file) const;

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace tanager::testkit

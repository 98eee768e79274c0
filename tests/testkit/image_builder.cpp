/*
 * Builds save images in memory for tests: every setter writes into one byte vector and returns the
 * builder, so calls chain. The setters for general and storage blocks turn a half and a block
 * offset into a file offset, then go through u8, u16 and u32. Order matters for checksums(), which
 * works on the bytes as they stand, so field writes belong before it. image() and write_to() leave
 * the builder as it is, so one builder can give several variants.
 */
#include "tests/testkit/image_builder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/le.h"
#include "save/save_blocks.h"

namespace tanager::testkit {

namespace {

// A Half's value is the file offset at which it starts, so the cast gives the base to add to.
uint32_t general_offset(Half half, uint32_t offset) { return static_cast<uint32_t>(half) + offset; }
uint32_t storage_offset(Half half, uint32_t offset) {
  return static_cast<uint32_t>(half) + STORAGE_BLOCK_START + offset;
}

}  // namespace

ImageBuilder::ImageBuilder(uint32_t length) {
  if (length >= HALF_LENGTH) bytes_ = make_blank_image(length >= IMAGE_LENGTH_512K ? IMAGE_LENGTH_512K : HALF_LENGTH);
  // A length of 0x60000 starts from the 0x40000 blank image and gains 0x20000 zero bytes here, so
  // its second half has no card-ID mark.
  bytes_.resize(length);
}

ImageBuilder& ImageBuilder::u8(uint32_t offset, uint8_t value) {
  write_u8(bytes_, offset, value);
  return *this;
}

ImageBuilder& ImageBuilder::u16(uint32_t offset, uint16_t value) {
  write_u16(bytes_, offset, value);
  return *this;
}

ImageBuilder& ImageBuilder::u32(uint32_t offset, uint32_t value) {
  write_u32(bytes_, offset, value);
  return *this;
}

ImageBuilder& ImageBuilder::general_u8(Half half, uint32_t offset, uint8_t value) {
  return u8(general_offset(half, offset), value);
}

ImageBuilder& ImageBuilder::general_u16(Half half, uint32_t offset, uint16_t value) {
  return u16(general_offset(half, offset), value);
}

ImageBuilder& ImageBuilder::general_u32(Half half, uint32_t offset, uint32_t value) {
  return u32(general_offset(half, offset), value);
}

ImageBuilder& ImageBuilder::storage_u8(Half half, uint32_t offset, uint8_t value) {
  return u8(storage_offset(half, offset), value);
}

ImageBuilder& ImageBuilder::storage_u16(Half half, uint32_t offset, uint16_t value) {
  return u16(storage_offset(half, offset), value);
}

ImageBuilder& ImageBuilder::storage_u32(Half half, uint32_t offset, uint32_t value) {
  return u32(storage_offset(half, offset), value);
}

ImageBuilder& ImageBuilder::counters(Half half, uint32_t save_counter, uint32_t block_counter) {
  general_u32(half, GENERAL_SAVE_COUNTER, save_counter);
  return general_u32(half, GENERAL_BLOCK_COUNTER, block_counter);
}

ImageBuilder& ImageBuilder::storage_counter(Half half, uint32_t save_counter) {
  return storage_u32(half, STORAGE_SAVE_COUNTER, save_counter);
}

// Only this word changes; the rest of the half keeps what earlier calls wrote.
ImageBuilder& ImageBuilder::blank(Half half) { return general_u32(half, START_TIME, BLANK_HALF_MARK); }

ImageBuilder& ImageBuilder::pattern_from(uint32_t offset, uint8_t seed) {
  // The cast wraps at 256: with seed 1, offset + 254 holds 255 and offset + 255 holds 0. An offset
  // at or past the end writes nothing.
  for (std::size_t i = offset; i < bytes_.size(); ++i) bytes_[i] = static_cast<uint8_t>(seed + (i - offset));
  return *this;
}

ImageBuilder& ImageBuilder::checksums() {
  SaveImage sums = image();
  // image() has just judged the blocks by bytes whose checksums may not be right yet, so this
  // comes before the update.
  trust_every_block(sums);
  update_checksums(sums);
  bytes_ = std::move(sums.data);
  return *this;
}

ImageBuilder& ImageBuilder::footers(Half half) {
  for (const BlockLayout* layout : {&GENERAL_LAYOUT, &STORAGE_LAYOUT}) {
    const uint32_t start = static_cast<uint32_t>(half) + layout->start;
    // In a layout, size, signature and block_id are offsets within the block, while length and id
    // are the values that go there.
    u32(start + layout->size, layout->length);
    u32(start + layout->signature, BLOCK_SIGNATURE);
    u16(start + layout->block_id, layout->id);
  }
  return *this;
}

SaveImage ImageBuilder::image(int half_preference) const {
  SaveImage result;
  result.present = true;
  result.data = bytes_;
  result.size = static_cast<uint32_t>(bytes_.size());
  // The constructor splits at the same length, so 0x7FFFF bytes still count as the smaller class.
  result.is512k = result.size >= IMAGE_LENGTH_512K;
  result.halfPreference = half_preference;
  note_loaded_blocks(result);
  select_blocks(result);
  return result;
}

void ImageBuilder::write_to(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
  // A file that could not be opened fails here too, since a failed stream stays failed. The
  // assertion leaves only this function; the calling test goes on.
  ASSERT_TRUE(out.good()) << "cannot write " << file;
}

}  // namespace tanager::testkit

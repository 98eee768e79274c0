// The one save file the editor works on: the raw save memory of the cartridge, its size class, the
// active half and the current storage block, block checksums, the blank image and the size-class
// conversions. The whole file is held in one byte buffer; every other part of the system reads and
// writes fields in it at general block or storage block offsets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/error_sink.h"
#include "base/file_io.h"  // FILE_PIECE

namespace tanager {

inline constexpr uint32_t HALF_LENGTH = 0x40000;        // one copy of the game's data
inline constexpr uint32_t IMAGE_LENGTH_512K = 0x80000;  // two halves
inline constexpr uint32_t GENERAL_BLOCK_LENGTH = 0xCF2C;
inline constexpr uint32_t GENERAL_CHECKED_LENGTH = 0xCF18;
inline constexpr uint32_t GENERAL_SAVE_COUNTER = 0xCF18;   // general footer word 0
inline constexpr uint32_t GENERAL_BLOCK_COUNTER = 0xCF1C;  // general footer word 1
inline constexpr uint32_t GENERAL_CRC = 0xCF2A;
inline constexpr uint32_t STORAGE_BLOCK_START = 0xCF2C;  // within a half
inline constexpr uint32_t STORAGE_BLOCK_LENGTH = 0x121E4;
inline constexpr uint32_t STORAGE_CHECKED_LENGTH = 0x121D0;
inline constexpr uint32_t STORAGE_SAVE_COUNTER = 0x121D0;  // storage block offset of the footer word
inline constexpr uint32_t STORAGE_CRC = 0x121E2;           // storage block offset
inline constexpr uint32_t STORAGE_AREA_LENGTH = 0x330D4;   // storage block and the rest of its half
inline constexpr uint32_t START_TIME = 0x34;               // 0xFFFFFFFF marks a blank half
inline constexpr uint32_t BLANK_HALF_MARK = 0xFFFFFFFF;
inline constexpr uint32_t CARD_ID_BITS_LAST_BYTE = 0xB5BF;

enum HalfPreference : int { HALF_AUTO = 0, HALF_FIRST = 1, HALF_SECOND = 2 };

class SaveImage;

// The trainer form of the main window, which the image fills, clears and reads back at fixed moments.
// The application supplies it; without one nothing is done.
class FormHooks {
 public:
  virtual ~FormHooks() = default;
  virtual void reset_main_form(SaveImage&) = 0;
  virtual void show_main_form(SaveImage&) = 0;
  virtual void commit_main_form(SaveImage&) = 0;
};

class SaveImage {
 public:
  // The buffer is present once an image exists; `data.size() == size` then.
  bool present = false;
  std::vector<uint8_t> data;
  uint32_t size = 0;
  bool is512k = false;
  uint32_t generalBase = 0;
  uint32_t storageOffset = STORAGE_BLOCK_START;
  int halfPreference = HALF_AUTO;
  std::filesystem::path path;  // the file it was loaded from or written to; empty for a blank image or a cartridge read

  FormHooks* hooks = nullptr;  // not owned
  ErrorSink* errors = nullptr;  // not owned

  // The active general block and the current storage area; empty spans without an image.
  std::span<uint8_t> general();
  std::span<const uint8_t> general() const;
  std::span<uint8_t> storage();  // STORAGE_AREA_LENGTH bytes from storageOffset
  std::span<const uint8_t> storage() const;
};

void crc16_init();
uint16_t crc16(std::span<const uint8_t> bytes);

void image_load(SaveImage& image, const std::filesystem::path& path);
// The load of image_load for content already in memory: everything after the file has been read.
void image_load_bytes(SaveImage& image, std::vector<uint8_t> bytes, const std::filesystem::path& path);
void image_new_blank(SaveImage& image);
// A zeroed image of 0x40000 or 0x80000 bytes with the blank card-ID mark; empty for any other size and
// when there is no memory for it.
std::vector<uint8_t> make_blank_image(uint32_t size);
void select_blocks(SaveImage& image);
// Why select_blocks takes the half it takes (for reports; the choice itself is select_blocks').
enum class HalfReason { single_half, preference, both_blank, first_blank, second_blank, newer_counter, equal_counters };
HalfReason half_choice_reason(const SaveImage& image);
int compare_halves(uint32_t first_block_counter, uint32_t first_save_counter, uint32_t second_block_counter,
                   uint32_t second_save_counter);
void update_checksums(SaveImage& image);
void link_storage_block(SaveImage& image);
void image_write(SaveImage& image, const std::filesystem::path& path);
// What every write of the image does before its bytes leave: the form is committed, the checksums of
// every block recomputed and the storage block linked to the active half.
void image_prepare_write(SaveImage& image);
int expand_to_512k(SaveImage& image);
int shrink_to_256k(SaveImage& image);
// Leaving the main window: the buffer goes and the image becomes absent.
void image_release(SaveImage& image);

}  // namespace tanager

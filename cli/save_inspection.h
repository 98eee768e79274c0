// What a save's footers and checksums say: for each half its counters, its two blocks' stored and
// computed checksums and footer words, why the active half was chosen, and what is wrong with the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "save/save_image.h"

namespace tanager::cli {

// Footer words after the save counter (general block offset / storage block offset).
inline constexpr uint32_t GENERAL_FOOTER_SIZE = 0xCF20;
inline constexpr uint32_t GENERAL_FOOTER_SIGNATURE = 0xCF24;
inline constexpr uint32_t GENERAL_FOOTER_BLOCK_ID = 0xCF28;
inline constexpr uint32_t STORAGE_BLOCK_COUNTER = 0x121D4;
inline constexpr uint32_t STORAGE_FOOTER_SIZE = 0x121D8;
inline constexpr uint32_t STORAGE_FOOTER_SIGNATURE = 0x121DC;
inline constexpr uint32_t STORAGE_FOOTER_BLOCK_ID = 0x121E0;

struct BlockReport {
  uint32_t save_counter = 0;
  uint32_t block_counter = 0;
  uint32_t size = 0;
  uint32_t signature = 0;
  uint16_t block_id = 0;
  uint16_t crc_stored = 0;
  uint16_t crc_computed = 0;
  bool crc_ok() const { return crc_stored == crc_computed; }
};

struct HalfReport {
  uint32_t base = 0;
  bool blank = false;
  BlockReport general;
  BlockReport storage;
};

using ActiveReason = HalfReason;

struct SaveInspection {
  uint32_t size = 0;
  bool is512k = false;
  uint32_t general_base = 0;
  uint32_t storage_offset = 0;
  ActiveReason reason = ActiveReason::single_half;
  bool storage_linked = false;  // a storage footer carries the active save counter
  std::vector<HalfReport> halves;
};

// The image must be loaded and its blocks selected.
SaveInspection inspect_save(const SaveImage& image);

// "single_half", "newer_counter", ... as the JSON shows it, and a phrase for people.
const char* reason_code(ActiveReason reason);
const char* reason_text(ActiveReason reason);

// True when the active half's general block fails its checksum while the other half's passes: the game
// loads only a half whose checksum holds, so it would load the other copy.
bool active_copy_damaged(const SaveInspection& inspection);

// Everything wrong with the save, one phrase each; empty when it is sound.
std::vector<std::string> save_problems(const SaveInspection& inspection);

}  // namespace tanager::cli

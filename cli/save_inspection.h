// What a save's footers and checksums say: for each half its counters, its two blocks' stored and
// computed checksums and footer words, why the active half was chosen, and what is wrong with the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "save/save_image.h"

namespace tanager::cli {

struct BlockReport {
  uint32_t save_counter = 0;
  uint32_t block_counter = 0;
  uint32_t size = 0;
  uint32_t signature = 0;
  uint16_t block_id = 0;
  uint16_t crc_stored = 0;
  uint16_t crc_computed = 0;
  bool footer_valid = false;  // size, signature and block id as Platinum writes them
  bool crc_ok() const { return crc_stored == crc_computed; }
  bool valid() const { return footer_valid && crc_ok(); }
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

// "single_half", "newer_counter", "newest_damaged", ... as the JSON shows it, and a phrase for people.
const char* reason_code(ActiveReason reason);
const char* reason_text(ActiveReason reason);

// True when the active half's general block fails the game's test (footer and checksum) while the other
// half's passes: the game would load the other copy. Only a preferred half can be such a one.
bool active_copy_damaged(const SaveInspection& inspection);

// True when some half's general block footer carries Platinum's size and signature; a save of another
// game (Diamond, HeartGold...) has other sizes there.
bool platinum_footer_found(const SaveInspection& inspection);
// "not a Platinum save: ...", the warning and problem for a save without one.
extern const char* const NOT_PLATINUM;

// Everything wrong with the file's halves and blocks, one phrase each; empty when they are sound.
std::vector<std::string> save_problems(const SaveInspection& inspection);

}  // namespace tanager::cli

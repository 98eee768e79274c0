#include "cli/save_inspection.h"

#include <cstdio>

#include "base/le.h"

namespace tanager::cli {
namespace {

// Where one block's footer words and checksum lie, from the start of the block.
struct BlockLayout {
  uint32_t start, checked_length, save_counter, block_counter, size, signature, block_id, crc;
};

constexpr BlockLayout GENERAL_LAYOUT{0,
                                     GENERAL_CHECKED_LENGTH,
                                     GENERAL_SAVE_COUNTER,
                                     GENERAL_BLOCK_COUNTER,
                                     GENERAL_FOOTER_SIZE,
                                     GENERAL_FOOTER_SIGNATURE,
                                     GENERAL_FOOTER_BLOCK_ID,
                                     GENERAL_CRC};
constexpr BlockLayout STORAGE_LAYOUT{STORAGE_BLOCK_START,     STORAGE_CHECKED_LENGTH,   STORAGE_SAVE_COUNTER,
                                     STORAGE_BLOCK_COUNTER,   STORAGE_FOOTER_SIZE,      STORAGE_FOOTER_SIGNATURE,
                                     STORAGE_FOOTER_BLOCK_ID, STORAGE_CRC};

BlockReport block_report(std::span<const uint8_t> half, const BlockLayout& layout) {
  const auto block = half.subspan(layout.start);
  BlockReport report;
  report.save_counter = read_u32(block, layout.save_counter);
  report.block_counter = read_u32(block, layout.block_counter);
  report.size = read_u32(block, layout.size);
  report.signature = read_u32(block, layout.signature);
  report.block_id = read_u16(block, layout.block_id);
  report.crc_stored = read_u16(block, layout.crc);
  report.crc_computed = crc16(block.first(layout.checked_length));
  return report;
}

std::string hex16(uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", value);
  return text;
}

}  // namespace

SaveInspection inspect_save(const SaveImage& image) {
  SaveInspection inspection;
  inspection.size = image.size;
  inspection.is512k = image.is512k;
  inspection.general_base = image.generalBase;
  inspection.storage_offset = image.storageOffset;
  const std::span<const uint8_t> bytes(image.data);
  const uint32_t half_count = image.is512k ? 2 : 1;
  for (uint32_t h = 0; h < half_count; ++h) {
    const auto half = bytes.subspan(h * HALF_LENGTH, HALF_LENGTH);
    HalfReport report;
    report.base = h * HALF_LENGTH;
    report.blank = read_u32(half, START_TIME) == BLANK_HALF_MARK;
    report.general = block_report(half, GENERAL_LAYOUT);
    report.storage = block_report(half, STORAGE_LAYOUT);
    inspection.halves.push_back(report);
  }
  inspection.reason = half_choice_reason(image);
  const uint32_t active_counter = read_u32(bytes, image.generalBase + GENERAL_SAVE_COUNTER);
  for (const HalfReport& half : inspection.halves) {
    if (half.storage.save_counter == active_counter) inspection.storage_linked = true;
  }
  return inspection;
}

const char* reason_code(ActiveReason reason) {
  switch (reason) {
    case ActiveReason::single_half: return "single_half";
    case ActiveReason::preference: return "preference";
    case ActiveReason::both_blank: return "both_blank";
    case ActiveReason::first_blank: return "first_blank";
    case ActiveReason::second_blank: return "second_blank";
    case ActiveReason::newer_counter: return "newer_counter";
    case ActiveReason::equal_counters: return "equal_counters";
  }
  return "";
}

const char* reason_text(ActiveReason reason) {
  switch (reason) {
    case ActiveReason::single_half: return "the image has one half";
    case ActiveReason::preference: return "the half was chosen by --half";
    case ActiveReason::both_blank: return "both halves are blank";
    case ActiveReason::first_blank: return "the first half is blank";
    case ActiveReason::second_blank: return "the second half is blank";
    case ActiveReason::newer_counter: return "its counters are newer";
    case ActiveReason::equal_counters: return "the counters are equal";
  }
  return "";
}

bool active_copy_damaged(const SaveInspection& inspection) {
  if (inspection.halves.size() < 2) return false;
  const std::size_t active = inspection.general_base == 0 ? 0 : 1;
  return !inspection.halves[active].general.crc_ok() && inspection.halves[1 - active].general.crc_ok();
}

std::vector<std::string> save_problems(const SaveInspection& inspection) {
  std::vector<std::string> problems;
  for (std::size_t h = 0; h < inspection.halves.size(); ++h) {
    const HalfReport& half = inspection.halves[h];
    if (half.blank) continue;  // a half the game never wrote has no checksums to keep
    const std::string where = "half " + std::to_string(h + 1);
    if (!half.general.crc_ok())
      problems.push_back(where + " general block checksum " + hex16(half.general.crc_stored) + " != " +
                         hex16(half.general.crc_computed));
    if (!half.storage.crc_ok())
      problems.push_back(where + " storage block checksum " + hex16(half.storage.crc_stored) + " != " +
                         hex16(half.storage.crc_computed));
  }
  if (!inspection.storage_linked) problems.push_back("storage block not linked to the active half");
  if (active_copy_damaged(inspection)) problems.push_back("active copy damaged while the other is sound");
  return problems;
}

}  // namespace tanager::cli

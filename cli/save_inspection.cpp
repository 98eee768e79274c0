/*
 * Gathers the footers and checksums of a save's halves into a SaveInspection and draws conclusions
 * from it. inspect_save is the one step that reads the image; the later questions, such as which
 * problems exist or whether the other copy is the better one, are answered from its result alone.
 * It must therefore run first, and again after the image changes. Half 1 starts at offset 0 and
 * half 2 at HALF_LENGTH, and the halves keep that order in the report.
 */
#include "cli/save_inspection.h"

#include "base/le.h"
#include "cli/cli_support.h"
#include "save/save_blocks.h"

namespace tanager::cli {
namespace {

// The index names the half and the block kind together, as block_index gives it. Layout offsets
// count from the block's own start, while the checksum and footer helpers take the whole image
// with the index.
BlockReport block_report(std::span<const uint8_t> data, std::size_t index) {
  const BlockLayout& layout = block_layout(index);
  const auto block = data.subspan(block_start(index), layout.length);
  BlockReport report;
  report.save_counter = read_u32(block, layout.save_counter);
  report.block_counter = read_u32(block, layout.block_counter);
  report.size = read_u32(block, layout.size);
  report.signature = read_u32(block, layout.signature);
  report.block_id = read_u16(block, layout.block_id);
  report.crc_stored = stored_block_crc(data, index);
  report.crc_computed = computed_block_crc(data, index);
  report.footer_valid = block_footer_valid(data, index);
  return report;
}

}  // namespace

SaveInspection inspect_save(const SaveImage& image) {
  SaveInspection inspection;
  inspection.size = image.size;
  inspection.is512k = image.is512k;
  inspection.general_base = image.generalBase;
  inspection.storage_offset = image.storageOffset;
  const std::span<const uint8_t> bytes(image.data);
  // A 256 KB image ends after its first half, so looking for a second would read past its data.
  const uint32_t half_count = image.is512k ? 2 : 1;
  for (uint32_t h = 0; h < half_count; ++h) {
    const auto half = bytes.subspan(h * HALF_LENGTH, HALF_LENGTH);
    HalfReport report;
    report.base = h * HALF_LENGTH;
    // One word decides blankness. The blocks of a blank half are reported all the same, and
    // save_problems is where they are passed over.
    report.blank = read_u32(half, START_TIME) == BLANK_HALF_MARK;
    report.general = block_report(bytes, block_index(report.base, false));
    report.storage = block_report(bytes, block_index(report.base, true));
    inspection.halves.push_back(report);
  }
  inspection.reason = half_choice_reason(image);
  // The link is sought in both halves, because the active general block may belong with the
  // storage block of the other half. With an active counter of 7, storage counters 8 and 7 count
  // as linked, 8 and 6 do not.
  const uint32_t active_counter = read_u32(bytes, image.generalBase + GENERAL_SAVE_COUNTER);
  for (const HalfReport& half : inspection.halves) {
    if (half.storage.save_counter == active_counter) inspection.storage_linked = true;
  }
  return inspection;
}

// These words go into the JSON, where programs may compare them, so they should stay fixed; the
// phrases of reason_text are for people. A new reason needs a case in both, or it comes out as an
// empty string.
const char* reason_code(ActiveReason reason) {
  switch (reason) {
    case ActiveReason::single_half: return "single_half";
    case ActiveReason::preference: return "preference";
    case ActiveReason::both_blank: return "both_blank";
    case ActiveReason::first_blank: return "first_blank";
    case ActiveReason::second_blank: return "second_blank";
    case ActiveReason::newer_counter: return "newer_counter";
    case ActiveReason::equal_counters: return "equal_counters";
    case ActiveReason::newest_damaged: return "newest_damaged";
    case ActiveReason::storage_damaged: return "storage_damaged";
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
    case ActiveReason::newest_damaged: return "the newer half's general block is damaged, so the game loads this one";
    case ActiveReason::storage_damaged:
      return "the storage block its counter names is damaged, so the game loads the other";
  }
  return "";
}

bool active_copy_damaged(const SaveInspection& inspection) {
  // With a single half there is no other copy the game could load instead.
  if (inspection.halves.size() < 2) return false;
  const std::size_t active = inspection.general_base == 0 ? 0 : 1;
  // Both conditions are needed: when both general blocks are damaged the answer is false, since
  // the other copy is no better.
  return !inspection.halves[active].general.valid() && inspection.halves[1 - active].general.valid();
}

// The numbers are spelled out in the text, while platinum_footer_found compares with constants, so
// the two have to be kept in step.
const char* const NOT_PLATINUM =
    "not a Platinum save: no general block footer carries Platinum's size 0xCF2C and signature 0x20060623";

bool platinum_footer_found(const SaveInspection& inspection) {
  for (const HalfReport& half : inspection.halves) {
    // Size and signature must match in the same half. The checksum is left out on purpose of this
    // test, so a Platinum save with damaged contents is still recognised as one.
    if (half.general.size == GENERAL_BLOCK_LENGTH && half.general.signature == BLOCK_SIGNATURE) return true;
  }
  return false;
}

// The order of the phrases is fixed: the game first, then each half's footers and checksums, then
// the storage link.
std::vector<std::string> save_problems(const SaveInspection& inspection) {
  std::vector<std::string> problems;
  const bool platinum = platinum_footer_found(inspection);
  if (!platinum) problems.emplace_back(NOT_PLATINUM);
  for (std::size_t h = 0; h < inspection.halves.size(); ++h) {
    const HalfReport& half = inspection.halves[h];
    if (half.blank) continue;  // a half the game never wrote has no checksums to keep
    const std::string where = "half " + std::to_string(h + 1);
    // The game skips a block whose footer is not the one it writes; another game's save has none of them.
    for (const auto& [name, block] : {std::pair{"general", &half.general}, std::pair{"storage", &half.storage}}) {
      // Left out for a save without any Platinum footer, where NOT_PLATINUM already says it once
      // instead of up to four times.
      if (platinum && !block->footer_valid) problems.push_back(where + " " + name + " block footer damaged");
    }
    // Checked independently of the footer, so one block can add two phrases, one for its footer
    // and one for its checksum.
    if (!half.general.crc_ok())
      problems.push_back(where + " general block checksum " + hex16(half.general.crc_stored) + " != " +
                         hex16(half.general.crc_computed));
    if (!half.storage.crc_ok())
      problems.push_back(where + " storage block checksum " + hex16(half.storage.crc_stored) + " != " +
                         hex16(half.storage.crc_computed));
  }
  // Concerns the file as a whole, so it is tested once after the loop, even when blank halves were
  // skipped there.
  if (!inspection.storage_linked) problems.push_back("storage block not linked to the active half");
  return problems;
}

}  // namespace tanager::cli

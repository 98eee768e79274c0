// info: the size class, both halves' footers and checksums, the block choice, the trainer and the party.
#include <cstdio>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/save_inspection.h"
#include "cli/trainer_report.h"

namespace tanager::cli {
namespace {

// Reports on one save, as JSON or as text. command_info loads the image with the chosen half, then
// draws the inspection, the trainer report and the party places from that same image. The warnings
// are worked out from the inspection before a printer is picked, so both forms carry the same
// ones. The printers only lay out what they are given and do not touch the image, so a new fact
// about the save has to be gathered in command_info or the reports first.
const char* WARNING_ACTIVE_DAMAGED =
    "the active half's general block fails its checksum or footer while the other half's passes: the game "
    "loads only a sound copy, so it would load the other one";

// Pads with zeros to at least the given number of digits but never shortens the value: 0x1F with 4
// digits gives "0x001F", and 0x12345 with 4 digits still shows all five. The buffer holds "0x",
// the eight digits a 32-bit value can need and the closing zero.
std::string hex(uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

// The save counter is left out for the general block, because print_json has already written it at
// the level of the half. The storage block has its own and asks for it.
void write_block_json(JsonWriter& json, const BlockReport& block, bool with_save_counter) {
  json.begin_object();
  if (with_save_counter) json.key("save_counter").value(block.save_counter);
  json.key("block_counter").value(block.block_counter);
  json.key("size").value(block.size);
  json.key("signature").value(block.signature);
  json.key("block_id").value(static_cast<uint32_t>(block.block_id));
  json.key("crc_stored").value(static_cast<uint32_t>(block.crc_stored));
  json.key("crc_computed").value(static_cast<uint32_t>(block.crc_computed));
  json.key("crc_ok").value(block.crc_ok());
  json.end_object();
}

void print_json(const SaveInspection& inspection, const TrainerReport& trainer,
                const std::vector<PlaceReport>& party, const std::vector<std::string>& warnings) {
  JsonWriter json;
  json.begin_object();
  json.key("size").value(inspection.size);
  json.key("size_class").value(inspection.is512k ? "512k" : "256k");
  json.key("general_base").value(inspection.general_base);
  json.key("storage_offset").value(inspection.storage_offset);
  json.key("active_reason").value(reason_code(inspection.reason));
  json.key("halves").begin_array();
  for (const HalfReport& half : inspection.halves) {
    json.begin_object();
    json.key("blank").value(half.blank);
    json.key("save_counter").value(half.general.save_counter);
    json.key("block_counter").value(half.general.block_counter);
    // The key is written here and its object by write_block_json, so the two calls have to stay
    // together.
    json.key("general");
    write_block_json(json, half.general, false);
    json.key("storage");
    write_block_json(json, half.storage, true);
    json.end_object();
  }
  json.end_array();
  json.key("trainer");
  write_trainer_json(json, trainer);
  // The count is taken from the trainer report, not from the length of the party list.
  json.key("party_count").value(trainer.party_count);
  json.key("party").begin_array();
  for (const PlaceReport& place : party) write_place_json(json, place);
  json.end_array();
  json.key("warnings").begin_array();
  for (const std::string& warning : warnings) json.value(warning);
  json.end_array();
  json.end_object();
  print(json.text());
}

// Unlike the JSON form, this prints the save counter for both kinds of block. The widths passed to
// hex keep the columns of digits steady: 4 for the checksums, 5 for the size and 8 for the
// signature.
std::string block_line(const char* name, const BlockReport& block) {
  return std::string("  ") + name + ": checksum " + hex(block.crc_stored, 4) + " stored, " +
         hex(block.crc_computed, 4) + " computed" + (block.crc_ok() ? " (ok)" : " (MISMATCH)") + "; footer size " +
         hex(block.size, 5) + ", signature " + hex(block.signature, 8) + ", block id " +
         std::to_string(block.block_id) + ", save counter " + std::to_string(block.save_counter) +
         ", block counter " + std::to_string(block.block_counter);
}

void print_text(const std::string& path, const SaveInspection& inspection, const TrainerReport& trainer,
                const std::vector<PlaceReport>& party, const std::vector<std::string>& warnings) {
  print(path + ": " + std::to_string(inspection.size) + " bytes, " + (inspection.is512k ? "512 KB" : "256 KB") +
        " class");
  for (std::size_t h = 0; h < inspection.halves.size(); ++h) {
    const HalfReport& half = inspection.halves[h];
    print("half " + std::to_string(h + 1) + (half.blank ? " (blank)" : "") + ":");
    print(block_line("general block", half.general));
    print(block_line("storage block", half.storage));
  }
  // Each half is numbered from 1 and worked out separately: a general base of 0 means half 1, and
  // a storage offset below HALF_LENGTH means half 1. The line can therefore name different halves
  // for the general and the storage block.
  print("active half: " + std::to_string(inspection.general_base == 0 ? 1 : 2) + " (" + reason_text(inspection.reason) +
        "); current storage block: half " + std::to_string(inspection.storage_offset < HALF_LENGTH ? 1 : 2) + " (" +
        hex(inspection.storage_offset, 5) + ")");
  print("trainer: " + trainer.name + ", ID " + std::to_string(trainer.id) + ", secret ID " +
        std::to_string(trainer.secret_id) + ", " + (trainer.gender == 0 ? "male" : "female") + ", money " +
        std::to_string(trainer.money));
  // Hours are not padded, minutes and seconds are: 7 hours, 5 minutes and 9 seconds give
  // "7:05:09". Three 32-bit numbers need at most 30 digits, so the text fits the buffer.
  char play[64];
  std::snprintf(play, sizeof play, "%u:%02u:%02u", trainer.play_hours, trainer.play_minutes, trainer.play_seconds);
  print(std::string("play time: ") + play + ", started " + date_text(trainer.start_time));
  print("party: " + std::to_string(trainer.party_count));
  for (const PlaceReport& place : party) print("  " + place_line(place));
  for (const std::string& warning : warnings) print("warning: " + warning);
}

}  // namespace

int command_info(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {"--half"}, {"--json"});
  if (!arguments) return EXIT_ERROR;
  if (arguments->positional.size() != 1) {
    report("info takes one FILE");
    return EXIT_ERROR;
  }
  // The half has to be known before the load, since load_save takes it as an argument.
  const auto half = half_option(*arguments);
  if (!half) return EXIT_ERROR;
  const std::string& path = arguments->positional[0];
  const auto image = load_save(path, *half);
  if (!image) return EXIT_ERROR;

  const SaveInspection inspection = inspect_save(*image);
  const TrainerReport trainer = report_trainer(*image);
  const std::vector<PlaceReport> party = party_places(*image);
  std::vector<std::string> warnings;
  // A warning does not stop the report or alter the exit status: the save is still printed in full
  // and the command returns EXIT_OK.
  if (!platinum_footer_found(inspection)) warnings.emplace_back(NOT_PLATINUM);
  if (active_copy_damaged(inspection)) warnings.emplace_back(WARNING_ACTIVE_DAMAGED);
  if (arguments->flags.count("--json"))
    print_json(inspection, trainer, party, warnings);
  else
    print_text(path, inspection, trainer, party, warnings);
  return EXIT_OK;
}

}  // namespace tanager::cli

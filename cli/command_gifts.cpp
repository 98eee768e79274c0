// gift: one gift (.pgt) or card (.pcd) file; gifts: the mystery gift area of a save.
#include <string>
#include <vector>

#include "base/file_io.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/gift_report.h"
#include "cli/json_writer.h"
#include "save/mystery_gifts.h"

namespace tanager::cli {
namespace {

// A card by its name's extension .pcd, a gift by .pgt; any other name by its length.
bool names_a_card(const std::string& path, std::size_t length) {
  // Only the text after the last dot counts, and case matters: "a.PCD" matches neither extension
  // and is judged by length. A dot in a folder name does no harm, as "x.y/file" gives "y/file",
  // which also falls through to the length.
  const std::size_t dot = path.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  if (extension == "pcd") return true;
  if (extension == "pgt") return false;
  // The caller reads at most CARD_RECORD_SIZE bytes, so this holds only when a full card was read;
  // anything shorter is taken for a gift.
  return length >= CARD_RECORD_SIZE;
}

}  // namespace

int command_gift(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {}, {"--json"});
  if (!arguments) return EXIT_ERROR;
  if (arguments->positional.size() != 1) {
    report("gift takes one FILE.pgt or FILE.pcd");
    return EXIT_ERROR;
  }
  const std::string& path = arguments->positional[0];
  // A card is the longer record, so its length is all that is read of any file.
  const FileContent content = read_file_start(path, CARD_RECORD_SIZE);
  if (content.error == FileError::open_failed) {
    report(path + ": " + open_failure(path));
    return EXIT_ERROR;
  }
  if (content.error != FileError::none) {
    report(path + ": cannot read");
    return EXIT_ERROR;
  }
  const bool card = names_a_card(path, content.bytes.size());
  const std::size_t length = card ? CARD_RECORD_SIZE : GIFT_RECORD_SIZE;
  // The length needed follows from the kind already chosen, so a .pcd file too short for a card is
  // refused even if a gift would fit in it. A .pgt file longer than a gift passes.
  if (content.bytes.size() < length) {
    report(path + ": not a " + (card ? "card" : "gift") + " file (" + std::to_string(content.bytes.size()) +
           " bytes; " + std::to_string(length) + " expected)");
    return EXIT_ERROR;
  }
  // The record is cut to its kind's length, so surplus bytes of a long .pgt file are ignored. It
  // is a view into content, which has to outlive it.
  const std::span<const uint8_t> record(content.bytes.data(), length);
  if (arguments->flags.count("--json")) {
    JsonWriter json;
    json.begin_object();
    // A file has no slot, so no number is given here, where command_gifts passes one.
    write_gift_keys(json, record, card, std::nullopt);
    json.end_object();
    print(json.text());
    return EXIT_OK;
  }
  for (const std::string& line : gift_lines(record, card, card ? "card" : "gift")) print(line);
  return EXIT_OK;
}

int command_gifts(const std::vector<std::string>& words) {
  const auto save = load_reported_save(words, "gifts");
  if (!save) return EXIT_ERROR;
  const auto general = save->image.general();
  std::vector<uint32_t> received;
  // Both ends of the ID range are included, and the IDs are collected in ascending order for both
  // output forms.
  for (uint32_t id = CARD_ID_LOWEST; id <= CARD_ID_HIGHEST; ++id) {
    if (card_id_received(general, id)) received.push_back(id);
  }
  const uint8_t receivable = general[GIFT_RECEIVABLE];
  if (save->json) {
    JsonWriter json;
    json.begin_object();
    json.key("receivable").value(receivable != 0);
    json.key("received_card_ids").begin_array();
    for (uint32_t id : received) json.value(id);
    json.end_array();
    // One loop serves both arrays: the tuple holds the key, whether the slots are cards, and how
    // many there are.
    for (const auto& [key, card, count] :
         {std::tuple{"gifts", false, GIFT_COUNT}, std::tuple{"cards", true, CARD_COUNT}}) {
      json.key(key).begin_array();
      for (uint32_t i = 0; i < count; ++i) {
        json.begin_object();
        // Empty slots are written too, so the element at index 0 is slot 1 and positions in the
        // array match slot numbers.
        write_gift_keys(json, card ? card_slot(general, i) : gift_slot(general, i), card, i + 1);
        json.end_object();
      }
      json.end_array();
    }
    json.end_object();
    print(json.text());
    return EXIT_OK;
  }
  // The text form shows the raw byte as well, since any value but 0 counts as yes.
  print(std::string("receivable: ") + (receivable != 0 ? "yes" : "no") + " (byte " + std::to_string(receivable) + ")");
  std::string ids = "received card IDs:";
  for (std::size_t k = 0; k < received.size(); ++k) ids += (k == 0 ? " " : ", ") + std::to_string(received[k]);
  if (received.empty()) ids += " none";
  print(ids);
  for (const auto& [word, card, count] :
       {std::tuple{"gift", false, GIFT_COUNT}, std::tuple{"card", true, CARD_COUNT}}) {
    for (uint32_t i = 0; i < count; ++i) {
      const auto record = card ? card_slot(general, i) : gift_slot(general, i);
      const std::string heading = std::string(word) + " " + std::to_string(i + 1);
      // An empty slot takes one line and its record is not passed to gift_lines.
      if (gift_empty(record)) {
        print(heading + ": (empty)");
        continue;
      }
      const auto lines = gift_lines(record, card, heading);
      // Lines after the first are indented by two spaces, so that they read as part of the slot
      // above them.
      for (std::size_t k = 0; k < lines.size(); ++k) print(k == 0 ? lines[k] : "  " + lines[k]);
    }
  }
  return EXIT_OK;
}

}  // namespace tanager::cli

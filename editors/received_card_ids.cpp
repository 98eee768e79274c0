/*
 * Moves the received-card bits of the general block into a list box and back, and edits that list
 * in between. Showing and storing touch the block; adding and removing change only the list, so an
 * edit reaches the block when store_received_card_ids runs. The list text is the only state
 * between the calls, and line_number turns it back into numbers.
 */
#include "editors/received_card_ids.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "editors/gift_editor_ids.h"
#include "save/mystery_gifts.h"

namespace tanager {
namespace {

using gift_ids::ID_EDIT;
using gift_ids::ID_LIST;

// A line that is exactly one unsigned decimal number.
std::optional<uint32_t> line_number(const std::string& line) {
  uint32_t number = 0;
  const char* end = line.data() + line.size();
  const auto [stop, error] = std::from_chars(line.data(), end, number);
  // from_chars stops at the first character that is not a digit, so "12a" would yield 12;
  // comparing stop with the end rejects it. A number too large for 32 bits comes back as an error.
  if (line.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

void show_received_card_ids(ui::Dialog& dialog, std::span<const uint8_t> general) {
  dialog.clear_entries(ID_LIST);
  for (uint32_t id = CARD_ID_LOWEST; id <= CARD_ID_HIGHEST; ++id) {
    if (card_id_received(general, id)) dialog.add_entry(ID_LIST, std::to_string(id));
  }
}

void store_received_card_ids(const ui::Dialog& dialog, std::span<uint8_t> general) {
  // Clearing the whole range first is what drops the bits of IDs removed from the list.
  for (uint32_t id = CARD_ID_LOWEST; id <= CARD_ID_HIGHEST; ++id) set_card_id_received(general, id, false);
  for (int line = 0; line < dialog.entry_count(ID_LIST); ++line) {
    const auto id = line_number(dialog.entry_text(ID_LIST, line));
    if (id && *id >= CARD_ID_LOWEST && *id <= CARD_ID_HIGHEST) set_card_id_received(general, *id, true);
  }
}

void add_received_card_id(ui::Dialog& dialog) {
  const auto typed = dialog.get_uint(ID_EDIT);
  if (!typed) return;
  const uint32_t id = std::clamp(*typed, CARD_ID_LOWEST, CARD_ID_HIGHEST);
  const int count = dialog.entry_count(ID_LIST);
  int low = 0;
  int high = count - 1;
  int probe = 0;
  bool probe_smaller = false;
  while (low <= high) {
    probe = (low + high) / 2;
    const auto listed = line_number(dialog.entry_text(ID_LIST, probe));
    // A line that is no number cannot be ordered against the new ID, so nothing is added.
    if (!listed) return;
    if (*listed == id) return;
    probe_smaller = *listed < id;
    if (probe_smaller) {
      low = probe + 1;
    } else {
      high = probe - 1;
    }
  }
  // The last probe is a neighbour of the gap. Adding 8 to 3, 7, 9 probes 7, then 9, which is not
  // smaller, so 8 goes in at index 2.
  const int index = probe_smaller ? probe + 1 : probe;
  // An index past the last entry appends, as in an empty list.
  dialog.insert_entry(ID_LIST, index, std::to_string(id));
}

void remove_received_card_id(ui::Dialog& dialog) {
  const int selected = dialog.selected_entry(ID_LIST);
  if (selected < 0) return;
  dialog.delete_entry(ID_LIST, selected);
  // Counted after the deletion: removing entry 2 of three leaves two, so entry 1 is selected.
  const int count = dialog.entry_count(ID_LIST);
  dialog.select_entry(ID_LIST, std::min(selected, count - 1));
}

}  // namespace tanager

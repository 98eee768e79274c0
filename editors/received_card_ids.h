// The list of received wonder card IDs in the mystery gift editor: one decimal number a line, in
// ascending order, with no number twice.
#pragma once

#include <cstdint>
#include <span>

#include "ui/dialog.h"

namespace tanager {

// Fills the list with every ID from 1 to 2046 whose bit is set.
void show_received_card_ids(ui::Dialog& dialog, std::span<const uint8_t> general);
// Sets the bits of the IDs the list holds and clears those of every other ID from 1 to 2046.
void store_received_card_ids(const ui::Dialog& dialog, std::span<uint8_t> general);
// Adds the number of the ID edit (0 becomes 1, above 2046 becomes 2046) in its place by a binary search
// of the list; a number the list holds already, or an edit that holds none, adds nothing.
void add_received_card_id(ui::Dialog& dialog);
// Removes the selected ID and selects the one that took its place (or the last).
void remove_received_card_id(ui::Dialog& dialog);

}  // namespace tanager

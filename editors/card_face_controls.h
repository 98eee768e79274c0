// The face of a wonder card in the mystery gift editor: its ID, title and comment, the three icons, how
// often and with which games it can still be shared, and the day it was received.
#pragma once

#include <cstdint>
#include <span>

#include "ui/dialog.h"

namespace tanager {

// Limits the edits (the title and comment to what their fields can store) and selects "無制限", as the
// editor opens.
void reset_card_face(ui::Dialog& dialog);
// Shows the face of the card record and forgets what the person changed in it.
void show_card_face(ui::Dialog& dialog, std::span<const uint8_t> card);
// Writes back what the person changed since the card was shown, each field clamped to what it holds;
// the title and the comment only when typed into, so a text with bytes the edit cannot show stays whole.
// The share target bits follow their boxes, the other bits of their byte stay.
void store_card_face(const ui::Dialog& dialog, std::span<uint8_t> card);

}  // namespace tanager

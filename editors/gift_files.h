// The gift and card files of the mystery gift editor: a gift slot to a .pgt file and back, a card slot
// to a .pcd file and back, each with its file dialog and its message. They work on the gift editor's
// copy of the general block; a file read goes through a buffer, so a failed import leaves the slot as it
// was, and a file is written whole or not at all.
#pragma once

#include <cstdint>
#include <span>

#include "editors/monster_file_commands.h"

namespace tanager {

// What the operations return; a failure has shown its message already.
inline constexpr int GIFT_FILE_DONE = 1;
inline constexpr int GIFT_FILE_CANCELLED = 0;
inline constexpr int GIFT_FILE_FAILED = -1;

// Slot i is 0-7 for gifts, 0-2 for cards.
int import_gift_file(const PlaceCommandWindow& window, std::span<uint8_t> general, uint32_t i);
int export_gift_file(const PlaceCommandWindow& window, std::span<const uint8_t> general, uint32_t i);
int import_card_file(const PlaceCommandWindow& window, std::span<uint8_t> general, uint32_t i);
int export_card_file(const PlaceCommandWindow& window, std::span<const uint8_t> general, uint32_t i);

}  // namespace tanager

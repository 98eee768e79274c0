// One side of the mystery gift editor (the gift slots or the card slots) shows the type of its gift
// record in a combo box and the parameter in the control that belongs to the type: the owner box for a
// monster or an egg, the item list, the Pokétch application list, or the number edits of the rule, the
// seal, the accessory and the Secret Key. Every parameter control shows the same number; only the one of
// the selected type is enabled.
#pragma once

#include <cstdint>
#include <span>

#include "editors/gift_editor_ids.h"
#include "ui/dialog.h"

namespace tanager {

// Fills the type, item and application lists and limits the number edits.
void fill_type_controls(ui::Dialog& dialog, const GiftSideIds& side);
// Shows the type byte and the parameter of the gift record; a type or number the lists do not name
// shows as their first entry.
void show_gift_type(ui::Dialog& dialog, const GiftSideIds& side, std::span<const uint8_t> record);
// Writes the type byte when the person picked a type, and the parameter when the person picked a type or
// changed the control of the selected type (a type that takes no parameter writes 0); otherwise the
// record keeps both, even a type or number the controls cannot show.
void store_gift_type(ui::Dialog& dialog, const GiftSideIds& side, std::span<uint8_t> record);
// Enables the parameter control of the selected type and disables the others.
void update_type_controls(ui::Dialog& dialog, const GiftSideIds& side);
// Forgets what the person changed in the type and parameter controls (a new slot is shown).
void clear_type_marks(ui::Dialog& dialog, const GiftSideIds& side);

}  // namespace tanager

// The monster editor's controls and the plain record: filling the lists, showing a record in the
// controls and writing the controls back into it. Writing follows the controls as the person left them;
// a field the controls cannot show whole is written only when the person touched one of its controls
// since the marks were last cleared (monster_editor.h lists them).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/dialog.h"

namespace tanager {

// Fills every list from its table and sets the typing limits.
void prepare_monster_controls(ui::Dialog& dialog);

// Shows the record (136 or 236 plain bytes) in every control but the level, which is derived.
void show_monster(ui::Dialog& dialog, std::span<const uint8_t> record);

// Writes the controls into the record; the party tail is not the monster editor's.
void commit_monster(ui::Dialog& dialog, std::span<uint8_t> record);

// A location number or the game of origin changed: its list follows, and when the person changed a
// location, the raw bytes of Platinum's own location field show what will be written.
void number_changed(ui::Dialog& dialog, int id);
// An entry of a location or origin list was picked: its number follows, unless "----------" was picked.
void list_picked(ui::Dialog& dialog, int id);

// The raw byte text: two upper-case hexadecimal digits; read back as one hexadecimal number (after
// any blanks) with nothing after it, anything else as 0.
std::string hex_byte_text(uint8_t value);
uint8_t hex_byte_of(const std::string& text);

}  // namespace tanager

// The export and import commands of every monster place, for one place and for a whole box: the file
// dialog, the file operation of the core, the message for a failure and the relabelling after an
// import. The windows (the main window's party, the box editor, the gift editor) only compute which place
// a button means and how its labels are refreshed.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "base/error_sink.h"
#include "editors/monster_place.h"
#include "ui/dialog.h"
#include "ui/shell.h"

namespace tanager {

// Where a command shows its dialogs and its one message (the main window's error box).
struct PlaceCommandWindow {
  ui::Shell& shell;
  ui::Dialog* owner;  // the window whose button ran the command; owns the file dialog
  ErrorSink& errors;
};

// Relabels the place or places a command imported into; run after every import, also a cancelled or
// failed one.
using RelabelPlaces = std::function<void()>;

// The file operations with their dialogs; codes as in monster/monster_files.h, 0 also when the person
// cancels the dialog. A whole box is the span of its 30 box places.
int export_monster_file(ui::Shell& shell, ui::Dialog* owner, std::span<const uint8_t> place);
int import_monster_file(ui::Shell& shell, ui::Dialog* owner, MonsterPlace place);
int export_box_files(ui::Shell& shell, ui::Dialog* owner, std::span<const uint8_t> box);
int import_box_files(ui::Shell& shell, ui::Dialog* owner, std::span<uint8_t> box);

// The commands: the operation, then its message for a negative code. An empty place or box (no save
// loaded, no working copy) does nothing at all.
void export_place_command(const PlaceCommandWindow& window, std::span<const uint8_t> place);
void import_place_command(const PlaceCommandWindow& window, MonsterPlace place, const RelabelPlaces& relabel);
void export_box_command(const PlaceCommandWindow& window, std::span<const uint8_t> box);
void import_box_command(const PlaceCommandWindow& window, std::span<uint8_t> box, const RelabelPlaces& relabel);

}  // namespace tanager

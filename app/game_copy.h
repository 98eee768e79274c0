// The copy the game loads. A 512 KB save holds two copies; the editor shows the one the game loads,
// except when the newest copy is damaged (the game then loads the older, sound one, and so does the
// editor) or when the load setting chose a half the game will not load. The person hears of both, once
// after each load, and is asked before edits go into a copy the game will not load.
#pragma once

#include <string>

#include "save/save_image.h"
#include "ui/shell.h"

namespace tanager {

// The warning's text (UTF-8): which copy is on show, which one the game loads, and what saving does;
// empty when the copy on show is the game's newest.
std::string game_copy_notice(const SaveImage& image);

// After a load: shows the notice when there is one.
void tell_game_copy(ui::Shell& shell, ui::Dialog* owner, const SaveImage& image);

// Before the image is saved or written to the cartridge: when it has unsaved changes and the copy on show
// is not the one the game loads, asks whether to write them all the same. True: go on.
bool confirm_copy_the_game_skips(ui::Shell& shell, ui::Dialog* owner, const SaveImage& image);

}  // namespace tanager

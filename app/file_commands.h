// The file buttons of the main window: open, reload, save and save as connect the person's files with
// the save image. The image operations run the trainer form hooks and report their own failures. Nothing
// replaces the image on show before its unsaved changes are settled (unsaved_changes.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "save/save_image.h"
#include "ui/shell.h"

namespace tanager {

// The file types of both file dialogs, save files first.
std::vector<ui::FileFilter> save_file_types();

void open_save_file(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);
// Reads the image's file again (asking first about unsaved changes); without a path it opens a file
// instead.
void reload_save_file(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);
// Opening a file chosen or dropped: a file that does not load gives its message and the image stays, so
// only a file that loads asks about the unsaved changes it would throw away. After the load the person
// hears when the copy on show is not the game's newest (game_copy.h).
void load_save_file(ui::Shell& shell, ui::Dialog* owner, SaveImage& image, const std::filesystem::path& path);
// Writes to the image's path; without a path it asks for one. Edits in a copy the game will not load are
// written only after a question (game_copy.h). True when the image was written.
bool save_save_file(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);
// Asks for a path, starting beside the loaded file with its name. True when the image was written.
bool save_save_file_as(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);

}  // namespace tanager

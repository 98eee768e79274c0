// The file buttons of the main window: open, reload, save and save as connect the person's files with
// the save image. The image operations run the trainer form hooks and report their own failures.
#pragma once

#include <string>
#include <vector>

#include "save/save_image.h"
#include "ui/shell.h"

namespace tanager {

// The file types of both file dialogs, save files first.
std::vector<ui::FileFilter> save_file_types();

void open_save_file(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);
// Reads the image's file again, dropping unsaved changes; without a path it opens a file instead.
void reload_save_file(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);
// Writes to the image's path; without a path it asks for one.
void save_save_file(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);
void save_save_file_as(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);

}  // namespace tanager

// Open and save dialogs (the platform's native ones where Qt has them), paths in the platform's form.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "ui/shell.h"

class QWidget;

namespace tanager::ui {

// A filter as Qt reads it: the description without the list of patterns it ends with, then the patterns
// Qt matches, each once: "口袋白金存档  (*.sav,*.dat)" with "*.sav;*.dat" is "口袋白金存档 (*.sav *.dat)";
// "*.*", every file on the platform, is "*".
QString qt_filter(const FileFilter& filter);

std::optional<std::vector<std::filesystem::path>> ask_open_files(QWidget* parent, const FileDialogOptions& options);
std::optional<ChosenFile> ask_save_file(QWidget* parent, const FileDialogOptions& options);

}  // namespace tanager::ui

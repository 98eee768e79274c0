#include "ui/shell.h"

namespace tanager::ui {

// A name ending in a dot ("save.") has an extension of its own, an empty one, as the platform sees it.
std::filesystem::path with_default_extension(const std::filesystem::path& path, const std::string& extension) {
  if (extension.empty() || path.filename().has_extension()) return path;
  std::filesystem::path extended = path;
  extended += "." + extension;
  return extended;
}

std::optional<std::filesystem::path> Shell::save_file(Dialog* owner, const FileDialogOptions& options) {
  std::optional<ChosenFile> chosen = choose_save_file(owner, options);
  if (!chosen) return std::nullopt;
  return std::move(chosen->path);
}

}  // namespace tanager::ui

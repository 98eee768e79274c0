/*
 * Carries out the open, reload and save buttons on one image. Opening, reloading and dropping a
 * file meet in load_save_file(), which settles unsaved changes before it replaces the image. Both
 * saves ask about a copy the game skips and then end in image_write(), whose result they return.
 */
#include "app/file_commands.h"

#include "app/game_copy.h"
#include "app/unsaved_changes.h"
#include "base/gbk.h"

namespace tanager {

std::vector<ui::FileFilter> save_file_types() {
  return {{gbk("口袋白金存档  (*.sav,*.dat,*.0,*.nsd)"), "*.sav;*.dat;*.0;*.nsd"},
          {gbk("所有文件      (*.*)"), "*.*"}};
}

void open_save_file(ui::Shell& shell, ui::Dialog* owner, SaveImage& image) {
  ui::FileDialogOptions options;
  options.title = gbk("文件              ");
  options.filters = save_file_types();
  options.must_exist = true;
  const auto chosen = shell.open_files(owner, options);
  // A dismissed dialog and an empty choice both end here, before the image is touched.
  if (!chosen || chosen->empty() || chosen->front().empty()) return;
  load_save_file(shell, owner, image, chosen->front());
}

void reload_save_file(ui::Shell& shell, ui::Dialog* owner, SaveImage& image) {
  if (image.path.empty()) {
    open_save_file(shell, owner, image);
    return;
  }
  // A copy, because the load takes its path by reference and must not depend on a field of the
  // image it replaces.
  const std::filesystem::path path = image.path;
  load_save_file(shell, owner, image, path);
}

void load_save_file(ui::Shell& shell, ui::Dialog* owner, SaveImage& image, const std::filesystem::path& path) {
  // The load reads the file again: saving the changes may have just written it.
  if (image_file_loads(path) && !settle_unsaved_changes(shell, owner, image)) return;
  // This also runs for a file that failed the check above, so the load itself can report why.
  if (image_load(image, path)) tell_game_copy(shell, owner, image);
}

bool save_save_file(ui::Shell& shell, ui::Dialog* owner, SaveImage& image) {
  if (!image.present) return false;
  // Tested before the question about the copy, since saving under a new name asks it too and the
  // person would otherwise answer twice.
  if (image.path.empty()) return save_save_file_as(shell, owner, image);
  if (!confirm_copy_the_game_skips(shell, owner, image)) return false;
  const std::filesystem::path path = image.path;
  return image_write(image, path);
}

bool save_save_file_as(ui::Shell& shell, ui::Dialog* owner, SaveImage& image) {
  if (!image.present || !confirm_copy_the_game_skips(shell, owner, image)) return false;
  ui::FileDialogOptions options;
  options.title = gbk("储存存档          ");
  options.filters = save_file_types();
  options.default_extension = "sav";
  options.proposed_file = image.path;
  options.folder_must_exist = true;
  options.overwrite_prompt = true;
  const auto chosen = shell.save_file(owner, options);
  if (!chosen || chosen->empty()) return false;
  return image_write(image, *chosen);
}

}  // namespace tanager

/*
 * Decides whether an image may be dropped: its own bytes are checked first, and only if they are
 * unchanged is the form asked, through the hooks, what it would store.
 */
#include "app/unsaved_changes.h"

#include "app/file_commands.h"
#include "base/gbk.h"

namespace tanager {

bool has_unsaved_changes(const SaveImage& image) {
  return image_changed(image) || (image.present && image.hooks && image.hooks->main_form_changed(image));
}

// Filled member by member, so a new SaveImage member that a commit reads must be added here.
SaveImage scratch_copy(const SaveImage& image) {
  SaveImage scratch;
  scratch.present = image.present;
  scratch.data = image.data;
  scratch.size = image.size;
  scratch.is512k = image.is512k;
  scratch.generalBase = image.generalBase;
  scratch.storageOffset = image.storageOffset;
  scratch.halfPreference = image.halfPreference;
  scratch.path = image.path;
  return scratch;
}

bool settle_unsaved_changes(ui::Shell& shell, ui::Dialog* owner, SaveImage& image) {
  if (!has_unsaved_changes(image)) return true;
  switch (shell.message_box(owner, gbk(UNSAVED_CHANGES_QUESTION), gbk(UNSAVED_CHANGES_CAPTION),
                            ui::MessageKind::SaveChanges)) {
    case ui::ID_YES: return save_save_file(shell, owner, image);
    case ui::ID_NO: return true;
    // Any other answer counts as a cancel.
    default: return false;
  }
}

}  // namespace tanager

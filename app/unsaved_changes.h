// Unsaved changes: whether the image on show differs from what was last loaded or written, and the
// question asked before anything throws it away.
#pragma once

#include "save/save_image.h"
#include "ui/shell.h"

namespace tanager {

// The question's text and caption, in UTF-8.
inline constexpr const char* UNSAVED_CHANGES_QUESTION = "存档已修改，是否保存？";
inline constexpr const char* UNSAVED_CHANGES_CAPTION = "确认";

// The image's bytes differ from what was last loaded, made blank or written, or the person changed a
// field of the main window's form so that its commit would store something else. The commit runs into a
// scratch copy of the image, so nothing changes and no editor has to report anything.
bool has_unsaved_changes(const SaveImage& image);

// The image's bytes and block choice without its hooks, errors and backups: what a commit may run into
// without showing, reporting or backing up anything.
SaveImage scratch_copy(const SaveImage& image);

// Before the image on show is thrown away (open, reload, a dropped file, a cartridge read, closing the
// main window): with unsaved changes, asks whether to save them. 保存 saves as the save button does (a
// failed or cancelled save stops the action), 不保存 goes on, 取消 stops. Nothing is asked without
// changes. True: go on.
bool settle_unsaved_changes(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);

}  // namespace tanager

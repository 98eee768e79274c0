// The box editor "精灵箱子编辑" (template 5): the 18 storage boxes one at a time, each with its name,
// its wallpaper and its 30 monster places, which can be exported, imported, edited and cleared. It works on a
// working copy of the storage area (the storage block and the rest of its half) taken when it opens;
// only its OK copies the copy back into the image, so Cancel and the close box drop every change,
// imports, edits and clearings included.
//
// A box is stored when the person leaves it (or presses OK): its name and its wallpaper are written
// only when the person changed their controls while the box was on show, so browsing a box writes
// nothing, and a wallpaper value the list cannot name stays as it is.
#pragma once

#include "base/error_sink.h"
#include "monster/random.h"
#include "ui/dialog.h"
#include "ui/shell.h"
#include "ui/template.h"

namespace tanager {

class SaveImage;

// What the editor needs from the window that opens it.
struct BoxEditorHost {
  ui::Shell& shell;
  ui::Dialog* owner;        // the main window; its trainer fields feed the monster editor's copy buttons
  SaveImage& image;         // without a loaded save the editor opens empty and does nothing
  RandomGenerator& random;  // the application's one generator, for the monster editor
  ErrorSink& errors;        // the error box
};

const ui::DialogTemplate& box_editor_template();

void run_box_editor(const BoxEditorHost& host);

}  // namespace tanager

// What the event editor and the mystery gift editor it opens need from the window that opens them: the
// shell and the owner of their dialogs, the main window whose trainer IDs the PID generator takes, the
// application's one random generator and the error box.
#pragma once

#include "base/error_sink.h"
#include "monster/random.h"
#include "ui/dialog.h"
#include "ui/shell.h"

namespace tanager {

struct EventEditorHost {
  ui::Shell& shell;
  ui::Dialog* owner;
  const ui::Dialog* main_window;  // null: the trainer IDs count as 0
  RandomGenerator& random;
  ErrorSink& errors;
};

}  // namespace tanager

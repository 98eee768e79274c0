// The two ways a person leaves a dialog without confirming it, for tests that check both.
#pragma once

#include "ui/dialog.h"

namespace tanager::testkit {

enum class Dismissal { cancel_button, close_box };
inline constexpr Dismissal BOTH_DISMISSALS[] = {Dismissal::cancel_button, Dismissal::close_box};

inline void dismiss(ui::Dialog& dialog, Dismissal how) {
  if (how == Dismissal::close_box) {
    dialog.user_close();
  } else {
    dialog.user_click(ui::ID_CANCEL);
  }
}

}  // namespace tanager::testkit

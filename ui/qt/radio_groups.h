// The radio buttons of one group as the platform's dialogs have them at the keyboard: the group is one
// stop of the Tab order, at its checked radio (or its first radio that takes input while none is
// checked), and the arrow keys move among the radios of the group that take input, round, clicking the
// one they reach.
#pragma once

#include "ui/dialog.h"
#include "ui/qt/dialog_layout.h"

class QObject;

namespace tanager::ui {

// Makes the radios of the group of `radio` take Tab focus or not, after the state of one of them changed.
void update_radio_tab_stop(const Dialog& dialog, const DialogViews& views, int radio);
void update_all_radio_tab_stops(const Dialog& dialog, const DialogViews& views);

// An arrow key pressed on a radio's widget; false when `widget` is no radio or the key no arrow.
bool move_in_radio_group(Dialog& dialog, const DialogViews& views, const QObject* widget, int key);

}  // namespace tanager::ui

// Template 1: the main window, with the file commands, the trainer form, the bag rows, the party places
// and one button per editor.
#pragma once

#include "ui/template.h"

namespace tanager {

const ui::DialogTemplate& main_window_template();

}  // namespace tanager

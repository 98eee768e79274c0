// The load setting dialog (template 20): which half of a 512 KB image later loads use.
#pragma once

#include "save/save_image.h"
#include "ui/shell.h"

namespace tanager {

const ui::DialogTemplate& load_setting_template();

// Shows the dialog over its owner; OK stores the chosen half preference in the image. The blocks of the
// image already loaded are not chosen again.
void run_load_setting_dialog(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);

}  // namespace tanager

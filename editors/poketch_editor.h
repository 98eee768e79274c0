// The Pokétch editor "手表功能编辑" (template 4): whether the watch can be used, the application on show
// and the 25 applications owned. It reads the image when it opens and writes into it on "确定".
#pragma once

#include "ui/dialog.h"
#include "ui/shell.h"
#include "ui/template.h"

namespace tanager {

class SaveImage;

inline constexpr int POKETCH_EDITOR_TEMPLATE = 4;

namespace poketch_ids {
inline constexpr int USABLE = 3131;
inline constexpr int CURRENT_LABEL = 103;
inline constexpr int CURRENT = 1102;
inline constexpr int OWNED_GROUP = 130;
inline constexpr int FIRST_APP = 3105;  // application k has the check box 3105 + k
}  // namespace poketch_ids

const ui::DialogTemplate& poketch_editor_template();

void run_poketch_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);

}  // namespace tanager

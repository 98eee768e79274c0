// The records editor "记录类型编辑" (template 11): the time of the first Hall of Fame entry, the
// underground statistics, the battle facility streaks and the battle points. It reads the image when it
// opens and writes into it directly on "确定"; it keeps no copy.
#pragma once

#include "ui/dialog.h"
#include "ui/shell.h"
#include "ui/template.h"

namespace tanager {

class SaveImage;

inline constexpr int RECORDS_EDITOR_TEMPLATE = 11;

const ui::DialogTemplate& records_editor_template();

void run_records_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);

}  // namespace tanager

// The accessory editor "装饰品编辑" (template 14) and the seal editor "贴纸编辑" (template 18): one editor
// that shows a labelled number edit per row of a field table and writes each number into its bits of a
// copy of the general block, which its "确定" copies back.
#pragma once

#include "ui/dialog.h"
#include "ui/shell.h"
#include "ui/template.h"

namespace tanager {

class SaveImage;

inline constexpr int ACCESSORY_EDITOR_TEMPLATE = 14;
inline constexpr int SEAL_EDITOR_TEMPLATE = 18;

const ui::DialogTemplate& accessory_editor_template();
const ui::DialogTemplate& seal_editor_template();

void run_accessory_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);
void run_seal_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);

}  // namespace tanager

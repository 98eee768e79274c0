// The poffin case editor "面包盒子编辑" (template 16): the 98 poffins of the case in a list, each with
// its kind and six values. It works on a copy of the general block, which its "确定" copies back.
#pragma once

#include "ui/dialog.h"
#include "ui/shell.h"
#include "ui/template.h"

namespace tanager {

class SaveImage;

inline constexpr int POFFIN_CASE_EDITOR_TEMPLATE = 16;

namespace poffin_ids {
inline constexpr int FRAME = 101;  // hidden; marks where the list goes
inline constexpr int LIST = 7001;
inline constexpr int CHANGE = 102;
inline constexpr int INSERT = 103;
inline constexpr int REMOVE = 104;
inline constexpr int KIND = 106;
// Spicy, dry, sweet, bitter, sour, smoothness, as the list's columns 1-6.
inline constexpr int VALUES[] = {109, 110, 112, 114, 116, 118};
}  // namespace poffin_ids

const ui::DialogTemplate& poffin_case_editor_template();

void run_poffin_case_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image);

}  // namespace tanager

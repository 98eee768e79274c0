// The item-list editor (template 2): one generic dialog over any bag pocket or underground list. The
// list view is the only working copy; "确定" writes it straight into the image.
#pragma once

#include "editors/item_pocket.h"
#include "ui/dialog.h"
#include "ui/shell.h"
#include "ui/template.h"

namespace tanager {

class SaveImage;

inline constexpr int ITEM_LIST_EDITOR_TEMPLATE = 2;

namespace item_list_ids {
inline constexpr int FRAME = 101;  // hidden; marks where the list goes
inline constexpr int LIST = 7001;
inline constexpr int CHANGE = 4104;
inline constexpr int INSERT = 4105;
inline constexpr int REMOVE = 4106;
inline constexpr int NAME_LABEL = 107;
inline constexpr int NAME_CHOICE = 1102;
inline constexpr int COUNT_LABEL = 108;
inline constexpr int COUNT = 5103;
}  // namespace item_list_ids

const ui::DialogTemplate& item_list_editor_template();

// Result 0 however the editor closes.
int run_item_list_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image, const ItemPocket& pocket);

}  // namespace tanager

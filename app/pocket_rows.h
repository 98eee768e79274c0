// The rows of the bag group of the main window: one per bag pocket, each with its caption, an all radio
// and a keep radio (one radio group), a count edit and an "编辑" button that opens the pocket's editor.
#pragma once

#include <array>

namespace tanager {

struct ItemPocket;

struct PocketRow {
  int caption_id;
  const char* caption;  // UTF-8
  int all_radio;        // "全部": the pocket is filled at commit
  int keep_radio;       // the pocket is left as it is
  int count_edit;
  int unit_label;       // "个"
  int edit_button;
  unsigned reset_count;
  const ItemPocket& (*pocket)();
};

inline constexpr int POCKET_ROW_COUNT = 8;
// "选择全部" and "编辑全部" act on the rows before the key items.
inline constexpr int POCKET_ROWS_SELECTED_TOGETHER = 7;

const std::array<PocketRow, POCKET_ROW_COUNT>& pocket_rows();

}  // namespace tanager

// A small dialog with every kind of control, for the Qt shell's tests.
#pragma once

#include "ui/dialog.h"

namespace tanager::ui::qt_test {

enum SmokeId {
  NAME_LABEL = 101,
  NAME_EDIT = 102,
  COUNT_LABEL = 103,
  COUNT_EDIT = 104,
  COUNT_ARROWS = 105,
  READ_ONLY_EDIT = 107,
  NOTE_EDIT = 109,
  TEXT_GROUP = 100,
  THREE_STATE = 110,
  PLAIN_CHECK = 111,
  FIRST_RADIO = 112,
  SECOND_RADIO = 113,
  KIND_LABEL = 114,
  KIND_COMBO = 115,
  TYPED_COMBO = 117,
  ENTRY_LIST = 118,
  ROW_VIEW = 119,
  PROGRESS_BAR = 120,
  HIDDEN_FRAME = 121,
  DISABLED_BUTTON = 122,
  SHARES_GROUP = 123,
  SHARES_RADIO = 124,
  SHARES_EDIT = 125,
  SHARES_UNIT = 126,
  UNLIMITED_RADIO = 127,
};

const DialogTemplate& smoke_template();

// Entries, rows, ranges and texts as a dialog's initialisation would set them: kinds 火 水 草 (first
// selected), typed entries 一 二, list 甲盒 乙盒 丙盒, rows 伤药 3 / 好伤药 1 / 全满药 9 under 名称 75% and
// 数 25% (both centred), arrows 0..999 at 5, progress 30 of 100, name limit 10, radio 甲 checked.
void fill_smoke(Dialog& dialog);

}  // namespace tanager::ui::qt_test

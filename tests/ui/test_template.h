// One template with a control of every kind, and a fixture that makes a live dialog of it.
#pragma once

#include <gtest/gtest.h>

#include "tests/testkit/scripted_shell.h"
#include "tests/ui/recording_handler.h"
#include "ui/template.h"

namespace tanager::ui::test {

// Dialog finds a control by the first matching id, so two controls of the template must not share
// a number.
enum : int {
  EDIT = 101,
  DIGITS = 102,
  READ_ONLY = 103,
  LIMITED = 104,
  CHECK = 110,
  THREE_STATE = 111,
  GROUP_BOX = 119,
  RADIO_A = 120,
  RADIO_B = 121,
  RADIO_C = 122,
  RADIO_D = 123,
  RADIO_E = 124,
  COMBO = 130,
  EDIT_COMBO = 131,
  SORTED_LIST = 132,
  VIEW = 140,
  BUDDY = 150,
  SPIN = 151,
  BAR = 152,
  BUTTON = 160,
  DISABLED_BUTTON = 161,
  HIDDEN_BUTTON = 162,
  LABEL = 170,
};

// Built on the first call and kept until the program ends, so every fixture shares one template.
// RADIO_A and RADIO_D each start a group, so choosing 戊 clears 丁 but leaves 甲, 乙 and 丙 alone. SPIN
// names BUDDY, so moving it writes BUDDY's text although a person cannot type there.
inline const DialogTemplate& controls_template() {
  static const DialogTemplate dialog_template{
      900, "控件",
      column({
          grid(2, {edit(EDIT), edit(DIGITS, STYLE_DIGITS), edit(READ_ONLY, STYLE_READ_ONLY), edit(LIMITED)}),
          row({check_box(CHECK, "勾选"), check_box(THREE_STATE, "三态", STYLE_THREE_STATE)}),
          group(GROUP_BOX, "单选",
                row({radio(RADIO_A, "甲", STYLE_GROUP_START), radio(RADIO_B, "乙"), radio(RADIO_C, "丙")})),
          row({radio(RADIO_D, "丁", STYLE_GROUP_START), radio(RADIO_E, "戊")}),
          row({combo_box(COMBO), combo_box(EDIT_COMBO, STYLE_EDITABLE), list_box(SORTED_LIST, STYLE_SORTED)}),
          list_view(VIEW),
          row({edit(BUDDY, STYLE_READ_ONLY), up_down(SPIN, BUDDY), progress(BAR)}),
          row({button(BUTTON, "按钮", STYLE_DEFAULT), button(DISABLED_BUTTON, "禁用", STYLE_DISABLED),
               button(HIDDEN_BUTTON, "隐藏", STYLE_HIDDEN), stretch(), label(LABEL, "标签")}),
      })};
  return dialog_template;
}

// A live dialog of the template, outside any modal run, with its events recorded.
class DialogTest : public ::testing::Test {
 protected:
  testkit::ScriptedShell shell;
  RecordingHandler handler;
  // Declared last because it is built with the shell and the handler: members are constructed in
  // this order and destroyed in reverse, so both exist for the dialog's whole life. The null owner
  // makes it a dialog without a parent.
  Dialog dialog{controls_template(), nullptr, shell, handler};
};

}  // namespace tanager::ui::test

/*
 * Drives a choice list bound to a real dialog's combo box, checking that program changes reach the
 * control without notifying the handler and that entries map to ball numbers, which differ from
 * their positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/gbk.h"
#include "editors/dialog_choice_list.h"
#include "monster/name_choice.h"
#include "tests/testkit/scripted_shell.h"
#include "ui/template.h"

namespace tanager {
namespace {

constexpr int CHOICE = 1102;

class CountingHandler : public ui::DialogHandler {
 public:
  // Counts commands from whatever control and of whatever kind, so a stray notification can't go
  // unnoticed.
  void on_command(ui::Dialog&, int, ui::Notification) override { ++commands; }
  int commands = 0;
};

const ui::DialogTemplate& choice_template() {
  static const ui::DialogTemplate dialog_template{990, "选择", ui::column({ui::combo_box(CHOICE)})};
  return dialog_template;
}

TEST(DialogChoiceList, FillsShowsAndReadsTheDialogsControlSilently) {
  testkit::ScriptedShell shell;
  CountingHandler handler;
  ui::Dialog dialog(choice_template(), nullptr, shell, handler);
  DialogChoiceList list(dialog, CHOICE);

  fill_choice(list, ball_names(), 1);
  EXPECT_EQ(dialog.entry_count(CHOICE), 16);
  EXPECT_EQ(dialog.entry_text(CHOICE, 15), gbk("狩猎球"));
  EXPECT_EQ(dialog.selected_entry(CHOICE), 0);

  // Number 5 sits out of numeric order in the last entry, so it selects 15 rather than 4.
  show_choice_number(list, ball_names(), 5);
  EXPECT_EQ(dialog.selected_entry(CHOICE), 15);
  EXPECT_EQ(handler.commands, 0);

  ASSERT_TRUE(dialog.user_pick(CHOICE, 4));
  EXPECT_EQ(handler.commands, 1);
  EXPECT_EQ(choice_number(list, ball_names()), 6);  // the fifth ball, after 4, is 6

  // With nothing selected, the number read back falls to 1 instead of keeping the 6 picked before.
  dialog.select_entry(CHOICE, -1);
  EXPECT_EQ(list.selected(), -1);
  EXPECT_EQ(choice_number(list, ball_names()), 1);

  list.clear();
  EXPECT_EQ(dialog.entry_count(CHOICE), 0);
}

}  // namespace
}  // namespace tanager

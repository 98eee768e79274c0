// Which operations notify the handler, and in which order: the rules the dialogs' busy flags rely on.
#include <gtest/gtest.h>

#include "tests/ui/test_template.h"

namespace tanager::ui::test {
namespace {

using Events = std::vector<std::string>;

// Each way of setting the text of an edit notifies: as text, as a number, and by typing. The new
// text is not compared with the old one, so a handler that sets an edit while it handles a change
// is notified again.
TEST_F(DialogTest, EditNotifiesWhenCodeOrPersonSetsItsText) {
  dialog.set_text(EDIT, "a");
  dialog.set_uint(EDIT, 7);
  dialog.set_text(EDIT, "a");  // the same text again still notifies
  EXPECT_TRUE(dialog.user_type(EDIT, "b"));
  EXPECT_EQ(handler.events, (Events{"command 101 Changed", "command 101 Changed", "command 101 Changed",
                                    "command 101 Changed"}));
  EXPECT_EQ(dialog.text(EDIT), "b");
}

// An editable combo has a text field as well, but unlike an edit it keeps silent when code fills
// it. Typing into it does notify, as EditChange.
TEST_F(DialogTest, TextOfOtherControlsIsSetSilently) {
  dialog.set_text(LABEL, "x");
  dialog.set_text(BUTTON, "y");
  dialog.set_text(EDIT_COMBO, "z");
  EXPECT_TRUE(handler.events.empty());
  EXPECT_EQ(dialog.text(EDIT_COMBO), "z");
}

TEST_F(DialogTest, CheckSetByCodeIsSilentButPressAndClickToggleAndNotify) {
  dialog.set_check(CHECK, CHECK_CHECKED);
  EXPECT_TRUE(handler.events.empty());

  // The handler sees the state after the toggle, as an auto check box shows it.
  std::vector<int> seen;
  handler.react = [&seen](Dialog& d, int id, Notification) { seen.push_back(d.check(id)); };
  // press() is a click made by code: it toggles and notifies as a person's click does.
  dialog.press(CHECK);
  EXPECT_TRUE(dialog.user_click(CHECK));
  // The box was checked by code first, so the press shows it unchecked and the click checked
  // again. A handler called before the toggle would have seen the two values the other way round.
  EXPECT_EQ(seen, (std::vector<int>{CHECK_UNCHECKED, CHECK_CHECKED}));
  EXPECT_EQ(handler.events, (Events{"command 110 Clicked", "command 110 Clicked"}));
}

// Starting unchecked, three presses go once round the cycle, and the fourth shows that it begins
// again with checked.
TEST_F(DialogTest, ThreeStateBoxCyclesThroughIndeterminate) {
  std::vector<int> states;
  for (int i = 0; i < 4; ++i) {
    dialog.press(THREE_STATE);
    states.push_back(dialog.check(THREE_STATE));
  }
  EXPECT_EQ(states, (std::vector<int>{CHECK_CHECKED, CHECK_INDETERMINATE, CHECK_UNCHECKED, CHECK_CHECKED}));
}

// Code can put a two-state box into a state its own clicks do not lead to. The next press has to
// bring it back into the two-state cycle, and it does so by checking the box, not by clearing it.
TEST_F(DialogTest, TwoStateBoxSetIndeterminateByCodeBecomesCheckedOnClick) {
  dialog.set_check(CHECK, CHECK_INDETERMINATE);
  dialog.press(CHECK);
  EXPECT_EQ(dialog.check(CHECK), CHECK_CHECKED);
}

TEST_F(DialogTest, RadioClickChecksItselfAndClearsOnlyItsGroup) {
  dialog.set_check(RADIO_A, CHECK_CHECKED);
  dialog.set_check(RADIO_C, CHECK_CHECKED);  // code may leave a group in any state
  dialog.set_check(RADIO_D, CHECK_CHECKED);
  // A and C are both checked at this point, so the click has to clear every other radio of the
  // group; clearing just the first checked one it finds would leave C on.
  EXPECT_TRUE(dialog.user_click(RADIO_B));
  // Three radios change but one event comes: those that lose their check are not reported to the
  // handler.
  EXPECT_EQ(handler.events, (Events{"command 121 Clicked"}));
  EXPECT_FALSE(dialog.checked(RADIO_A));
  EXPECT_TRUE(dialog.checked(RADIO_B));
  EXPECT_FALSE(dialog.checked(RADIO_C));
  EXPECT_TRUE(dialog.checked(RADIO_D));  // the next group starts at D

  // Clicking the checked radio again still notifies.
  EXPECT_TRUE(dialog.user_click(RADIO_B));
  EXPECT_EQ(handler.events.size(), 2u);
}

// E and D share a group, so selecting D clears E just as a click would, but the handler is not
// told.
TEST_F(DialogTest, SelectRadioIsSilent) {
  dialog.select_radio(RADIO_E);
  dialog.select_radio(RADIO_D);
  EXPECT_TRUE(dialog.checked(RADIO_D));
  EXPECT_FALSE(dialog.checked(RADIO_E));
  EXPECT_TRUE(handler.events.empty());
}

TEST(RadioGroup, RadiosBeforeTheFirstGroupStartFormOneGroup) {
  // The group start sits on a label, which shows that any control can carry it, not just a radio.
  // Radios 1 and 2 stand before the first start and 4 behind it.
  const DialogTemplate dialog_template{1, "", column({radio(1, "a"), radio(2, "b"), label(3, "", STYLE_GROUP_START),
                                                      radio(4, "c")})};
  testkit::ScriptedShell shell;
  DialogHandler handler;
  Dialog dialog(dialog_template, nullptr, shell, handler);
  dialog.set_check(1, CHECK_CHECKED);
  dialog.set_check(4, CHECK_CHECKED);
  // Pressing 2 clears 1, which shares its group although no start precedes them. 4 keeps its check
  // because the label at 3 separates it.
  dialog.press(2);
  EXPECT_EQ(dialog.check(1), CHECK_UNCHECKED);
  EXPECT_EQ(dialog.check(2), CHECK_CHECKED);
  EXPECT_EQ(dialog.check(4), CHECK_CHECKED);
}

// The group of a radio, as the views ask for it: radios only, bounded by the controls that start a group.
TEST_F(DialogTest, ARadiosGroupIsTheRadiosBetweenTwoGroupStarts) {
  EXPECT_EQ(dialog.radio_group(RADIO_B), (std::vector<int>{RADIO_A, RADIO_B, RADIO_C}));
  // E is the last of its group, and the list still begins with D: any member gives the whole group
  // in template order.
  EXPECT_EQ(dialog.radio_group(RADIO_E), (std::vector<int>{RADIO_D, RADIO_E}));
  // A control that is no radio is a mistake of the caller and throws, instead of giving an empty
  // list.
  EXPECT_THROW(dialog.radio_group(CHECK), std::invalid_argument);
}

// A shortcut is the click it stands for, marks and all, or the window's close request.
TEST(Shortcuts, AShortcutClicksItsButtonOrAsksTheWindowToClose) {
  const DialogTemplate dialog_template{
      1, "", row({button(10, "a"), button(11, "b", STYLE_DISABLED)}), {{"Ctrl+O", 10}, {"F5", 11}, {"Ctrl+Q", CLOSE_WINDOW}}};
  testkit::ScriptedShell shell;
  RecordingHandler handler;
  Dialog dialog(dialog_template, nullptr, shell, handler);
  EXPECT_TRUE(dialog.user_shortcut("Ctrl+O"));
  // The mark shows that a shortcut counts as an action of the person, not of code.
  EXPECT_TRUE(dialog.touched(10));
  EXPECT_FALSE(dialog.user_shortcut("F5"));  // its button is disabled
  // A shortcut the template does not list is refused in the same way as one whose button is
  // disabled.
  EXPECT_FALSE(dialog.user_shortcut("Ctrl+S"));
  EXPECT_EQ(handler.events, Events{"command 10 Clicked"});
  handler.events.clear();
  // This template has no control 2 at all; the close request still reaches the handler as a click
  // of that id.
  EXPECT_TRUE(dialog.user_shortcut("Ctrl+Q"));
  EXPECT_EQ(handler.events, Events{"command 2 Clicked"});  // the default close request presses Cancel
}

TEST_F(DialogTest, PickNotifiesWithTheNewSelectionInPlaceButCodeSelectionIsSilent) {
  for (const char* name : {"a", "b", "c"}) dialog.add_entry(COMBO, name);
  dialog.select_entry(COMBO, 0);
  EXPECT_TRUE(handler.events.empty());

  std::string seen;
  // The handler reads the combo itself, so "c" in seen proves that the selection had changed
  // before the notification went out.
  handler.react = [&seen](Dialog& d, int id, Notification) { seen = d.selected_text(id); };
  EXPECT_TRUE(dialog.user_pick(COMBO, 2));
  EXPECT_EQ(handler.events, (Events{"command 130 SelChange"}));
  EXPECT_EQ(seen, "c");
  EXPECT_EQ(dialog.text(COMBO), "c");

  // Three entries have the indexes 0 to 2. A pick outside them is refused and the selection stays,
  // whereas select_entry() takes an index beyond the entries as a wish to select nothing.
  EXPECT_FALSE(dialog.user_pick(COMBO, 3));
  EXPECT_FALSE(dialog.user_pick(COMBO, -1));
  EXPECT_EQ(dialog.selected_entry(COMBO), 2);
}

TEST_F(DialogTest, EditableComboTypingNotifiesEditChangeAndPickFillsItsText) {
  dialog.add_entry(EDIT_COMBO, "one");
  dialog.add_entry(EDIT_COMBO, "two");
  // The typed text need not match an entry of the list.
  EXPECT_TRUE(dialog.user_type(EDIT_COMBO, "free"));
  EXPECT_EQ(dialog.text(EDIT_COMBO), "free");
  EXPECT_TRUE(dialog.user_pick(EDIT_COMBO, 1));
  EXPECT_EQ(dialog.text(EDIT_COMBO), "two");
  // Selection by code fills the text field too but sends nothing, which is why the events below
  // end with the SelChange of the pick.
  dialog.select_entry(EDIT_COMBO, 0);
  EXPECT_EQ(dialog.text(EDIT_COMBO), "one");
  EXPECT_EQ(handler.events, (Events{"command 131 EditChange", "command 131 SelChange"}));
  EXPECT_FALSE(dialog.user_type(COMBO, "x"));  // a drop-down list has no edit field
}

// Three rows, r0 to r2, with none selected. Filling the view sends no events, so the tests can
// compare the whole record without clearing it first.
class ListViewTest : public DialogTest {
 protected:
  void SetUp() override {
    dialog.add_column(VIEW, {"名字", 60, false});
    dialog.add_column(VIEW, {"数", 40, true});
    for (int row = 0; row < 3; ++row) dialog.insert_row(VIEW, row, "r" + std::to_string(row));
  }
};

TEST_F(ListViewTest, SelectionChangesNotifyByCodeAndByUserOldRowFirst) {
  dialog.select_row(VIEW, 0);
  // Unlike a combo, a list view tells of selections made by code too. Row 0 is reported off before
  // row 2 is reported on, so a handler can finish with the old row before it turns to the new one.
  dialog.select_row(VIEW, 2);
  dialog.select_row(VIEW, 2);  // no change, nothing to tell
  EXPECT_TRUE(dialog.user_select_row(VIEW, 1));
  // Here -1 takes the selection away and is accepted, while row 3 below, beyond the last row, is
  // refused.
  EXPECT_TRUE(dialog.user_select_row(VIEW, -1));
  EXPECT_EQ(handler.events, (Events{"row 140 0 on", "row 140 0 off", "row 140 2 on", "row 140 2 off",
                                    "row 140 1 on", "row 140 1 off"}));
  EXPECT_EQ(dialog.selected_row(VIEW), -1);
  EXPECT_FALSE(dialog.user_select_row(VIEW, 3));
}

TEST_F(ListViewTest, HandlerThatDeletesRowsOnDeselectionStopsTheSelection) {
  struct Clearing : RecordingHandler {
    void on_list_view(Dialog& d, int id, int row, bool selected) override {
      RecordingHandler::on_list_view(d, id, row, selected);
      if (!selected) d.clear_rows(id);
    }
  } clearing;
  // The fixture's dialog already has its handler, so this one is built separately, and its rows
  // are inserted here because SetUp fills only the other.
  Dialog view_dialog(controls_template(), nullptr, shell, clearing);
  for (int row = 0; row < 3; ++row) view_dialog.insert_row(VIEW, row, "r");
  view_dialog.select_row(VIEW, 0);
  // Row 0 is told off first, and the handler empties the view inside that call. Row 2 no longer
  // exists when control returns, so the selection must be given up: no "on" follows and the
  // selected row is -1.
  view_dialog.select_row(VIEW, 2);
  EXPECT_EQ(clearing.events, (Events{"row 140 0 on", "row 140 0 off"}));
  EXPECT_EQ(view_dialog.selected_row(VIEW), -1);
}

TEST_F(ListViewTest, RowsKeepTheirCellsAndSelectionFollowsInsertAndDelete) {
  dialog.set_cell(VIEW, 1, 1, "42");
  dialog.select_row(VIEW, 1);
  // The new row goes in before the selected one, so the selection moves from 1 to 2, and the cell
  // "42" moves with its row.
  dialog.insert_row(VIEW, 0, "new");
  EXPECT_EQ(dialog.selected_row(VIEW), 2);
  EXPECT_EQ(dialog.cell(VIEW, 2, 1), "42");
  // Four rows are present, so an index beyond them appends at 4.
  EXPECT_EQ(dialog.insert_row(VIEW, 99, "last"), 4);
  // Row 2 is the selected one; deleting it leaves nothing selected instead of choosing a
  // neighbour.
  dialog.delete_row(VIEW, 2);
  EXPECT_EQ(dialog.selected_row(VIEW), -1);
  EXPECT_EQ(dialog.row_count(VIEW), 4);
  EXPECT_EQ(dialog.cell(VIEW, 3, 0), "last");
  // The view has two columns. Reading a cell beyond them gives empty text, not an exception.
  EXPECT_EQ(dialog.cell(VIEW, 3, 5), "");
  handler.events.clear();
  dialog.clear_rows(VIEW);
  EXPECT_TRUE(handler.events.empty());  // rows that go are not deselected one by one
}

// The range is set before the position because a position is clamped to the range. Setting a
// position also writes the buddy, an edit that notifies, so tests that compare events clear the
// record before the step they check.
class UpDownTest : public DialogTest {
 protected:
  void SetUp() override {
    dialog.set_range(SPIN, 1, 18);
    dialog.set_position(SPIN, 1);
  }
};

TEST_F(UpDownTest, PositionSetByCodeIsSilentButTheBuddyFollows) {
  handler.events.clear();
  // 30 is clamped to the upper end, 18, and the buddy shows the clamped value. No updown event
  // comes, as no person moved the control.
  dialog.set_position(SPIN, 30);
  EXPECT_EQ(dialog.position(SPIN), 18);
  EXPECT_EQ(dialog.text(BUDDY), "18");
  EXPECT_EQ(handler.events, (Events{"command 150 Changed"}));  // the buddy is an edit
}

TEST_F(UpDownTest, UserMoveReportsOldPositionThenBuddyThenNewPosition) {
  handler.events.clear();
  EXPECT_TRUE(dialog.user_move_updown(SPIN, 1));
  // The first phase carries the old position 1 and the second the new position 2. The buddy is
  // written between them, so its Changed arrives while the move is still under way.
  EXPECT_EQ(handler.events, (Events{"updown 151 about 1", "command 150 Changed", "updown 151 moved 2"}));
  EXPECT_EQ(dialog.text(BUDDY), "2");
}

// Dialogs read the position itself while they are told (the box editor stores the box on show).
TEST(UpDown, PositionReadDuringEachPhaseIsTheOneReported) {
  struct Reading : DialogHandler {
    std::vector<int> read;
    void on_updown(Dialog& d, int id, UpDownPhase, int) override { read.push_back(d.position(id)); }
  } reading;
  testkit::ScriptedShell shell;
  Dialog dialog(controls_template(), nullptr, shell, reading);
  dialog.set_range(SPIN, 1, 18);
  dialog.set_position(SPIN, 5);
  // From 5 down by one: position() must still give 5 in the first phase and 4 in the second. The
  // stored position therefore has to change between the two calls, neither before nor after both.
  dialog.user_move_updown(SPIN, -1);
  EXPECT_EQ(reading.read, (std::vector<int>{5, 4}));
}

TEST_F(UpDownTest, MoveStoppedAtTheEndOfTheRangeStillReportsBothPhases) {
  dialog.set_position(SPIN, 18);
  handler.events.clear();
  // The position stays at 18, yet the move counts as done and both phases carry 18. The buddy is
  // not written again, so no Changed stands between them.
  EXPECT_TRUE(dialog.user_move_updown(SPIN, 1));
  EXPECT_EQ(handler.events, (Events{"updown 151 about 18", "updown 151 moved 18"}));
  // A step far past the lower end is cut off at 1 instead of being refused.
  EXPECT_TRUE(dialog.user_move_updown(SPIN, -100));
  EXPECT_EQ(dialog.position(SPIN), 1);
}

// A refused move does not even announce itself with the first phase.
TEST_F(UpDownTest, DisabledUpDownRefusesTheMove) {
  dialog.enable(SPIN, false);
  handler.events.clear();
  EXPECT_FALSE(dialog.user_move_updown(SPIN, 1));
  EXPECT_TRUE(handler.events.empty());
  EXPECT_EQ(dialog.position(SPIN), 1);
}

// What the person changed is marked, what code changed is not, and the handler already sees the mark
// when it hears of the change; a refused action marks nothing.
TEST_F(DialogTest, OnlyWhatThePersonChangesIsTouched) {
  bool marked_when_notified = false;
  handler.react = [&](Dialog& d, int id, Notification) { marked_when_notified = d.touched(id); };
  dialog.set_text(EDIT, "code");
  dialog.set_check(CHECK, CHECK_CHECKED);
  // press() notifies like a click but is made by code, so it must leave no mark.
  dialog.press(THREE_STATE);
  dialog.add_entry(COMBO, "a");
  dialog.select_entry(COMBO, 0);
  dialog.set_position(SPIN, 3);
  dialog.select_radio(RADIO_B);
  for (const int id : {EDIT, CHECK, THREE_STATE, COMBO, SPIN, RADIO_B, VIEW}) EXPECT_FALSE(dialog.touched(id)) << id;

  EXPECT_TRUE(dialog.user_type(EDIT, "typed"));
  // This has to be checked right after the typing, because every later command overwrites the
  // flag.
  EXPECT_TRUE(marked_when_notified);
  EXPECT_TRUE(dialog.user_click(CHECK));
  EXPECT_TRUE(dialog.user_pick(COMBO, 0));
  EXPECT_TRUE(dialog.user_move_updown(SPIN, 1));
  EXPECT_TRUE(dialog.user_click(RADIO_C));
  EXPECT_FALSE(dialog.user_type(READ_ONLY, "x"));
  EXPECT_FALSE(dialog.user_click(DISABLED_BUTTON));
  for (const int id : {EDIT, CHECK, COMBO, SPIN, RADIO_C}) EXPECT_TRUE(dialog.touched(id)) << id;
  // RADIO_B lost its check through the click on RADIO_C, but the person did not act on it, so it
  // carries no mark.
  for (const int id : {RADIO_B, READ_ONLY, DISABLED_BUTTON, THREE_STATE}) EXPECT_FALSE(dialog.touched(id)) << id;

  EXPECT_TRUE(dialog.touched_any_but({EDIT, CHECK, COMBO, SPIN}));  // RADIO_C
  // The buddy is not in this list, so false also shows that the text the spin's move wrote into it
  // does not count as touched.
  EXPECT_FALSE(dialog.touched_any_but({EDIT, CHECK, COMBO, SPIN, RADIO_C}));
  dialog.clear_touched(EDIT);
  EXPECT_FALSE(dialog.touched(EDIT));
  EXPECT_TRUE(dialog.touched(CHECK));
  dialog.clear_all_touched();
  for (const int id : {CHECK, COMBO, SPIN, RADIO_C}) EXPECT_FALSE(dialog.touched(id)) << id;
}

TEST_F(DialogTest, ProgressClampsToItsRange) {
  dialog.set_range(BAR, 0, 50);
  dialog.set_position(BAR, 70);
  EXPECT_EQ(dialog.position(BAR), 50);
  // Narrowing the range pulls the stored position in at once, from 50 to 10, without another
  // set_position().
  dialog.set_range(BAR, 0, 10);
  EXPECT_EQ(dialog.position(BAR), 10);
}

}  // namespace
}  // namespace tanager::ui::test

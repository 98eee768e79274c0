// The life of a dialog: its controls from the template, choice-list entries, ending, closing, dropped
// files, what its observer hears and how mistakes of dialog code show.
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/gbk.h"
#include "tests/ui/test_template.h"

namespace tanager::ui::test {
namespace {

using Events = std::vector<std::string>;

// The ids are read back as one flat list, so the order in which the template lists its controls is
// itself under test: the group box comes before the radios it frames, and the buddy directly
// before its spin. Moving a control fails here even if its id stays the same.
TEST(DialogTemplate, ControlsComeInTemplateOrderWithGroupBoxesBeforeTheirContent) {
  std::vector<int> ids;
  for (const ControlSpec* spec : template_controls(controls_template())) ids.push_back(spec->id);
  EXPECT_EQ(ids, (std::vector<int>{EDIT, DIGITS, READ_ONLY, LIMITED, CHECK, THREE_STATE, GROUP_BOX, RADIO_A, RADIO_B,
                                   RADIO_C, RADIO_D, RADIO_E, COMBO, EDIT_COMBO, SORTED_LIST, VIEW, BUDDY, SPIN, BAR,
                                   BUTTON, DISABLED_BUTTON, HIDDEN_BUTTON, LABEL}));
}

// The spec keeps a caption as the template wrote it, while title() and text() hand it out in GBK;
// that is why the same caption is compared once through gbk() and once as a plain literal.
TEST_F(DialogTest, StartsFromTheTemplateWithCaptionsInGbk) {
  EXPECT_EQ(dialog.title(), gbk("控件"));
  EXPECT_EQ(dialog.text(BUTTON), gbk("按钮"));
  EXPECT_EQ(dialog.state(BUTTON).spec.caption, "按钮");
  EXPECT_FALSE(dialog.enabled(DISABLED_BUTTON));
  EXPECT_FALSE(dialog.visible(HIDDEN_BUTTON));
  EXPECT_TRUE(dialog.enabled(BUTTON) && dialog.visible(BUTTON));
  EXPECT_EQ(dialog.state(SPIN).spec.buddy, BUDDY);
  // -1 stands for no selection. The empty event list after it shows that building a dialog tells
  // the handler nothing.
  EXPECT_EQ(dialog.selected_entry(COMBO), -1);
  EXPECT_TRUE(handler.events.empty());
}

// Sorted lists compare bytes as unsigned: a GBK text sorts after every ASCII one.
TEST_F(DialogTest, SortedListInsertsInByteOrderAndKeepsTheSelectedEntry) {
  // The lead byte 0xB0 is negative where char is signed, so a signed comparison would put this
  // entry before "B" instead of last.
  const std::string ah = "\xB0\xA1";
  EXPECT_EQ(dialog.add_entry(SORTED_LIST, "b"), 0);
  dialog.select_entry(SORTED_LIST, 0);
  EXPECT_EQ(dialog.add_entry(SORTED_LIST, ah), 1);
  EXPECT_EQ(dialog.add_entry(SORTED_LIST, "a"), 0);
  // "B" is 0x42 and "a" is 0x61: capitals sort before small letters, with no folding of case.
  EXPECT_EQ(dialog.add_entry(SORTED_LIST, "B"), 0);
  EXPECT_EQ(dialog.add_entry(SORTED_LIST, "c"), 3);
  EXPECT_EQ(dialog.selected_text(SORTED_LIST), "b");
  // "b" was selected at index 0. "a" and "B" went in before it and moved it to 1 and then 2; the
  // GBK entry and "c" went in behind it and left the index alone.
  EXPECT_EQ(dialog.selected_entry(SORTED_LIST), 2);
  std::vector<std::string> entries;
  for (int i = 0; i < dialog.entry_count(SORTED_LIST); ++i) entries.push_back(dialog.entry_text(SORTED_LIST, i));
  EXPECT_EQ(entries, (std::vector<std::string>{"B", "a", "b", "c", ah}));
}

// An unsorted list takes an entry where it is asked to, or at the end for an index outside its entries;
// a sorted one keeps its order whatever the index. The selection stays on its entry.
TEST_F(DialogTest, EntriesAreInsertedAtTheirIndexOrAppended) {
  dialog.add_entry(COMBO, "b");
  dialog.select_entry(COMBO, 0);
  EXPECT_EQ(dialog.insert_entry(COMBO, 0, "a"), 0);
  // With "a" and "b" in the list, index 2 equals the count and appends "d". The same index in the
  // next call is a real place and puts "c" before "d".
  EXPECT_EQ(dialog.insert_entry(COMBO, 2, "d"), 2);
  EXPECT_EQ(dialog.insert_entry(COMBO, 2, "c"), 2);
  // Four entries are present, so -1 appends at 4, and 9 then appends at 5. The returned index is
  // where the entry went, not the one asked for.
  EXPECT_EQ(dialog.insert_entry(COMBO, -1, "e"), 4);
  EXPECT_EQ(dialog.insert_entry(COMBO, 9, "f"), 5);
  std::vector<std::string> entries;
  for (int i = 0; i < dialog.entry_count(COMBO); ++i) entries.push_back(dialog.entry_text(COMBO, i));
  EXPECT_EQ(entries, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  EXPECT_EQ(dialog.selected_text(COMBO), "b");
  dialog.add_entry(SORTED_LIST, "b");
  // "c" sorts behind "b", so the 0 asked for is ignored and 1 comes back.
  EXPECT_EQ(dialog.insert_entry(SORTED_LIST, 0, "c"), 1);
}

TEST_F(DialogTest, EntriesAreFoundByExactTextAndDeletingMovesTheSelection) {
  for (const char* name : {"10", "1", "100"}) dialog.add_entry(COMBO, name);
  // "10" stands before "1" and begins with it, so a search by prefix would answer 0 here.
  EXPECT_EQ(dialog.find_exact(COMBO, "1"), 1);
  EXPECT_EQ(dialog.find_exact(COMBO, "10 "), -1);
  dialog.select_entry(COMBO, 2);
  // "100" moves from index 2 to 1 when "10" goes. A selection left at 2 would point beyond the two
  // remaining entries.
  dialog.delete_entry(COMBO, 0);
  EXPECT_EQ(dialog.selected_text(COMBO), "100");
  // This time the selected entry itself goes. The selection does not pass to the neighbour that is
  // left; it becomes -1 and the text empty.
  dialog.delete_entry(COMBO, 1);
  EXPECT_EQ(dialog.selected_entry(COMBO), -1);
  EXPECT_EQ(dialog.text(COMBO), "");
  dialog.select_entry(COMBO, 5);  // beyond the entries: nothing selected
  EXPECT_EQ(dialog.selected_entry(COMBO), -1);
  dialog.add_entry(EDIT_COMBO, "x");
  dialog.select_entry(EDIT_COMBO, 0);
  // Selecting "x" had filled the edit field, and clearing the entries has to empty that text as
  // well.
  dialog.clear_entries(EDIT_COMBO);
  EXPECT_EQ(dialog.entry_count(EDIT_COMBO), 0);
  EXPECT_EQ(dialog.text(EDIT_COMBO), "");
}

TEST_F(DialogTest, HandlerThatEndsTheDialogStopsFurtherUserOperations) {
  handler.react = [](Dialog& d, int id, Notification) {
    if (id == BUTTON) d.end(ID_OK);
  };
  // The click that ends the dialog still counts as carried out and returns true; ended() and
  // result() hold as soon as it returns.
  EXPECT_TRUE(dialog.user_click(BUTTON));
  EXPECT_TRUE(dialog.ended());
  EXPECT_EQ(dialog.result(), ID_OK);
  // User operations on an ended dialog are refused with false, not with an exception. user_close()
  // returns nothing to check, so the single recorded event is what proves that it stayed silent
  // too.
  EXPECT_FALSE(dialog.user_click(BUTTON));
  EXPECT_FALSE(dialog.user_type(EDIT, "x"));
  EXPECT_FALSE(dialog.user_move_updown(SPIN, 1));
  dialog.user_close();
  EXPECT_EQ(handler.events, (Events{"command 160 Clicked"}));
}

// Both requests arrive as a click of control 2, so a dialog can treat them like its Cancel button.
// Neither ends the dialog by itself: this handler does not call end(), and the second request is
// still heard.
TEST_F(DialogTest, CloseRequestAndEscapePressCancelByDefault) {
  dialog.user_close();
  dialog.user_escape();
  EXPECT_EQ(handler.events, (Events{"command 2 Clicked", "command 2 Clicked"}));
}

// A window that is no dialog to cancel hears Escape apart from its close box.
TEST_F(DialogTest, EscapeReachesAHandlerOfItsOwn) {
  struct NoCancel : RecordingHandler {
    void on_escape(Dialog&) override { events.push_back("escape"); }
  } no_cancel;
  Dialog window(controls_template(), nullptr, shell, no_cancel);
  window.user_escape();
  // Only on_escape is overridden, so the close box keeps its default way and arrives as the click
  // of control 2.
  window.user_close();
  EXPECT_EQ(no_cancel.events, (Events{"escape", "command 2 Clicked"}));
  window.end(0);
  window.user_escape();
  EXPECT_EQ(no_cancel.events.size(), 2u) << "an ended dialog hears nothing";
}

// The path of a title is kept as the system's path, for the front end to show every character of it.
TEST_F(DialogTest, TitleKeepsItsPathApart) {
  // GBK has no codes for Hangul or emoji, so this path could not be carried inside the GBK title
  // without loss.
  const std::filesystem::path korean = "/saves/세이브 😀.sav";
  dialog.set_title(gbk("标题 - "), korean);
  EXPECT_EQ(dialog.title(), gbk("标题 - "));
  EXPECT_EQ(dialog.title_path(), korean);
  // A title set without a path has to drop the earlier path, or the window would go on showing the
  // old file.
  dialog.set_title(gbk("标题"));
  EXPECT_TRUE(dialog.title_path().empty());
}

TEST_F(DialogTest, DroppedFilesReachOnlyADialogThatAcceptsThem) {
  // Refused files are discarded, not kept for later: accepting them afterwards brings no event for
  // this drop.
  dialog.user_drop_files({"a.sav"});
  dialog.accept_files(true);
  dialog.user_drop_files({"a.sav", "b.sav"});
  EXPECT_EQ(handler.events, (Events{"dropped 2"}));
}

// The colour is chosen after the dialog was built, so it must be asked of the handler when
// label_colour() is called. For an id the handler does not colour, its nullopt is passed on.
TEST_F(DialogTest, LabelColourComesFromTheHandler) {
  handler.colour_label = LABEL;
  EXPECT_EQ(dialog.label_colour(LABEL), (Colour{0xFF, 0, 0}));
  EXPECT_EQ(dialog.label_colour(BUTTON), std::nullopt);
}

TEST_F(DialogTest, ObserverHearsEveryChange) {
  RecordingObserver observer;
  dialog.set_observer(&observer);
  dialog.set_check(RADIO_A, CHECK_CHECKED);
  // Pressing C first clears A, which was checked above, and then checks C: hence a second "control
  // 120" before "control 122".
  dialog.press(RADIO_C);
  dialog.set_title("t");
  // The spin (151) is reported before its buddy (150), whose text follows the position.
  dialog.set_position(SPIN, 3);
  dialog.enable(EDIT, false);
  dialog.focus(COMBO);
  dialog.end(ID_CANCEL);
  EXPECT_EQ(observer.events, (Events{"control 120", "control 120", "control 122", "title", "control 151",
                                     "control 150", "control 101", "focus 130", "ended"}));
  EXPECT_EQ(dialog.focused(), COMBO);
}

// An unknown id gives out_of_range, and a known control of the wrong kind gives invalid_argument.
// has_control() is the way to ask without an exception. The handler must hear nothing of a call
// that throws.
TEST_F(DialogTest, MistakesOfDialogCodeThrow) {
  EXPECT_THROW(dialog.set_text(999, "x"), std::out_of_range);
  EXPECT_THROW((void)dialog.text(999), std::out_of_range);
  EXPECT_THROW(dialog.user_click(999), std::out_of_range);
  EXPECT_THROW(dialog.add_entry(EDIT, "x"), std::invalid_argument);
  EXPECT_THROW(dialog.select_row(COMBO, 0), std::invalid_argument);
  EXPECT_THROW(dialog.set_position(EDIT, 1), std::invalid_argument);
  EXPECT_THROW(dialog.select_radio(CHECK), std::invalid_argument);
  EXPECT_FALSE(dialog.has_control(999));
  EXPECT_TRUE(handler.events.empty());
}

TEST(FileName, DefaultExtensionIsAddedOnlyToANameWithoutOne) {
  struct Case {
    std::string typed, extension, result;
  };
  // A file name is the platform's, whatever its characters: Korean and an emoji are names like any other.
  for (const Case& c : {Case{"test", "sav", "test.sav"}, Case{"/tmp/a.b/test", "sav", "/tmp/a.b/test.sav"},
                        Case{"test.dat", "sav", "test.dat"}, Case{"test", "", "test"},
                        Case{"/tmp/세이브😀", "sav", "/tmp/세이브😀.sav"}, Case{"/tmp/x.y/세이브.dat", "sav", "/tmp/x.y/세이브.dat"}}) {
    EXPECT_EQ(with_default_extension(std::filesystem::path(c.typed), c.extension), std::filesystem::path(c.result))
        << c.typed;
  }
}

}  // namespace
}  // namespace tanager::ui::test

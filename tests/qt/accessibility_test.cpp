// What assistive technology does to the widgets, through the interface the desktop's accessibility
// service uses: setting an edit's text, pressing a radio button, toggling a check box, choosing an entry
// or a row. Each reaches the model as the person's typing or click does, with the same notifications
// and touched marks, and a save writes it; radio buttons report themselves as radio buttons.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "app/application.h"
#include "app/main_window_ids.h"
#include "base/gbk.h"
#include "base/le.h"
#include "editors/item_list_editor.h"
#include "monster/game_text.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"
#include "tests/qt/qt_harness.h"
#include "tests/qt/smoke_template.h"
#include "tests/testkit/testkit.h"

namespace tanager::ui::qt_test {
namespace {

using Events = std::vector<std::string>;

// Qt keeps the interface in its own cache, so callers do not delete it. A missing interface is
// reported here, but null is still returned.
QAccessibleInterface* accessible(QWidget* widget) {
  QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(interface, nullptr);
  return interface;
}

// Does what a screen reader does: looks for the named action among those the widget offers, then
// performs it. A failed assertion leaves this helper only, and the calling test goes on.
void act(QWidget* widget, const QString& action) {
  QAccessibleActionInterface* actions = accessible(widget)->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(action)) << action.toStdString();
  actions->doAction(action);
}

TEST(Accessibility, ChangesThroughTheAccessibleInterfaceReachTheModelAsThePersonsDo) {
  QtShell shell;
  RecordingHandler handler;
  handler.init = fill_smoke;
  run_window(shell, smoke_template(), handler, [&handler](DialogWindow& window) {
    Dialog& dialog = window.model();

    // Setting the text replaces all of it, and the insertion at offset 2 goes after "ab", giving
    // "abc". Each is a change of its own, hence two notifications for control 102.
    accessible(control<QLineEdit>(window, NAME_EDIT))->setText(QAccessible::Value, "ab");
    accessible(control<QLineEdit>(window, NAME_EDIT))->editableTextInterface()->insertText(2, "c");
    EXPECT_EQ(dialog.text(NAME_EDIT), "abc");
    // The widget breaks lines with a bare line feed, the model with carriage return and line feed.
    accessible(control<QPlainTextEdit>(window, NOTE_EDIT))->setText(QAccessible::Value, "x\ny");
    EXPECT_EQ(dialog.text(NOTE_EDIT), "x\r\ny");
    // Taking the events also empties the record, so each later check lists only what came after
    // this one. The parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(handler.take(), (Events{"command 102 Changed", "command 102 Changed", "command 109 Changed"}));

    // Pressing the second radio button also clears the first, yet only the pressed one sends
    // Clicked.
    act(control<QRadioButton>(window, SECOND_RADIO), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(dialog.checked(SECOND_RADIO));
    EXPECT_FALSE(dialog.checked(FIRST_RADIO));
    act(control<QCheckBox>(window, PLAIN_CHECK), QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(dialog.checked(PLAIN_CHECK));
    auto* three = control<QCheckBox>(window, THREE_STATE);
    // Two toggles in a row, each with its own Clicked, end on the mixed state. The model and the
    // accessible state have to agree on it.
    act(three, QAccessibleActionInterface::toggleAction());
    act(three, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(dialog.check(THREE_STATE), CHECK_INDETERMINATE);  // the model's order of states
    EXPECT_TRUE(accessible(three)->state().checkStateMixed);
    EXPECT_EQ(handler.take(),
              (Events{"command 113 Clicked", "command 111 Clicked", "command 110 Clicked", "command 110 Clicked"}));

    // A combo box's entries are the rows of its list, a list box's and a list view's their own.
    QAccessibleInterface* kinds = accessible(control<QComboBox>(window, KIND_COMBO))->child(0);
    ASSERT_NE(kinds, nullptr);
    ASSERT_NE(kinds->tableInterface(), nullptr);
    // Selecting a row in the combo box's list has to move the combo box's current entry too, not
    // just the highlight in the list, so both the model and the widget are asked.
    kinds->tableInterface()->selectRow(2);
    EXPECT_EQ(dialog.selected_entry(KIND_COMBO), 2);
    EXPECT_EQ(control<QComboBox>(window, KIND_COMBO)->currentIndex(), 2);
    accessible(control<QListWidget>(window, ENTRY_LIST))->tableInterface()->selectRow(1);
    EXPECT_EQ(dialog.selected_entry(ENTRY_LIST), 1);
    // The row view reports a row event with row and state, where the combo box and list box send a
    // SelChange command.
    accessible(control<QTableWidget>(window, ROW_VIEW))->tableInterface()->selectRow(2);
    EXPECT_EQ(dialog.selected_row(ROW_VIEW), 2);
    EXPECT_EQ(handler.take(), (Events{"command 115 SelChange", "command 118 SelChange", "row 119 2 on"}));

    // Touched marks show that a change came from the person. Every control operated above carries
    // one.
    for (const int id : {NAME_EDIT, NOTE_EDIT, SECOND_RADIO, PLAIN_CHECK, THREE_STATE, KIND_COMBO, ENTRY_LIST, ROW_VIEW}) {
      EXPECT_TRUE(dialog.touched(id)) << id;
    }
    // Its check was cleared as a consequence of pressing the other button, which does not count as
    // touching it.
    EXPECT_FALSE(dialog.touched(FIRST_RADIO));
    dialog.end(ID_CANCEL);
  });
}

// Looks at what a screen reader announces: role, name and state. The expected states rely on
// fill_smoke leaving the first radio button checked and the second unchecked.
TEST(Accessibility, RadioButtonsAreRadioButtonsAndCheckBoxesCheckBoxes) {
  QtShell shell;
  RecordingHandler handler;
  handler.init = fill_smoke;
  run_window(shell, smoke_template(), handler, [](DialogWindow& window) {
    QAccessibleInterface* first = accessible(control<QRadioButton>(window, FIRST_RADIO));
    EXPECT_EQ(first->role(), QAccessible::RadioButton);
    EXPECT_EQ(first->text(QAccessible::Name), QString::fromUtf8("甲"));
    EXPECT_TRUE(first->state().checkable);
    EXPECT_TRUE(first->state().checked);
    EXPECT_FALSE(accessible(control<QRadioButton>(window, SECOND_RADIO))->state().checked);
    EXPECT_EQ(accessible(control<QCheckBox>(window, PLAIN_CHECK))->role(), QAccessible::CheckBox);
    window.model().end(ID_CANCEL);
  });
}

// The item-list editor's labels are captioned by code when it opens: the choice and the count are named
// after them and reported as labelled by them.
TEST(Accessibility, ControlsAreNamedAfterTheCaptionCodeGivesTheirLabel) {
  QtShell shell;
  RecordingHandler handler;
  // The captions are set as the dialog opens, so the names have to come from the labels' current
  // text and not from the template.
  handler.init = [](Dialog& dialog) {
    dialog.set_text(item_list_ids::NAME_LABEL, gbk("道具"));
    dialog.set_text(item_list_ids::COUNT_LABEL, gbk("个数"));
  };
  run_window(shell, item_list_editor_template(), handler, [](DialogWindow& window) {
    auto* choice = control<QComboBox>(window, item_list_ids::NAME_CHOICE);
    auto* count = control<QLineEdit>(window, item_list_ids::COUNT);
    EXPECT_EQ(accessible(choice)->text(QAccessible::Name), QString::fromUtf8("道具"));
    EXPECT_EQ(accessible(count)->text(QAccessible::Name), QString::fromUtf8("个数"));
    // The buddy link is what makes Qt report the edit as labelled by this label.
    EXPECT_EQ(control<QLabel>(window, item_list_ids::COUNT_LABEL)->buddy(), count);
    // Changing the caption while the window is open has to rename the choice at once. The property
    // is read directly here, since the name is stored on the combo box.
    window.model().set_text(item_list_ids::NAME_LABEL, gbk("树果"));
    EXPECT_EQ(choice->accessibleName(), QString::fromUtf8("树果"));
    window.model().end(0);
  });
}

// The person's screen reader sets the trainer's name and presses 女 on the real save; the save holds both.
TEST(Accessibility, WhatTheAccessibleInterfaceSetIsWhatASaveWrites) {
  // The CRC-16 has to be set up before the application loads and writes a save.
  crc16_init();
  testkit::TempDir dir;
  const std::filesystem::path copy = dir / "platinum.sav";
  // The test saves over its file, so it works on a copy in a temporary directory and leaves the
  // fixture as it was.
  std::filesystem::copy_file(testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav"), copy);
  QtShell shell;
  Application editor(shell, 1);
  // Registered before run, which shows the main window and returns only after it is closed; the
  // steps inside happen while it is open.
  on_next_modal([&](QWidget& shown) {
    auto* window = dynamic_cast<DialogWindow*>(&shown);
    ASSERT_NE(window, nullptr);
    window->model().user_drop_files({copy});
    // The save starts with gender 0, so the 1 read back at the end can only come from the radio
    // button pressed below.
    ASSERT_EQ(read_u8(editor.image().general(), TRAINER_GENDER), 0);
    accessible(control<QLineEdit>(*window, main_ids::TRAINER_NAME))->setText(QAccessible::Value, "Ash");
    act(control<QRadioButton>(*window, main_ids::FEMALE), QAccessibleActionInterface::pressAction());
    // The edits go through the accessible interface, but saving is an ordinary mouse click, so
    // both kinds of input have to meet in the same model.
    QTest::mouseClick(control<QPushButton>(*window, main_ids::SAVE), Qt::LeftButton);
    window->close();
  });
  EXPECT_EQ(editor.run(), 0);

  // Reads the file into a new image, so the checks see what was written to disk and not what the
  // editor still holds in memory.
  SaveImage saved;
  image_load(saved, copy);
  ASSERT_TRUE(saved.present);
  // The stored name is in the game's own text encoding and has to be converted before it is
  // compared.
  EXPECT_EQ(game_text_to_gbk(saved.general().subspan(TRAINER_NAME, TRAINER_NAME_SIZE)), "Ash");
  EXPECT_EQ(read_u8(saved.general(), TRAINER_GENDER), 1);
}

// The six party places' 编辑, 导出 and 导入 are told apart by their place's label, which follows the save.
TEST(Accessibility, ThePartyButtonsAreNamedWithTheirPlace) {
  crc16_init();
  QtShell shell;
  Application editor(shell, 1);
  on_next_modal([&](QWidget& shown) {
    auto* window = dynamic_cast<DialogWindow*>(&shown);
    ASSERT_NE(window, nullptr);
    // The fixture is opened in place, without a copy, because this test never presses the save
    // button.
    window->model().user_drop_files({testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav")});
    for (int place = 0; place < main_ids::PARTY_PLACES; ++place) {
      // Read after the save is loaded, so the expected names are built from the label as it stands
      // now. The place number counts from 1: place 0 has a label starting with "1:".
      const QString label = control<QLabel>(*window, main_ids::PARTY_LABELS[place])->text();
      SCOPED_TRACE(label.toStdString());
      EXPECT_TRUE(label.startsWith(QString::number(place + 1) + QLatin1Char(':')));
      // The edit button is asked through the accessible interface, the other two through the
      // widget's property. Each name is the button's action, a blank and the whole label.
      EXPECT_EQ(accessible(control<QPushButton>(*window, main_ids::PARTY_EDIT[place]))->text(QAccessible::Name),
                QString::fromUtf8("编辑 ") + label);
      EXPECT_EQ(control<QPushButton>(*window, main_ids::PARTY_EXPORT[place])->accessibleName(),
                QString::fromUtf8("导出 ") + label);
      EXPECT_EQ(control<QPushButton>(*window, main_ids::PARTY_IMPORT[place])->accessibleName(),
                QString::fromUtf8("导入 ") + label);
    }
    // Compares two places with each other, without going through the labels, since telling the
    // buttons apart is the purpose of the names.
    EXPECT_NE(control<QPushButton>(*window, main_ids::PARTY_EXPORT[0])->accessibleName(),
              control<QPushButton>(*window, main_ids::PARTY_EXPORT[1])->accessibleName());
    window->close();
  });
  EXPECT_EQ(editor.run(), 0);
}

}  // namespace
}  // namespace tanager::ui::qt_test

// The Qt shell's widgets: what a person does reaches the model with the model's notifications, typing
// obeys the model's limits, and changes made by code show without notifying twice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include "base/gbk.h"
#include "tests/qt/qt_harness.h"
#include "tests/qt/smoke_template.h"

namespace tanager::ui::qt_test {
namespace {

using Events = std::vector<std::string>;

// Text as an input method hands it over, the way Chinese characters are typed.
void commit_text(QWidget* widget, const QString& text) {
  // The event carries a commit string and no preedit text, and sendEvent delivers it before
  // returning, so a caller can check the model straight afterwards.
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

// An item view takes its mouse events in the viewport, and visualRect() gives viewport
// coordinates, so the click goes there rather than to the view. The row has to be scrolled into
// sight, or its centre lies outside the viewport.
void click_row(QAbstractItemView* view, const QModelIndex& index) {
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Each test gets a fresh shell and handler. The constructor sets the handler's init before run()
// opens the window, so a script starts from the entries, rows and positions of fill_smoke. A
// script acts on widgets or on the model, then reads the log with take(), which also empties it.
class SmokeDialog : public testing::Test {
 protected:
  SmokeDialog() { handler_.init = fill_smoke; }

  // Returns the dialog's result. Each script ends the dialog itself, by a click on OK or by end().
  int run(const std::function<void(DialogWindow&)>& script) {
    return run_window(shell_, smoke_template(), handler_, script);
  }

  QtShell shell_;
  RecordingHandler handler_;
};

// Every take() covers just the steps since the one before it, so a notification too many fails at
// the step that sent it. The start values matter: the expected results follow from fill_smoke
// having selected kind 0 and the first radio, and set the arrows to 5.
TEST_F(SmokeDialog, WhatThePersonDoesReachesTheModelWithItsNotifications) {
  const int result = run([this](DialogWindow& window) {
    Dialog& dialog = window.model();

    // One Changed for each character typed, not one for the whole string.
    QTest::keyClicks(control<QLineEdit>(window, NAME_EDIT), "ab");
    EXPECT_EQ(dialog.text(NAME_EDIT), "ab");
    EXPECT_EQ(handler_.take(), (Events{"command 102 Changed", "command 102 Changed"}));

    auto* plain = control<QCheckBox>(window, PLAIN_CHECK);
    QTest::mouseClick(plain, Qt::LeftButton);
    EXPECT_TRUE(dialog.checked(PLAIN_CHECK));
    EXPECT_TRUE(plain->isChecked());
    EXPECT_EQ(handler_.take(), Events{"command 111 Clicked"});

    // The model's three-state order (unchecked, checked, indeterminate) wins over Qt's own.
    auto* three = control<QCheckBox>(window, THREE_STATE);
    // Qt's own order goes from unchecked to partially checked, so finding Checked after the first
    // click shows that the model chose the state and the widget followed it.
    QTest::mouseClick(three, Qt::LeftButton);
    EXPECT_EQ(three->checkState(), Qt::Checked);
    QTest::mouseClick(three, Qt::LeftButton);
    EXPECT_EQ(dialog.check(THREE_STATE), CHECK_INDETERMINATE);
    EXPECT_EQ(three->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(handler_.take(), (Events{"command 110 Clicked", "command 110 Clicked"}));

    auto* first = control<QRadioButton>(window, FIRST_RADIO);
    auto* second = control<QRadioButton>(window, SECOND_RADIO);
    // The first radio was checked by fill_smoke, so this click must also clear it. Both clicks are
    // notified, even the second, which changes nothing.
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(dialog.checked(SECOND_RADIO));
    EXPECT_FALSE(dialog.checked(FIRST_RADIO));
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    QTest::mouseClick(second, Qt::LeftButton);  // a checked radio stays checked
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(handler_.take(), (Events{"command 113 Clicked", "command 113 Clicked"}));

    auto* kinds = control<QComboBox>(window, KIND_COMBO);
    // From entry 0 (火) the key moves to entry 1 (水).
    QTest::keyClick(kinds, Qt::Key_Down);
    EXPECT_EQ(dialog.selected_entry(KIND_COMBO), 1);
    EXPECT_EQ(dialog.text(KIND_COMBO), gbk("水"));
    EXPECT_EQ(handler_.take(), Events{"command 115 SelChange"});

    // An editable combo box takes its typing in the inner line edit, and this arrives as
    // EditChange, where a choice from the list gives SelChange.
    QTest::keyClicks(control<QComboBox>(window, TYPED_COMBO)->lineEdit(), "3");
    EXPECT_EQ(dialog.text(TYPED_COMBO), "3");
    EXPECT_EQ(handler_.take(), Events{"command 117 EditChange"});

    auto* list = control<QListWidget>(window, ENTRY_LIST);
    click_row(list, list->model()->index(2, 0));
    EXPECT_EQ(dialog.selected_entry(ENTRY_LIST), 2);
    EXPECT_EQ(handler_.take(), Events{"command 118 SelChange"});

    auto* rows = control<QTableWidget>(window, ROW_VIEW);
    // A click in column 1 selects the row just as one in column 0 does. No row was selected
    // before, so the first click logs a single "on"; the second logs "off" for row 1 before "on"
    // for row 2.
    click_row(rows, rows->model()->index(1, 1));
    EXPECT_EQ(dialog.selected_row(ROW_VIEW), 1);
    click_row(rows, rows->model()->index(2, 0));
    EXPECT_EQ(dialog.selected_row(ROW_VIEW), 2);
    EXPECT_EQ(handler_.take(), (Events{"row 119 1 on", "row 119 1 off", "row 119 2 on"}));

    // The two arrows are separate buttons under one control id, told apart by the name suffix. A
    // step from 5 to 6 logs AboutToMove with the old position 5, then the Changed of the edit tied
    // to the arrows, then Moved with the new position 6.
    QTest::mouseClick(control<QToolButton>(window, COUNT_ARROWS, "-up"), Qt::LeftButton);
    EXPECT_EQ(dialog.position(COUNT_ARROWS), 6);
    EXPECT_EQ(control<QLineEdit>(window, COUNT_EDIT)->text(), "6");
    QTest::mouseClick(control<QToolButton>(window, COUNT_ARROWS, "-down"), Qt::LeftButton);
    EXPECT_EQ(dialog.position(COUNT_ARROWS), 5);
    EXPECT_EQ(handler_.take(), (Events{"updown 105 AboutToMove 5", "command 104 Changed", "updown 105 Moved 6",
                                       "updown 105 AboutToMove 6", "command 104 Changed", "updown 105 Moved 5"}));

    QTest::mouseClick(control<QPushButton>(window, DISABLED_BUTTON), Qt::LeftButton);
    EXPECT_EQ(handler_.take(), Events{});

    QTest::mouseClick(control<QPushButton>(window, ID_OK), Qt::LeftButton);
  });
  // No handler code ends the dialog here: the click on OK is logged once and becomes the result.
  EXPECT_EQ(result, ID_OK);
  EXPECT_EQ(handler_.take(), Events{"command 1 Clicked"});
}

// Chinese characters count two bytes each against a limit, Latin letters one. Each part checks the
// model and the widget, since a refusal must leave both with the same text.
TEST_F(SmokeDialog, TypingObeysTheLimitInGbkBytesDigitsAndReadOnly) {
  run([this](DialogWindow& window) {
    Dialog& dialog = window.model();
    dialog.set_limit(NAME_EDIT, 4);
    // Empties the log, so that the counts below start with the typing.
    handler_.take();

    auto* name = control<QLineEdit>(window, NAME_EDIT);
    // With a limit of 4, 中 makes 2 bytes and 文 makes 4; 字 would make 6 and the letter "a" 5, so
    // both are refused.
    for (const char* character : {"中", "文", "字"}) commit_text(name, QString::fromUtf8(character));
    QTest::keyClicks(name, "a");
    EXPECT_EQ(dialog.text(NAME_EDIT), gbk("中文"));
    EXPECT_EQ(name->text(), QString::fromUtf8("中文"));
    EXPECT_EQ(handler_.take(), (Events{"command 102 Changed", "command 102 Changed"}));  // refused typing is silent

    // A name that code made longer than the limit loses characters, but takes nothing more until it fits.
    dialog.set_text(NAME_EDIT, gbk("中文字句"));
    // The text now has 8 bytes. Backspace brings it to 6, still over the limit of 4, and is
    // allowed because it adds nothing; the "b" typed next is refused.
    name->end(false);
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(dialog.text(NAME_EDIT), gbk("中文字"));
    name->setCursorPosition(1);
    QTest::keyClicks(name, "b");
    EXPECT_EQ(dialog.text(NAME_EDIT), gbk("中文字"));
    // Typing over the selected 文字 frees its 4 bytes first: 中b has 3 bytes, 中bc has 4, and "d"
    // would make 5.
    name->setSelection(1, 2);
    QTest::keyClicks(name, "bcd");
    EXPECT_EQ(dialog.text(NAME_EDIT), gbk("中bc"));
    EXPECT_EQ(name->text(), QString::fromUtf8("中bc"));
    // One each for set_text, Backspace, "b" and "c"; the two refused letters add nothing.
    EXPECT_EQ(handler_.take(), (Events{"command 102 Changed", "command 102 Changed", "command 102 Changed",
                                       "command 102 Changed"}));

    auto* count = control<QLineEdit>(window, COUNT_EDIT);
    // The edit shows "5" from the arrows' position, so the cursor goes behind it. "1" is taken and
    // "a" dropped, which leaves one Changed.
    count->setCursorPosition(1);
    QTest::keyClicks(count, "1a");
    EXPECT_EQ(dialog.text(COUNT_EDIT), "51");
    EXPECT_EQ(count->text(), "51");
    EXPECT_EQ(handler_.take(), Events{"command 104 Changed"});

    // No take() follows directly, but the next one lists control 109 alone, so a notification from
    // the read-only edit would fail there.
    auto* read_only = control<QLineEdit>(window, READ_ONLY_EDIT);
    QTest::keyClicks(read_only, "x");
    EXPECT_EQ(dialog.text(READ_ONLY_EDIT), gbk("不能改"));
    EXPECT_EQ(read_only->text(), QString::fromUtf8("不能改"));

    // Several lines keep the platform's line ends in the model.
    auto* note = control<QPlainTextEdit>(window, NOTE_EDIT);
    QTest::keyClicks(note, "a");
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, "b");
    EXPECT_EQ(dialog.text(NOTE_EDIT), "a\r\nb");
    // The widget holds a line end as a single \n and the model as \r\n, so the text is converted
    // in both directions. This set_text accounts for the fourth Changed below.
    dialog.set_text(NOTE_EDIT, "x\r\ny");
    EXPECT_EQ(note->toPlainText(), "x\ny");
    EXPECT_EQ(handler_.take(),
              (Events{"command 109 Changed", "command 109 Changed", "command 109 Changed", "command 109 Changed"}));

    // A line end takes two bytes of the limit, as the model keeps it: a full field takes nothing more.
    dialog.set_limit(NOTE_EDIT, 4);
    // The widget's own text has three characters, which would leave room for "z" under a limit of
    // 4. The model's x\r\ny has four bytes and is full.
    note->moveCursor(QTextCursor::Start);
    QTest::keyClicks(note, "z");
    EXPECT_EQ(dialog.text(NOTE_EDIT), "x\r\ny");
    EXPECT_EQ(note->toPlainText(), "x\ny");
    EXPECT_EQ(handler_.take(), Events{});

    dialog.end(ID_CANCEL);
  });
}

// Here the model is changed and the widgets are checked. Which changes notify depends on the
// control: an edit's text and a list view's row do, while checks, radios, combo boxes and the list
// box stay silent.
TEST_F(SmokeDialog, ChangesByCodeShowInTheWidgetsAndNotifyOnlyAsTheModelDoes) {
  handler_.coloured_label = NAME_LABEL;
  run([this](DialogWindow& window) {
    Dialog& dialog = window.model();

    dialog.set_text(NAME_EDIT, gbk("小明"));
    EXPECT_EQ(control<QLineEdit>(window, NAME_EDIT)->text(), QString::fromUtf8("小明"));
    EXPECT_EQ(handler_.take(), Events{"command 102 Changed"});  // once, from the model: no echo from the widget

    // The log is not read again until the list box has been cleared, so that one check covers
    // every change from here on, the combo box's set_text included.
    dialog.set_check(PLAIN_CHECK, CHECK_CHECKED);
    dialog.set_check(THREE_STATE, CHECK_INDETERMINATE);
    dialog.select_radio(SECOND_RADIO);
    EXPECT_TRUE(control<QCheckBox>(window, PLAIN_CHECK)->isChecked());
    EXPECT_EQ(control<QCheckBox>(window, THREE_STATE)->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(control<QRadioButton>(window, FIRST_RADIO)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(window, SECOND_RADIO)->isChecked());

    auto* kinds = control<QComboBox>(window, KIND_COMBO);
    // The entries are now 火 水 草 电, with 草 selected at index 2. Deleting entry 0 must keep 草
    // selected, which moves the index to 1.
    dialog.add_entry(KIND_COMBO, gbk("电"));
    dialog.select_entry(KIND_COMBO, 2);
    EXPECT_EQ(kinds->count(), 4);
    EXPECT_EQ(kinds->currentText(), QString::fromUtf8("草"));
    dialog.delete_entry(KIND_COMBO, 0);
    EXPECT_EQ(kinds->itemText(0), QString::fromUtf8("水"));
    EXPECT_EQ(kinds->currentIndex(), 1);
    // 五 is not among the entries 一 and 二: an editable combo box shows text that matches none of
    // them.
    dialog.set_text(TYPED_COMBO, gbk("五"));
    EXPECT_EQ(control<QComboBox>(window, TYPED_COMBO)->currentText(), QString::fromUtf8("五"));

    auto* list = control<QListWidget>(window, ENTRY_LIST);
    dialog.select_entry(ENTRY_LIST, 1);
    EXPECT_EQ(list->currentRow(), 1);
    dialog.clear_entries(ENTRY_LIST);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(handler_.take(), Events{});  // selecting by code is silent

    auto* rows = control<QTableWidget>(window, ROW_VIEW);
    dialog.insert_row(ROW_VIEW, 0, gbk("新药"));
    dialog.set_cell(ROW_VIEW, 0, 1, "7");
    dialog.select_row(ROW_VIEW, 0);
    // Stops here when the row is missing, because item() returns null for a cell that does not
    // exist and the lines below use its result directly.
    ASSERT_EQ(rows->rowCount(), 4);
    EXPECT_EQ(rows->item(0, 0)->text(), QString::fromUtf8("新药"));
    EXPECT_EQ(rows->item(0, 1)->text(), "7");
    EXPECT_EQ(rows->item(1, 0)->text(), QString::fromUtf8("伤药"));
    EXPECT_EQ(rows->item(0, 1)->textAlignment(), Qt::AlignCenter);
    EXPECT_EQ(rows->horizontalHeaderItem(0)->text(), QString::fromUtf8("名称"));
    EXPECT_TRUE(rows->item(0, 0)->isSelected());
    EXPECT_TRUE(rows->item(0, 1)->isSelected());  // the whole row
    // The columns of 75 and 25 percent must fill the viewport exactly; the single column may be
    // one pixel off through rounding.
    EXPECT_EQ(rows->columnWidth(0) + rows->columnWidth(1), rows->viewport()->width());
    EXPECT_NEAR(rows->columnWidth(0), rows->viewport()->width() * 3 / 4, 1);
    EXPECT_EQ(handler_.take(), Events{"row 119 0 on"});  // list views notify also for code

    dialog.enable(NAME_EDIT, false);
    dialog.show(KIND_COMBO, false);
    EXPECT_FALSE(control<QLineEdit>(window, NAME_EDIT)->isEnabled());
    // isHidden() tells the widget's own state, whatever its parents do.
    EXPECT_TRUE(kinds->isHidden());
    EXPECT_FALSE(control<QPushButton>(window, DISABLED_BUTTON)->isEnabled());
    EXPECT_TRUE(control<QLabel>(window, HIDDEN_FRAME)->isHidden());
    // Disabling a QGroupBox in Qt disables its children too, so the shell must grey the caption in
    // another way.
    dialog.enable(TEXT_GROUP, false);  // greys the caption only: the controls inside keep their own state
    EXPECT_TRUE(control<QLineEdit>(window, READ_ONLY_EDIT)->isEnabled());

    dialog.set_text(TEXT_GROUP, gbk("文本"));
    EXPECT_EQ(control<QGroupBox>(window, TEXT_GROUP)->title(), QString::fromUtf8("文本"));
    dialog.set_title(gbk("新标题"));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("新标题"));
    dialog.set_position(PROGRESS_BAR, 70);
    EXPECT_EQ(control<QProgressBar>(window, PROGRESS_BAR)->value(), 70);

    // The colour is asked when the label is drawn again after a change.
    auto* label = control<QLabel>(window, NAME_LABEL);
    handler_.colour = Colour{200, 0, 0};
    dialog.set_text(NAME_LABEL, gbk("姓名"));
    // grab() draws the label at once, so the palette can be checked without waiting for a paint
    // event.
    label->grab();
    EXPECT_EQ(label->text(), QString::fromUtf8("姓名"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    handler_.colour.reset();
    dialog.set_text(NAME_LABEL, gbk("名字"));
    label->grab();
    EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(200, 0, 0));

    dialog.end(ID_CANCEL);
  });
}

// Saves a picture of the dialog for a person to look at, and checks that no captioned control is cut.
TEST_F(SmokeDialog, ShowsEveryCaptionWholeInACjkFont) {
  run([](DialogWindow& window) {
    // The folder is joined to the file name as adjacent literals, so the macro must be a string
    // literal.
    EXPECT_TRUE(window.grab().save(QStringLiteral(TANAGER_SCREENSHOT_DIR "/qt_smoke_dialog.png")));
    for (const ControlSpec* spec : template_controls(smoke_template())) {
      if (spec->caption.empty()) continue;
      auto* widget = control<QWidget>(window, spec->id);
      // HIDDEN_FRAME has a caption but is not shown, so its size says nothing about cut text.
      if (widget->isHidden()) continue;
      EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << widget->objectName().toStdString();
      EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << widget->objectName().toStdString();
    }
    // QFontInfo reports the font really used, not the one asked for, so this fails on a machine
    // without a font whose family name contains "CJK".
    EXPECT_TRUE(QFontInfo(control<QLabel>(window, NAME_LABEL)->font()).family().contains(QStringLiteral("CJK")));
    window.model().end(ID_CANCEL);
  });
}

// A group created disabled greys its own caption only: a check box inside looks as one in an enabled group.
TEST(QtGroupBox, ADisabledGroupGreysOnlyItsCaption) {
  // Both groups have the same captions and layout and differ in STYLE_DISABLED alone, so their
  // pictures can be compared directly.
  static const DialogTemplate groups{
      901, "分组",
      row({group(101, "甲", column({check_box(102, "选项")}), STYLE_DISABLED), group(103, "甲", column({check_box(104, "选项")}))})};
  QtShell shell;
  RecordingHandler handler;
  run_window(shell, groups, handler, [](DialogWindow& window) {
    EXPECT_TRUE(control<QWidget>(window, 102)->isEnabled());
    // The pictures of the groups include the check boxes. As those are equal here, the difference
    // on the next line comes from the group itself.
    EXPECT_EQ(control<QWidget>(window, 102)->grab().toImage(), control<QWidget>(window, 104)->grab().toImage());
    EXPECT_NE(control<QWidget>(window, 101)->grab().toImage(), control<QWidget>(window, 103)->grab().toImage());
    window.model().end(ID_CANCEL);
  });
}

}  // namespace
}  // namespace tanager::ui::qt_test

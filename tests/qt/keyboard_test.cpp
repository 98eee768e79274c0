// Every window at the keyboard alone: Tab goes through every control that takes input in reading order
// (a list view and a radio group are one stop each), arrows move inside a list view and a radio group,
// Return presses the default button and Escape cancels, and the main window's shortcuts run its commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/application.h"
#include "app/main_window_ids.h"
#include "app/templates.h"
#include "base/le.h"
#include "editors/item_list_editor.h"
#include "editors/item_pocket.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"
#include "tests/qt/qt_harness.h"
#include "tests/qt/smoke_template.h"
#include "tests/testkit/testkit.h"

namespace tanager::ui::qt_test {
namespace {

// The control whose widget (or part of it) has the focus; 0 for none.
int focused_control() {
  for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
    const QString name = widget->objectName();
    if (name.startsWith(QLatin1String("id"))) return name.mid(2).section(QLatin1Char('-'), 0, 0).toInt();
  }
  return 0;
}

// The controls Tab reaches from the focused one, until it comes back; a stop that is no control (the tab
// bar of a window with pages) is passed over.
std::vector<int> tab_round(int most = 400) {
  std::vector<int> reached;
  const int start = focused_control();
  for (int press = 0; press < most; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const int reached_control = focused_control();
    if (reached_control != 0) reached.push_back(reached_control);
    if (reached_control == start) break;
  }
  return reached;
}

void activate(QWidget& window) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(Keyboard, TabLeavesTheItemListAndReachesEveryControlOfTheEditorInOrder) {
  QtShell shell;
  SaveImage image;
  on_next_modal([](QWidget& shown) {
    auto& window = dynamic_cast<DialogWindow&>(shown);
    activate(window);
    auto* list = control<QTableWidget>(window, item_list_ids::LIST);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);  // arrows move inside the list
    EXPECT_EQ(window.model().selected_row(item_list_ids::LIST), 1);
    using namespace item_list_ids;
    EXPECT_EQ(tab_round(), (std::vector<int>{CHANGE, INSERT, REMOVE, NAME_CHOICE, COUNT, ID_OK, ID_CANCEL, LIST}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused_control(), ID_CANCEL);
    window.model().end(0);
  });
  run_item_list_editor(shell, nullptr, image, pocket_items());
}

// Return presses the default button wherever the focus is, Escape cancels.
TEST(Keyboard, ReturnPressesTheDefaultButtonAndEscapeCancels) {
  struct KeyCase {
    int focused;
    Qt::Key key;
    int result;
  };
  const KeyCase cases[] = {{item_list_ids::LIST, Qt::Key_Return, ID_OK},
                           {item_list_ids::NAME_CHOICE, Qt::Key_Return, ID_OK},
                           {item_list_ids::COUNT, Qt::Key_Enter, ID_OK},
                           {item_list_ids::CHANGE, Qt::Key_Escape, ID_CANCEL},
                           {item_list_ids::NAME_CHOICE, Qt::Key_Escape, ID_CANCEL}};
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.focused);
    QtShell shell;
    RecordingHandler handler;
    const int result = run_window(shell, item_list_editor_template(), handler, [&c](DialogWindow& window) {
      activate(window);
      window.model().focus(c.focused);
      QTest::keyClick(QApplication::focusWidget(), c.key);
    });
    EXPECT_EQ(result, c.result);
  }
}

TEST(Keyboard, ARadioGroupIsOneTabStopAndArrowsChooseInIt) {
  QtShell shell;
  RecordingHandler handler;
  handler.init = fill_smoke;
  run_window(shell, smoke_template(), handler, [&handler](DialogWindow& window) {
    activate(window);
    Dialog& dialog = window.model();
    dialog.focus(PLAIN_CHECK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused_control(), FIRST_RADIO);  // the checked one
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused_control(), SHARES_RADIO);  // the next group: none checked, so its first
    handler.take();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(focused_control(), UNLIMITED_RADIO);
    EXPECT_TRUE(dialog.checked(UNLIMITED_RADIO));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // round to the first
    EXPECT_EQ(focused_control(), SHARES_RADIO);
    EXPECT_TRUE(dialog.checked(SHARES_RADIO));
    EXPECT_FALSE(dialog.checked(UNLIMITED_RADIO));
    EXPECT_EQ(handler.take(), (std::vector<std::string>{"command 127 Clicked", "command 124 Clicked"}));

    // From the edit between them, Tab passes the unchecked radio of the group.
    dialog.focus(SHARES_EDIT);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused_control(), KIND_COMBO);
    dialog.enable(SECOND_RADIO, false);
    dialog.focus(FIRST_RADIO);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);  // past the disabled one, round to itself
    EXPECT_EQ(focused_control(), FIRST_RADIO);
    EXPECT_TRUE(dialog.checked(FIRST_RADIO));
    dialog.end(ID_CANCEL);
  });
}

bool takes_input(const Dialog& dialog, int id) { return dialog.enabled(id) && dialog.visible(id); }

// A radio group's stop: its checked radio, or its first that takes input while none is checked.
bool is_group_stop(const Dialog& dialog, int radio) {
  const std::vector<int> group = dialog.radio_group(radio);
  const bool any_checked = std::any_of(group.begin(), group.end(), [&](int id) { return dialog.checked(id); });
  if (any_checked) return dialog.checked(radio);
  return radio == *std::find_if(group.begin(), group.end(), [&](int id) { return takes_input(dialog, id); });
}

// Reading order is the template's: every control on show that takes input once, a radio group at its stop.
std::vector<int> stops_in_reading_order(DialogWindow& window) {
  const Dialog& dialog = window.model();
  std::vector<int> stops;
  for (const ControlSpec* spec : template_controls(dialog.dialog_template())) {
    const ControlKind kind = spec->kind;
    if (kind == ControlKind::Label || kind == ControlKind::Group || kind == ControlKind::Progress) continue;
    if (!takes_input(dialog, spec->id) || !control<QWidget>(window, spec->id)->isVisible()) continue;
    if (kind == ControlKind::Radio && !is_group_stop(dialog, spec->id)) continue;
    stops.push_back(spec->id);
  }
  return stops;
}

// The round from the first stop comes back to it through all the others, on every page of a window with
// pages. A window without a control that takes input (the transfer's progress window) has no round.
void expect_tab_round_in_reading_order(DialogWindow& window) {
  const QList<QTabWidget*> pages = window.findChildren<QTabWidget*>();
  const int page_count = pages.isEmpty() ? 1 : pages.front()->count();
  for (int page = 0; page < page_count; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    if (!pages.isEmpty()) pages.front()->setCurrentIndex(page);
    std::vector<int> expected = stops_in_reading_order(window);
    if (expected.empty()) continue;
    window.model().focus(expected.front());
    ASSERT_EQ(focused_control(), expected.front());
    std::rotate(expected.begin(), expected.begin() + 1, expected.end());
    EXPECT_EQ(tab_round(), expected);
  }
}

TEST(Keyboard, TabGoesThroughEveryWindowInReadingOrder) {
  QtShell shell;
  std::vector<const DialogTemplate*> templates = all_templates();
  templates.push_back(&smoke_template());  // a control of every kind
  for (const DialogTemplate* dialog_template : templates) {
    SCOPED_TRACE(dialog_template->number);
    DialogHandler handler;
    run_window(shell, *dialog_template, handler, [](DialogWindow& window) {
      activate(window);
      expect_tab_round_in_reading_order(window);
      window.model().end(0);
    });
  }
}

// With its own handler: after a blank image is shown, the size class and the pocket rows are checked.
TEST(Keyboard, TabGoesThroughTheMainWindowInReadingOrder) {
  crc16_init();
  QtShell shell;
  Application editor(shell, 1);
  on_next_modal([](QWidget& shown) {
    auto& window = dynamic_cast<DialogWindow&>(shown);
    activate(window);
    EXPECT_EQ(focused_control(), main_ids::OPEN);
    expect_tab_round_in_reading_order(window);
    window.close();
  });
  EXPECT_EQ(editor.run(), 0);
}

// The title of the file dialog the keys open; the dialog is cancelled.
QString file_dialog_title_after(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QString title;
  on_next_modal([&title](QWidget& shown) {
    auto* dialog = qobject_cast<QFileDialog*>(&shown);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle().trimmed();
    dialog->reject();
  });
  QTest::keyClick(&window, key, modifiers);
  activate(window);  // the offscreen platform gives the activation back to no window
  return title;
}

TEST(Keyboard, TheMainWindowsShortcutsRunItsCommands) {
  crc16_init();
  testkit::TempDir dir;
  const std::filesystem::path copy = dir / "platinum.sav";
  std::filesystem::copy_file(testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav"), copy);
  const std::vector<uint8_t> original = testkit::read_fixture("saves/platinum/rocs_Pokemon_Platinum.sav");
  QtShell shell;
  Application editor(shell, 1);
  on_next_modal([&](QWidget& shown) {
    auto& window = dynamic_cast<DialogWindow&>(shown);
    activate(window);
    Dialog& model = window.model();
    model.user_drop_files({copy});
    EXPECT_EQ(file_dialog_title_after(window, Qt::Key_O, Qt::ControlModifier), QString::fromUtf8("文件"));
    EXPECT_EQ(file_dialog_title_after(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier),
              QString::fromUtf8("储存存档"));

    auto* trainer_id = control<QLineEdit>(window, main_ids::TRAINER_ID);
    const QString question = QString::fromUtf8("存档已修改，是否保存？");
    QString asked;
    trainer_id->selectAll();
    QTest::keyClicks(trainer_id, "1");
    press_in_next_message_box(QMessageBox::Discard, &asked);
    QTest::keyClick(trainer_id, Qt::Key_F5);  // read again: the change is gone once the person says so
    EXPECT_EQ(asked, question);
    activate(window);
    EXPECT_EQ(model.text(main_ids::TRAINER_ID), "7251");
    EXPECT_EQ(testkit::read_fixture("saves/platinum/rocs_Pokemon_Platinum.sav"), original);

    trainer_id->selectAll();
    QTest::keyClicks(trainer_id, "1234");
    QTest::keyClick(trainer_id, Qt::Key_S, Qt::ControlModifier);
    SaveImage saved;
    image_load(saved, copy);
    EXPECT_EQ(read_u16(saved.general(), TRAINER_ID), 1234);

    // Ctrl+Q closes as the close box does: with unsaved edits it asks first, and 取消 keeps the window.
    trainer_id->selectAll();
    QTest::keyClicks(trainer_id, "4321");
    asked.clear();
    press_in_next_message_box(QMessageBox::Cancel, &asked);
    QTest::keyClick(trainer_id, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(asked, question);
    EXPECT_FALSE(model.ended());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(model.text(main_ids::TRAINER_ID), "4321");
    activate(window);  // the offscreen platform gives the activation back to no window
    press_in_next_message_box(QMessageBox::Discard);
    QTest::keyClick(trainer_id, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(model.ended());
  });
  EXPECT_EQ(editor.run(), 0);
  EXPECT_FALSE(editor.image().present);
}

}  // namespace
}  // namespace tanager::ui::qt_test

// The Qt shell's windows: closing and Escape ask the model, the title shows its path whole, posted messages arrive on the user-interface thread
// while the dialog runs, and dropped files reach the handler only when the model accepts them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <thread>

#include "base/gbk.h"
#include "tests/qt/qt_harness.h"
#include "tests/qt/smoke_template.h"

namespace tanager::ui::qt_test {
namespace {

using Events = std::vector<std::string>;

// The close box and Escape reach the handler apart (the main window ignores Escape), and Escape is a
// close request unless the handler says otherwise.
TEST(QtWindow, ClosingAsksTheHandlerAndTheWindowStaysUntilTheModelEnds) {
  QtShell shell;
  RecordingHandler handler;
  handler.refuse_close = true;
  const int result = run_window(shell, smoke_template(), handler, [&handler](DialogWindow& window) {
    window.close();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.model().ended());
    EXPECT_EQ(handler.take(), (Events{"close", "escape"}));

    handler.refuse_close = false;
    window.close();  // the default handling presses Cancel
  });
  EXPECT_EQ(result, ID_CANCEL);
  EXPECT_EQ(handler.take(), (Events{"close", "command 2 Clicked"}));
}

// A path in the title is shown as the file system names it, characters GBK lacks included.
TEST(QtWindow, TheTitleShowsItsPathWhole) {
  QtShell shell;
  RecordingHandler handler;
  run_window(shell, smoke_template(), handler, [](DialogWindow& window) {
    window.model().set_title(gbk("标题 - *"), "/存档/세이브 😀.sav");
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("标题 - */存档/세이브 😀.sav"));
    window.model().end(0);
  });
}

TEST(QtWindow, ReturnPressesTheDefaultButtonAndTheModelPutsTheFocus) {
  QtShell shell;
  RecordingHandler handler;
  const int result = run_window(shell, smoke_template(), handler, [](DialogWindow& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.model().focus(COUNT_EDIT);
    auto* count = control<QLineEdit>(window, COUNT_EDIT);
    EXPECT_TRUE(count->hasFocus());
    QTest::keyClick(count, Qt::Key_Return);
  });
  EXPECT_EQ(result, ID_OK);
}

// Opens the smoke dialog again, owned by the one whose button was clicked.
class OpeningHandler : public RecordingHandler {
 public:
  explicit OpeningHandler(QtShell& shell) : shell_(shell) {}
  int inner_result = 0;
  QWidget* inner_parent = nullptr;

  void on_command(Dialog& dialog, int id, Notification notification) override {
    RecordingHandler::on_command(dialog, id, notification);
    if (id != PLAIN_CHECK) return;
    QDialog* outer = shell_.window_of(&dialog);
    RecordingHandler inner;
    inner_result = run_window(
        shell_, smoke_template(), inner,
        [&](DialogWindow& window) {
          inner_parent = window.parentWidget();
          EXPECT_EQ(window.model().owner(), &dialog);
          EXPECT_NE(outer, nullptr);
          QTest::mouseClick(control<QPushButton>(window, ID_OK), Qt::LeftButton);
        },
        &dialog);
  }

 private:
  QtShell& shell_;
};

TEST(QtWindow, ADialogOpenedFromAnotherIsOwnedByItsWindowAndEndsAlone) {
  QtShell shell;
  OpeningHandler handler(shell);
  QWidget* outer_window = nullptr;
  const int result = run_window(shell, smoke_template(), handler, [&](DialogWindow& window) {
    outer_window = &window;
    QTest::mouseClick(control<QCheckBox>(window, PLAIN_CHECK), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.model().ended());
    QTest::mouseClick(control<QPushButton>(window, ID_CANCEL), Qt::LeftButton);
  });
  EXPECT_EQ(handler.inner_result, ID_OK);
  EXPECT_EQ(handler.inner_parent, outer_window);
  EXPECT_EQ(result, ID_CANCEL);
}

// Ends the dialog on the finishing message, as a transfer's progress dialog does.
class WorkerHandler : public RecordingHandler {
 public:
  static constexpr int PROGRESS = 1;
  static constexpr int FINISHED = 2;
  std::thread::id ui_thread = std::this_thread::get_id();
  bool always_on_ui_thread = true;

  void on_posted(Dialog& dialog, int message, intptr_t value) override {
    always_on_ui_thread = always_on_ui_thread && std::this_thread::get_id() == ui_thread;
    RecordingHandler::on_posted(dialog, message, value);
    if (message == FINISHED) dialog.end(ID_OK);
  }
};

TEST(QtWindow, MessagesPostedFromAnotherThreadArriveInOrderOnTheUserInterfaceThread) {
  QtShell shell;
  WorkerHandler handler;
  constexpr int STEPS = 50;
  const int result = run_window(shell, smoke_template(), handler, [](DialogWindow& window) {
    Dialog& dialog = window.model();
    std::thread worker([&dialog] {
      for (int step = 0; step < STEPS; ++step) dialog.post(WorkerHandler::PROGRESS, step);
      dialog.post(WorkerHandler::FINISHED, 0);
      dialog.post(WorkerHandler::PROGRESS, STEPS);  // after the end: dropped
    });
    worker.join();
  });
  EXPECT_EQ(result, ID_OK);
  Events expected;
  for (int step = 0; step < STEPS; ++step) expected.push_back("posted 1 " + std::to_string(step));
  expected.push_back("posted 2 0");
  EXPECT_EQ(handler.take(), expected);
  EXPECT_TRUE(handler.always_on_ui_thread);

  Dialog idle(smoke_template(), nullptr, shell, handler);
  shell.post(idle, WorkerHandler::PROGRESS, 0);  // not running in the shell
  QCoreApplication::processEvents();
  EXPECT_EQ(handler.take(), Events{});
}

struct DropCase {
  const char* what;
  bool accept_files;
  bool on_edit;  // dropped onto an edit, which would take a path as text, or onto the window itself
};

TEST(QtWindow, DroppedFilesReachTheHandlerAsThePlatformNamesThemOnlyWhenTheModelAcceptsThem) {
  const DropCase cases[] = {
      {"accepted onto an edit", true, true},
      {"accepted onto the window", true, false},
      {"not accepted", false, false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.what);
    QtShell shell;
    RecordingHandler handler;
    handler.init = [&c](Dialog& dialog) { dialog.accept_files(c.accept_files); };
    run_window(shell, smoke_template(), handler, [&](DialogWindow& window) {
      QMimeData files;
      files.setUrls({QUrl::fromLocalFile(QString::fromUtf8("/tmp/口袋 세이브😀.sav")), QUrl::fromLocalFile("/tmp/b.dat")});
      files.setText(QStringLiteral("not to be typed"));
      QWidget* target = c.on_edit ? static_cast<QWidget*>(control<QLineEdit>(window, NAME_EDIT)) : &window;
      QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      EXPECT_EQ(enter.isAccepted(), c.accept_files);
      QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &drop);
      const Events expected =
          c.accept_files ? Events{"dropped /tmp/口袋 세이브😀.sav /tmp/b.dat"} : Events{};
      EXPECT_EQ(handler.take(), expected);
      EXPECT_EQ(window.model().text(NAME_EDIT), "");
      window.model().end(ID_CANCEL);
    });
  }
}

}  // namespace
}  // namespace tanager::ui::qt_test

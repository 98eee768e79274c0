/*
 * Drives modal dialogs from inside their own event loop, since the call that opens one blocks the
 * test until it ends. on_next_modal queues a script as a zero timer, so it must be called before
 * the window is opened; the window's loop then fires the timer. run_window and
 * press_in_next_message_box both build on it, and run_window adds a watchdog against a dialog that
 * no script ends. Meanwhile RecordingHandler turns the dialog's callbacks into lines of text,
 * which a script reads with take() between its steps.
 */
#include "tests/qt/qt_harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <utility>

namespace tanager::ui::qt_test {

namespace {

constexpr int WATCHDOG_MS = 10'000;

const char* name_of(Notification notification) {
  switch (notification) {
    case Notification::Clicked: return "Clicked";
    case Notification::Changed: return "Changed";
    case Notification::SelChange: return "SelChange";
    case Notification::EditChange: return "EditChange";
  }
  return "?";
}

}  // namespace

std::vector<std::string> RecordingHandler::take() { return std::exchange(events_, {}); }

// Whatever filling the controls set off is dropped here, so the first take() shows only events
// after the start.
void RecordingHandler::on_init(Dialog& dialog) {
  if (init) init(dialog);
  events_.clear();
}

// The line is recorded before the dialog ends, so the press of OK or Cancel can still be read
// after the run.
void RecordingHandler::on_command(Dialog& dialog, int id, Notification notification) {
  events_.push_back("command " + std::to_string(id) + " " + name_of(notification));
  if (id == ID_OK || id == ID_CANCEL) dialog.end(id);
}

// A refused close is still recorded, which lets a test tell it from one that never arrived.
void RecordingHandler::on_close(Dialog& dialog) {
  events_.push_back("close");
  if (!refuse_close) DialogHandler::on_close(dialog);
}

void RecordingHandler::on_escape(Dialog& dialog) {
  events_.push_back("escape");
  if (!refuse_close) DialogHandler::on_escape(dialog);
}

void RecordingHandler::on_list_view(Dialog&, int id, int row, bool selected) {
  events_.push_back("row " + std::to_string(id) + " " + std::to_string(row) + (selected ? " on" : " off"));
}

void RecordingHandler::on_updown(Dialog&, int id, UpDownPhase phase, int position) {
  events_.push_back("updown " + std::to_string(id) + (phase == UpDownPhase::AboutToMove ? " AboutToMove " : " Moved ") +
                    std::to_string(position));
}

std::optional<Colour> RecordingHandler::on_label_colour(Dialog&, int id) {
  return id == coloured_label ? colour : std::nullopt;
}

void RecordingHandler::on_posted(Dialog&, int message, intptr_t value) {
  events_.push_back("posted " + std::to_string(message) + " " + std::to_string(value));
}

// Paths recorded in their UTF-8 form, as the platform names them here.
void RecordingHandler::on_files_dropped(Dialog&, const std::vector<std::filesystem::path>& paths) {
  std::string line = "dropped";
  for (const std::filesystem::path& path : paths) line += " " + path.string();
  events_.push_back(line);
}

int run_window(QtShell& shell, const DialogTemplate& dialog_template, DialogHandler& handler,
               const std::function<void(DialogWindow&)>& script, Dialog* owner) {
  // The script is held by reference: the timer fires inside run_modal below, while the caller's
  // argument still lives.
  on_next_modal([&script](QWidget& shown) {
    auto* window = dynamic_cast<DialogWindow*>(&shown);
    ASSERT_NE(window, nullptr) << "the modal window is no dialog";
    // The script may end the dialog and destroy the window, so the raw pointer must not be used
    // after it without this guard.
    QPointer<DialogWindow> guard(window);
    // With the window as context object, the timer dies with it and never reaches a destroyed
    // window.
    QTimer::singleShot(WATCHDOG_MS, window, [window] {
      ADD_FAILURE() << "dialog " << window->model().template_number() << " still runs";
      window->model().end(-1);
    });
    script(*window);
    // A dialog the script already ended keeps its result. One left running without a failure is
    // ended by the watchdog.
    if (guard && !window->model().ended() && testing::Test::HasFailure()) window->model().end(-1);
  });
  return shell.run_modal(dialog_template, owner, handler);
}

void on_next_modal(const std::function<void(QWidget&)>& script) {
  // The script is copied, because this function returns before the timer fires.
  QTimer::singleShot(0, [script] {
    QWidget* shown = QApplication::activeModalWidget();
    ASSERT_NE(shown, nullptr) << "no modal window shows";
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
    const QPointer<QWidget> guard(shown);
    script(*shown);
    if (guard && guard->isVisible() && testing::Test::HasFailure()) guard->close();  // no hang after a failure
  });
}

void press_in_next_message_box(QMessageBox::StandardButton button, QString* text) {
  on_next_modal([button, text](QWidget& shown) {
    auto* box = qobject_cast<QMessageBox*>(&shown);
    ASSERT_NE(box, nullptr) << "the modal window is no message box";
    if (text) *text = box->text();
    ASSERT_NE(box->button(button), nullptr);
    box->button(button)->click();
  });
}

void expect_readable(QWidget& window) {
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    // An up-down's arrows are buttons without a caption.
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    const bool captioned = qobject_cast<QLabel*>(widget) || (button && !button->text().isEmpty());
    if (captioned) {
      EXPECT_GE(widget->width(), widget->sizeHint().width()) << widget->objectName().toStdString();
    }
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text()) + 8)
          << line->objectName().toStdString();
    }
  }
  // Captions are measured without their padding blanks. Each column must have a header item, as it
  // is used unchecked.
  for (auto* table : window.findChildren<QTableWidget*>()) {
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < table->columnCount(); ++column) {
      const QString text = table->horizontalHeaderItem(column)->text().trimmed();
      EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(text)) << "column " << column;
    }
  }
}

}  // namespace tanager::ui::qt_test

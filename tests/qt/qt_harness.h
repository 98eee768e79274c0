// Running dialogs in the Qt shell from tests: a handler that records what it hears, and a modal run
// driven by a script that acts on the shown window.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/qt/dialog_window.h"
#include "ui/qt/qt_shell.h"

// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tanager::ui::qt_test {

// One line per event: "command 102 Changed", "row 119 1 on", "updown 105 Moved 6", "posted 7 42",
// "close", "escape", "dropped <paths>". OK and Cancel end the dialog with their id, as in every real dialog.
class RecordingHandler : public DialogHandler {
 public:
  std::function<void(Dialog&)> init;  // fills the controls
  bool refuse_close = false;
  int coloured_label = 0;
  std::optional<Colour> colour;

  // The events heard since the last call.
  std::vector<std::string> take();

  void on_init(Dialog& dialog) override;
  void on_command(Dialog& dialog, int id, Notification notification) override;
  void on_close(Dialog& dialog) override;
  void on_escape(Dialog& dialog) override;
  void on_list_view(Dialog& dialog, int id, int row, bool selected) override;
  void on_updown(Dialog& dialog, int id, UpDownPhase phase, int position) override;
  std::optional<Colour> on_label_colour(Dialog& dialog, int id) override;
  void on_posted(Dialog& dialog, int message, intptr_t value) override;
  void on_files_dropped(Dialog& dialog, const std::vector<std::filesystem::path>& paths) override;

 private:
  std::vector<std::string> events_;
};

// Runs the template modally; the script acts on the window once it shows. A dialog still running after
// a script that failed, or after ten seconds, is ended with -1 (and the test fails).
int run_window(QtShell& shell, const DialogTemplate& dialog_template, DialogHandler& handler,
               const std::function<void(DialogWindow&)>& script, Dialog* owner = nullptr);

// The widget of a control (or one of its parts: "-up", "-down").
template <typename Widget>
Widget* control(QWidget& window, int id, const char* part = "") {
  auto* widget = window.findChild<Widget*>(QStringLiteral("id%1%2").arg(id).arg(QLatin1String(part)));
  EXPECT_NE(widget, nullptr) << "no widget for control " << id << part;
  return widget;
}

// Captions shown whole: no label, check box or button is narrower than its text needs, every edit shows
// its text whole, and every column header of a list view its caption.
void expect_readable(QWidget& window);

// Runs the script on the next modal window that shows (a message box or a file dialog); a window the
// script leaves open after a failure is closed.
void on_next_modal(const std::function<void(QWidget&)>& script);

// Presses `button` of the next modal window, which must be a message box; its text goes to `text`.
void press_in_next_message_box(QMessageBox::StandardButton button, QString* text = nullptr);

}  // namespace tanager::ui::qt_test

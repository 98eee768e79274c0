#include "ui/qt/qt_shell.h"

#include <QMessageBox>
#include <QMetaObject>

#include "ui/qt/dialog_window.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/qt_text.h"

namespace tanager::ui {

// Lists a window for window_of and post while its dialog runs. It is dropped, under the lock, before the
// window goes, and the window takes its queued calls with it, so no posted message can reach a dialog
// after its run.
class RunningWindow {
 public:
  RunningWindow(QtShell& shell, DialogWindow& window) : shell_(shell), dialog_(&window.model()) {
    const std::lock_guard lock(shell_.windows_mutex_);
    shell_.windows_[dialog_] = &window;
  }
  ~RunningWindow() {
    const std::lock_guard lock(shell_.windows_mutex_);
    shell_.windows_.erase(dialog_);
  }
  RunningWindow(const RunningWindow&) = delete;
  RunningWindow& operator=(const RunningWindow&) = delete;

 private:
  QtShell& shell_;
  const Dialog* dialog_;
};

int QtShell::run_modal(const DialogTemplate& dialog_template, Dialog* owner, DialogHandler& handler) {
  Dialog model(dialog_template, owner, *this, handler);
  DialogWindow window(model, window_of(owner));
  const RunningWindow running(*this, window);
  handler.on_init(model);
  if (!model.ended()) window.exec();
  return model.result();
}

int QtShell::message_box(Dialog* owner, const std::string& text, const std::string& caption, MessageKind kind) {
  const bool question = kind == MessageKind::Question;
  QMessageBox box(question ? QMessageBox::Question : QMessageBox::Critical, to_qt(caption), to_qt(text),
                  question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window_of(owner));
  box.setObjectName(QStringLiteral("message_box"));
  const int chosen = box.exec();
  if (!question) return ID_OK;
  return chosen == QMessageBox::Yes ? ID_YES : ID_NO;
}

std::optional<std::vector<std::filesystem::path>> QtShell::open_files(Dialog* owner,
                                                                     const FileDialogOptions& options) {
  return ask_open_files(window_of(owner), options);
}

std::optional<ChosenFile> QtShell::choose_save_file(Dialog* owner, const FileDialogOptions& options) {
  return ask_save_file(window_of(owner), options);
}

void QtShell::post(Dialog& target, int message, intptr_t value) {
  const std::lock_guard lock(windows_mutex_);
  auto found = windows_.find(&target);
  if (found == windows_.end()) return;
  DialogWindow* window = found->second;
  QMetaObject::invokeMethod(
      window, [window, message, value] { window->deliver(message, value); }, Qt::QueuedConnection);
}

QDialog* QtShell::window_of(const Dialog* dialog) const {
  const std::lock_guard lock(windows_mutex_);
  auto found = windows_.find(dialog);
  return found == windows_.end() ? nullptr : found->second;
}

}  // namespace tanager::ui

#include "ui/qt/qt_shell.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <vector>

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

namespace {

// The buttons of each kind, with the system's answer for each; the first is the default button.
struct BoxButton {
  QMessageBox::StandardButton button;
  const char* text;  // UTF-8; null: Qt's own (translated) text
  int answer;
};

std::vector<BoxButton> buttons_of(MessageKind kind) {
  switch (kind) {
    case MessageKind::Question: return {{QMessageBox::Yes, nullptr, ID_YES}, {QMessageBox::No, nullptr, ID_NO}};
    case MessageKind::SaveChanges:
      return {{QMessageBox::Save, "保存", ID_YES},
              {QMessageBox::Discard, "不保存", ID_NO},
              {QMessageBox::Cancel, "取消", ID_CANCEL}};
    default: return {{QMessageBox::Ok, nullptr, ID_OK}};
  }
}

QMessageBox::Icon icon_of(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Warning: return QMessageBox::Warning;
    default: return QMessageBox::Question;
  }
}

}  // namespace

int QtShell::message_box(Dialog* owner, const std::string& text, const std::string& caption, MessageKind kind) {
  const std::vector<BoxButton> buttons = buttons_of(kind);
  QMessageBox::StandardButtons standard;
  for (const BoxButton& button : buttons) standard |= button.button;
  QMessageBox box(icon_of(kind), to_qt(caption), to_qt(text), standard, window_of(owner));
  box.setObjectName(QStringLiteral("message_box"));
  for (const BoxButton& button : buttons) {
    if (button.text) box.button(button.button)->setText(QString::fromUtf8(button.text));
  }
  box.setDefaultButton(buttons.front().button);
  // Closing the box answers as its last button does: No, Cancel, or the one OK.
  box.setEscapeButton(buttons.back().button);
  const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const BoxButton& button : buttons) {
    if (button.button == chosen) return button.answer;
  }
  return buttons.back().answer;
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

// The shell that shows the dialogs as Qt windows: modal runs, message boxes, file dialogs and messages
// posted from other threads. A QApplication must exist while it is used.
#pragma once

#include <map>
#include <mutex>

#include "ui/shell.h"

class QDialog;

namespace tanager::ui {

class DialogWindow;

class QtShell : public Shell {
 public:
  int run_modal(const DialogTemplate& dialog_template, Dialog* owner, DialogHandler& handler) override;
  int message_box(Dialog* owner, const std::string& text, const std::string& caption, MessageKind kind) override;
  std::optional<std::vector<std::filesystem::path>> open_files(Dialog* owner,
                                                              const FileDialogOptions& options) override;
  std::optional<ChosenFile> choose_save_file(Dialog* owner, const FileDialogOptions& options) override;
  // Safe from any thread; a message to a dialog that no longer runs is dropped.
  void post(Dialog& target, int message, intptr_t value) override;

  // The window of a dialog running in this shell; null for none.
  QDialog* window_of(const Dialog* dialog) const;

 private:
  friend class RunningWindow;
  // Read by posting threads; changed only on the user-interface thread, before a window goes.
  mutable std::mutex windows_mutex_;
  std::map<const Dialog*, DialogWindow*> windows_;
};

}  // namespace tanager::ui

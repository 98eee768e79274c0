// The window of one running dialog: a QDialog built from its template that shows the model and hands
// what the person does to it, the template's shortcuts included. Closing the window or pressing Escape asks
// the model; the window closes when the model ends.
#pragma once

#include <QDialog>
#include <cstdint>

#include "ui/dialog.h"
#include "ui/qt/dialog_layout.h"

namespace tanager::ui {

class DialogWindow : public QDialog, public DialogObserver {
 public:
  DialogWindow(Dialog& model, QWidget* parent);
  ~DialogWindow() override;

  Dialog& model() const { return model_; }
  // A message posted to the dialog, delivered on the user-interface thread while the dialog runs.
  void deliver(int message, intptr_t value);

  void control_changed(int id) override;
  void title_changed() override;
  void focus_changed(int id) override;
  void dialog_ended() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void add_shortcuts();

  Dialog& model_;
  DialogViews views_;
};

}  // namespace tanager::ui

// One control of a dialog shown as Qt widgets. The view shows the model's state (pushed with the
// widget's signals blocked) and hands what the person does to the Dialog's user operations, so the
// notifications are the model's alone.
#pragma once

#include <QString>
#include <memory>

#include "ui/dialog.h"

class QWidget;

namespace tanager::ui {

class ControlView {
 public:
  ControlView(Dialog& dialog, int id) : dialog_(dialog), id_(id) {}
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  int id() const { return id_; }
  // The widget placed in the layout.
  virtual QWidget* widget() const = 0;
  // Where keyboard focus goes when the model focuses the control.
  virtual QWidget* focus_widget() const { return widget(); }

  // The name the layout around the control gives it. Labels, group boxes and buttons are named by their
  // caption and take this name only while their caption is empty.
  virtual void set_accessible_name(const QString& name);
  // For labels: `named` takes the label's caption as its name from now on, whenever code changes it, or
  // `fallback` while the caption is empty. Other views give `named` the fallback.
  virtual void name_after_caption(ControlView& named, const QString& fallback) { named.set_accessible_name(fallback); }

  // Shows the model's state of the control.
  void refresh() { refresh(dialog_.state(id_)); }
  // Shows a given state: for a control whose id the template repeats, which the model cannot address.
  void refresh(const ControlState& state);

 protected:
  Dialog& dialog() const { return dialog_; }
  virtual bool named_by_caption() const { return false; }
  // For views named by their caption: the caption, or the layout's name while the caption is empty.
  const QString& name_for_caption(const QString& caption) const { return caption.isEmpty() ? layout_name_ : caption; }
  // Shows everything but enabled and visible; called with the widget's signals blocked.
  virtual void show_state(const ControlState& state) = 0;
  virtual void show_enabled(bool enabled);

 private:
  Dialog& dialog_;
  int id_;
  QString layout_name_;
};

// The view of a control; its widgets are children of parent.
std::unique_ptr<ControlView> make_control_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);

}  // namespace tanager::ui

// The views of each kind of control, made by make_control_view.
#pragma once

#include <memory>

#include "ui/qt/control_view.h"

namespace tanager::ui {

// make_control_view adds the object name, accessible description and size policy to what these
// return. The layout builder then names the view before its first refresh, so a view must be able
// to take a name before any state has been shown.
std::unique_ptr<ControlView> make_label_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);
// The layout builder puts a QVBoxLayout on this view's widget, which must therefore come without a
// layout: a Qt widget holds only one.
std::unique_ptr<ControlView> make_group_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);
std::unique_ptr<ControlView> make_edit_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);
std::unique_ptr<ControlView> make_button_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);
std::unique_ptr<ControlView> make_check_box_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);
std::unique_ptr<ControlView> make_radio_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);
std::unique_ptr<ControlView> make_combo_box_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);
std::unique_ptr<ControlView> make_list_box_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);
std::unique_ptr<ControlView> make_list_view_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);
std::unique_ptr<ControlView> make_up_down_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);
std::unique_ptr<ControlView> make_progress_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent);

}  // namespace tanager::ui

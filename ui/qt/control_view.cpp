/*
 * Carries state from the model to a widget and builds the view for a template's control. A refresh
 * runs the subclass's show_state first, then enabled and visible, all under one signal blocker.
 * The factory picks a maker by the control's kind, then gives the widget its id-based object name,
 * its accessible description and its size policy.
 */
#include "ui/qt/control_view.h"

#include <QSignalBlocker>
#include <QSizePolicy>
#include <QWidget>

#include "ui/qt/control_views.h"

namespace tanager::ui {

void ControlView::set_accessible_name(const QString& name) {
  // Kept even for a view named by its caption, because name_for_caption falls back to it while the
  // caption is empty.
  layout_name_ = name;
  if (!named_by_caption()) widget()->setAccessibleName(name);
}

void ControlView::show_enabled(bool enabled) { widget()->setEnabled(enabled); }

void ControlView::refresh(const ControlState& state) {
  QWidget* shown = widget();
  // Without the block, a value pushed from the model could come back through the widget's signals
  // as if the person had entered it.
  const QSignalBlocker blocker(shown);
  show_state(state);
  show_enabled(state.enabled);
  shown->setVisible(state.visible);
}

std::unique_ptr<ControlView> make_control_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  std::unique_ptr<ControlView> view;
  // Each kind needs its case here: view starts null and is dereferenced right after the switch.
  switch (spec.kind) {
    case ControlKind::Label: view = make_label_view(dialog, spec, parent); break;
    case ControlKind::Group: view = make_group_view(dialog, spec, parent); break;
    case ControlKind::Edit: view = make_edit_view(dialog, spec, parent); break;
    case ControlKind::Button: view = make_button_view(dialog, spec, parent); break;
    case ControlKind::CheckBox: view = make_check_box_view(dialog, spec, parent); break;
    case ControlKind::Radio: view = make_radio_view(dialog, spec, parent); break;
    case ControlKind::ComboBox: view = make_combo_box_view(dialog, spec, parent); break;
    case ControlKind::ListBox: view = make_list_box_view(dialog, spec, parent); break;
    case ControlKind::ListView: view = make_list_view_view(dialog, spec, parent); break;
    case ControlKind::UpDown: view = make_up_down_view(dialog, spec, parent); break;
    case ControlKind::Progress: view = make_progress_view(dialog, spec, parent); break;
  }
  QWidget* shown = view->widget();
  shown->setObjectName(QStringLiteral("id%1").arg(spec.id));
  shown->setAccessibleDescription(QStringLiteral("id %1").arg(spec.id));
  // Hiding a control leaves its place, as on the platform, so the window does not jump; a frame that is
  // hidden from the start only marks a place and takes none.
  const bool marks_place = spec.kind == ControlKind::Label && (spec.styles & STYLE_HIDDEN) != 0;
  QSizePolicy policy = shown->sizePolicy();
  policy.setRetainSizeWhenHidden(!marks_place);
  shown->setSizePolicy(policy);
  return view;
}

}  // namespace tanager::ui

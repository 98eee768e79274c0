// Lays out a template's tree of rows, columns, grids and groups as Qt layouts, one view per control.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ui/qt/control_view.h"

class QWidget;

namespace tanager::ui {

struct DialogViews {
  std::vector<std::unique_ptr<ControlView>> all;  // in template order
  std::map<int, ControlView*> by_id;              // the control the model means by each id
};

// Fills window with the dialog's controls, each showing the model's state. Every view gets an accessible
// name: its caption, or for controls without one the caption of the label it belongs to in its row (the
// one before it, or its suffix when the row starts with a control; the name follows whatever caption code
// gives the label, and the label is its buddy), else of its group box, else the dialog's title.
DialogViews build_dialog_layout(Dialog& dialog, QWidget& window);

}  // namespace tanager::ui

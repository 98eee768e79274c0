/*
 * Keeps keyboard focus in step with the model's radio groups. The model tells which radios form a
 * group and which are checked, enabled or visible; the views give the widgets. One path sets focus
 * policies from that state, the other turns an arrow key into a focus change and a click on the
 * model.
 */
#include "ui/qt/radio_groups.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace tanager::ui {

namespace {

bool takes_input(const Dialog& dialog, int id) { return dialog.enabled(id) && dialog.visible(id); }

QWidget* widget_of(const DialogViews& views, int id) {
  auto found = views.by_id.find(id);
  return found == views.by_id.end() ? nullptr : found->second->focus_widget();
}

// The radio whose widget this is; 0 for none.
int radio_of(const Dialog& dialog, const DialogViews& views, const QObject* widget) {
  for (const auto& [id, view] : views.by_id) {
    // The first view with this widget settles the search, so a widget of another kind of control
    // gives 0 at once.
    if (view->focus_widget() == widget) return dialog.state(id).spec.kind == ControlKind::Radio ? id : 0;
  }
  return 0;
}

}  // namespace

void update_radio_tab_stop(const Dialog& dialog, const DialogViews& views, int radio) {
  const std::vector<int> group = dialog.radio_group(radio);
  auto stop = std::find_if(group.begin(), group.end(), [&](int id) { return dialog.checked(id) && takes_input(dialog, id); });
  if (stop == group.end()) stop = std::find_if(group.begin(), group.end(), [&](int id) { return takes_input(dialog, id); });
  // With no radio taking input, stop is the group's end and matches no member, so the whole group
  // leaves the Tab order.
  for (auto member = group.begin(); member != group.end(); ++member) {
    if (QWidget* widget = widget_of(views, *member)) widget->setFocusPolicy(member == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void update_all_radio_tab_stops(const Dialog& dialog, const DialogViews& views) {
  for (const auto& [id, view] : views.by_id) {
    if (dialog.state(id).spec.kind == ControlKind::Radio) update_radio_tab_stop(dialog, views, id);
  }
}

bool move_in_radio_group(Dialog& dialog, const DialogViews& views, const QObject* widget, int key) {
  int step = 0;
  if (key == Qt::Key_Up || key == Qt::Key_Left) step = -1;
  if (key == Qt::Key_Down || key == Qt::Key_Right) step = +1;
  const int radio = step == 0 ? 0 : radio_of(dialog, views, widget);
  if (radio == 0) return false;
  const std::vector<int> group = dialog.radio_group(radio);
  const auto count = static_cast<int>(group.size());
  const auto at = static_cast<int>(std::find(group.begin(), group.end(), radio) - group.begin());
  // Starting at 1 and ending before count leaves out the radio itself, so with no other candidate
  // nothing is clicked, yet the key still counts as handled.
  for (int moved = 1; moved < count; ++moved) {
    // Adding count before the second remainder keeps the index from going negative: in a group of
    // 3, up from index 0 gives -1, then 2.
    const int next = group[static_cast<std::size_t>(((at + step * moved) % count + count) % count)];
    if (!takes_input(dialog, next)) continue;
    if (QWidget* target = widget_of(views, next)) target->setFocus(Qt::OtherFocusReason);
    dialog.user_click(next);
    break;
  }
  return true;
}

}  // namespace tanager::ui

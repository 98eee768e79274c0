#include "ui/qt/dialog_window.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QShortcut>
#include <QTabWidget>
#include <QUrl>
#include <string>
#include <vector>

#include "ui/qt/qt_text.h"
#include "ui/qt/radio_groups.h"

namespace tanager::ui {

namespace {

// The local files a drag carries; none when it carries anything else.
std::vector<std::filesystem::path> dragged_files(const QMimeData* data) {
  std::vector<std::filesystem::path> paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.push_back(path_from_qt(url.toLocalFile()));
  }
  return paths;
}

}  // namespace

DialogWindow::DialogWindow(Dialog& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("dialog%1").arg(model.template_number()));
  // A dialog without an owner is the application's main window, which a person may want out of the way.
  if (!parent) setWindowFlag(Qt::WindowMinimizeButtonHint);
  title_changed();
  views_ = build_dialog_layout(model, *this);
  update_all_radio_tab_stops(model_, views_);
  add_shortcuts();
  // Files are caught before any child (an edit would take a dropped path as text) while the model
  // accepts them.
  setAcceptDrops(true);
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  model_.set_observer(this);
}

DialogWindow::~DialogWindow() { model_.set_observer(nullptr); }

void DialogWindow::deliver(int message, intptr_t value) {
  if (!model_.ended()) model_.handler().on_posted(model_, message, value);
}

void DialogWindow::control_changed(int id) {
  auto found = views_.by_id.find(id);
  if (found == views_.by_id.end()) return;
  found->second->refresh();
  if (model_.state(id).spec.kind == ControlKind::Radio) update_radio_tab_stop(model_, views_, id);
}

// A shortcut of a button tells its keys in the button's tool tip, so they can be found.
void DialogWindow::add_shortcuts() {
  for (const Shortcut& shortcut : model_.dialog_template().shortcuts) {
    const QKeySequence keys(QString::fromStdString(shortcut.keys));
    auto* action = new QShortcut(keys, this);
    const std::string typed = shortcut.keys;
    QObject::connect(action, &QShortcut::activated, this, [this, typed] { model_.user_shortcut(typed); });
    if (auto found = views_.by_id.find(shortcut.id); found != views_.by_id.end()) {
      found->second->widget()->setToolTip(keys.toString(QKeySequence::NativeText));
    }
  }
}

void DialogWindow::title_changed() { setWindowTitle(to_qt(model_.title()) + path_to_qt(model_.title_path())); }

void DialogWindow::focus_changed(int id) {
  auto found = views_.by_id.find(id);
  if (found == views_.by_id.end()) return;
  QWidget* widget = found->second->focus_widget();
  // A control on a page that does not show brings its page forward first.
  for (QWidget* at = widget; at && at != this; at = at->parentWidget()) {
    for (QTabWidget* tabs : findChildren<QTabWidget*>()) {
      if (const int page = tabs->indexOf(at); page >= 0) tabs->setCurrentIndex(page);
    }
  }
  widget->setFocus();
}

void DialogWindow::dialog_ended() { done(model_.result()); }

void DialogWindow::closeEvent(QCloseEvent* event) {
  if (!model_.ended()) model_.user_close();
  if (model_.ended()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void DialogWindow::reject() { model_.user_escape(); }

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && move_in_radio_group(model_, views_, watched, key->key())) return true;
  }
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
    return QDialog::eventFilter(watched, event);
  }
  auto* drop = static_cast<QDropEvent*>(event);
  std::vector<std::filesystem::path> paths = dragged_files(drop->mimeData());
  if (!model_.accepts_files() || paths.empty()) return QDialog::eventFilter(watched, event);
  drop->acceptProposedAction();
  if (type == QEvent::Drop) model_.user_drop_files(paths);
  return true;
}

}  // namespace tanager::ui

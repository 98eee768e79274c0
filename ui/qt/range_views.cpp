// Up-down arrows and progress bars.
#include <QKeyEvent>
#include <QProgressBar>
#include <QSizePolicy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "ui/qt/control_views.h"

namespace tanager::ui {

namespace {

// An arrow of an up-down; the up arrow is the control's one stop of the Tab order, and the arrow keys
// move the position while it has the focus.
class ArrowButton : public QToolButton {
 public:
  ArrowButton(QWidget* parent, std::function<void(int)> move) : QToolButton(parent), move_(std::move(move)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
      move_(event->key() == Qt::Key_Up ? +1 : -1);
    } else {
      QToolButton::keyPressEvent(event);
    }
  }

 private:
  std::function<void(int)> move_;
};

// Two small arrows; the position itself shows in the buddy edit, which the model keeps in step.
class UpDownView : public ControlView {
 public:
  UpDownView(Dialog& dialog, const ControlSpec& spec, QWidget* parent)
      : ControlView(dialog, spec.id),
        arrows_(new QWidget(parent)),
        up_(arrow(Qt::UpArrow, QStringLiteral("up"), +1)),
        down_(arrow(Qt::DownArrow, QStringLiteral("down"), -1)) {
    auto* layout = new QVBoxLayout(arrows_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    arrows_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  }
  QWidget* widget() const override { return arrows_; }
  QWidget* focus_widget() const override { return up_; }
  void set_accessible_name(const QString& name) override {
    ControlView::set_accessible_name(name);
    up_->setAccessibleName(name + QStringLiteral(" 增加"));
    down_->setAccessibleName(name + QStringLiteral(" 减少"));
  }

 protected:
  void show_state(const ControlState&) override {}

 private:
  QToolButton* arrow(Qt::ArrowType type, const QString& name, int delta) {
    auto* button = new ArrowButton(arrows_, [this](int step) { move(step); });
    if (delta < 0) button->setFocusPolicy(Qt::NoFocus);
    button->setArrowType(type);
    button->setAutoRepeat(true);
    button->setObjectName(QStringLiteral("id%1-%2").arg(id()).arg(name));
    // The arrows take the focus, so they tell the control's id as the control itself does.
    button->setAccessibleDescription(QStringLiteral("id %1").arg(id()));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    button->setFixedWidth(button->fontMetrics().height() + 2);
    QObject::connect(button, &QToolButton::clicked, button, [this, delta] { move(delta); });
    return button;
  }

  void move(int delta) {
    dialog().user_move_updown(id(), delta);
    refresh();
  }

  QWidget* arrows_;
  QToolButton* up_;
  QToolButton* down_;
};

class ProgressView : public ControlView {
 public:
  ProgressView(Dialog& dialog, const ControlSpec& spec, QWidget* parent)
      : ControlView(dialog, spec.id), bar_(new QProgressBar(parent)) {}
  QWidget* widget() const override { return bar_; }

 protected:
  // An empty range would make Qt show a busy bar; the platform shows an empty one.
  void show_state(const ControlState& state) override {
    const int low = std::min(state.range_low, state.range_high);
    const int high = std::max(state.range_low, state.range_high);
    bar_->setRange(low, high > low ? high : low + 1);
    bar_->setValue(state.position);
  }

 private:
  QProgressBar* bar_;
};

}  // namespace

std::unique_ptr<ControlView> make_up_down_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  return std::make_unique<UpDownView>(dialog, spec, parent);
}

std::unique_ptr<ControlView> make_progress_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  return std::make_unique<ProgressView>(dialog, spec, parent);
}

}  // namespace tanager::ui

#include "ui/qt/refusal_hint.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace tanager::ui {

namespace {

constexpr int SHOWN_MS = 4000;
constexpr int GAP = 4;
const char* const HINT_NAME = "refusal_hint";

QLabel* hint_of(const QWidget& edit) {
  return edit.findChild<QLabel*>(QString::fromLatin1(HINT_NAME), Qt::FindDirectChildrenOnly);
}

// A tool-tip window owned by the edit, so it goes with it; Qt's own tool tip would hide at the release
// of the very key that was refused.
QLabel* make_hint(QWidget& edit) {
  auto* hint = new QLabel(&edit, Qt::ToolTip | Qt::FramelessWindowHint);
  hint->setObjectName(QString::fromLatin1(HINT_NAME));
  hint->setForegroundRole(QPalette::ToolTipText);
  hint->setBackgroundRole(QPalette::ToolTipBase);
  hint->setAutoFillBackground(true);
  hint->setFrameStyle(QFrame::Box | QFrame::Plain);
  hint->setMargin(2);
  auto* timer = new QTimer(hint);
  timer->setSingleShot(true);
  timer->setInterval(SHOWN_MS);
  QObject::connect(timer, &QTimer::timeout, hint, &QWidget::hide);
  return hint;
}

// Right of the edit, or below it where the screen ends first.
QPoint place_beside(const QWidget& edit, const QSize& size) {
  const QPoint right = edit.mapToGlobal(QPoint(edit.width() + GAP, (edit.height() - size.height()) / 2));
  const QScreen* screen = edit.screen() ? edit.screen() : QGuiApplication::primaryScreen();
  if (!screen || right.x() + size.width() <= screen->availableGeometry().right()) return right;
  return edit.mapToGlobal(QPoint(0, edit.height() + GAP));
}

}  // namespace

void show_refusal_hint(QWidget& edit, const QString& text) {
  QLabel* hint = hint_of(edit);
  if (!hint) hint = make_hint(edit);
  hint->setText(text);
  hint->setAccessibleName(text);
  hint->adjustSize();
  hint->move(place_beside(edit, hint->size()));
  hint->show();
  hint->findChild<QTimer*>()->start();
  QAccessibleEvent alert(hint, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void hide_refusal_hint(QWidget& edit) {
  if (QLabel* hint = hint_of(edit)) hint->hide();
}

QLabel* shown_refusal_hint(const QWidget& edit) {
  QLabel* hint = hint_of(edit);
  return hint && hint->isVisible() ? hint : nullptr;
}

}  // namespace tanager::ui

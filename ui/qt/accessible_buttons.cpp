/*
 * A factory hooked into Qt's accessibility gives each check box and radio button a wrapper that
 * reads its name and state from the live widget. Press and toggle both become click(), whose
 * clicked signal takes the button views to Dialog::user_click; their refresh then shows the state
 * the model chose.
 */
#include "ui/qt/accessible_buttons.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QRadioButton>

namespace tanager::ui {

namespace {

class AccessibleCheckButton : public QAccessibleWidget {
 public:
  AccessibleCheckButton(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

  QString text(QAccessible::Text kind) const override {
    QString shown = QAccessibleWidget::text(kind);
    // The base class does not read a button's caption, so without this a button with no accessible
    // name set would be nameless.
    if (kind == QAccessible::Name && shown.isEmpty()) shown = button()->text();
    return shown;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    const auto* check_box = qobject_cast<const QCheckBox*>(button());
    const Qt::CheckState check = check_box ? check_box->checkState()
                                 : button()->isChecked() ? Qt::Checked
                                                         : Qt::Unchecked;
    // An indeterminate box reports both checked and mixed; a radio has no third state and is never
    // mixed.
    state.checked = check != Qt::Unchecked;
    state.checkStateMixed = check == Qt::PartiallyChecked;
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction() || action == toggleAction()) {
      if (button()->isEnabled()) button()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt asks with the object's own class name, then those of its base classes, so subclasses match
// too. It takes ownership of the returned interface; nullptr leaves the object to other factories.
QAccessibleInterface* check_button_interface(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QRadioButton")) {
    return new AccessibleCheckButton(static_cast<QRadioButton*>(object), QAccessible::RadioButton);
  }
  if (class_name == QLatin1String("QCheckBox")) {
    return new AccessibleCheckButton(static_cast<QCheckBox*>(object), QAccessible::CheckBox);
  }
  return nullptr;
}

}  // namespace

void install_accessible_buttons() {
  // Every check box and radio view calls this from its constructor; the static's initializer runs
  // once, so the factory is installed a single time.
  static const bool installed = [] {
    QAccessible::installFactory(check_button_interface);
    return true;
  }();
  (void)installed;
}

}  // namespace tanager::ui

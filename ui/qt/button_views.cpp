// Push buttons, check boxes and radio buttons. A click changes nothing by itself: the model decides the
// new state (toggle, three-state cycle, radio group) and the view shows it again.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "ui/qt/accessible_buttons.h"
#include "ui/qt/control_views.h"
#include "ui/qt/qt_text.h"

namespace tanager::ui {

namespace {

template <typename Button>
class ButtonViewOf : public ControlView {
 public:
  ButtonViewOf(Dialog& dialog, const ControlSpec& spec, QWidget* parent)
      : ControlView(dialog, spec.id), button_(new Button(parent)), named_with_row_((spec.styles & STYLE_NAMED_WITH_ROW) != 0) {
    QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
      this->dialog().user_click(id());
      refresh();
    });
  }
  QWidget* widget() const override { return button_; }

  // The layout's name is the row's label (following its caption) for a button named with its row.
  void set_accessible_name(const QString& name) override {
    ControlView::set_accessible_name(name);
    row_name_ = name;
    show_name(button_->text());
  }

 protected:
  bool named_by_caption() const override { return true; }
  void show_state(const ControlState& state) override {
    const QString text = to_qt(state.text);
    button_->setText(text);
    show_name(text);
    show_check(state.check);
  }
  virtual void show_check(int /*check*/) {}

  Button* button_;

 private:
  void show_name(const QString& caption) {
    const bool with_row = named_with_row_ && !caption.isEmpty() && !row_name_.isEmpty();
    button_->setAccessibleName(with_row ? caption + ' ' + row_name_ : name_for_caption(caption));
  }

  bool named_with_row_;
  QString row_name_;
};

class PushButtonView : public ButtonViewOf<QPushButton> {
 public:
  PushButtonView(Dialog& dialog, const ControlSpec& spec, QWidget* parent) : ButtonViewOf(dialog, spec, parent) {
    // Return presses the default button only, never whichever button comes next in the focus chain.
    button_->setAutoDefault(false);
    button_->setDefault((spec.styles & STYLE_DEFAULT) != 0);
  }
};

class CheckBoxView : public ButtonViewOf<QCheckBox> {
 public:
  CheckBoxView(Dialog& dialog, const ControlSpec& spec, QWidget* parent) : ButtonViewOf(dialog, spec, parent) {
    install_accessible_buttons();
    button_->setTristate((spec.styles & STYLE_THREE_STATE) != 0);
  }

 protected:
  void show_check(int check) override {
    button_->setCheckState(check == CHECK_CHECKED         ? Qt::Checked
                           : check == CHECK_INDETERMINATE ? Qt::PartiallyChecked
                                                          : Qt::Unchecked);
  }
};

class RadioView : public ButtonViewOf<QRadioButton> {
 public:
  RadioView(Dialog& dialog, const ControlSpec& spec, QWidget* parent) : ButtonViewOf(dialog, spec, parent) {
    install_accessible_buttons();
    // The model knows the groups of the template; Qt's grouping by parent widget would differ.
    button_->setAutoExclusive(false);
  }

 protected:
  void show_check(int check) override { button_->setChecked(check == CHECK_CHECKED); }
};

}  // namespace

std::unique_ptr<ControlView> make_button_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  return std::make_unique<PushButtonView>(dialog, spec, parent);
}

std::unique_ptr<ControlView> make_check_box_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  return std::make_unique<CheckBoxView>(dialog, spec, parent);
}

std::unique_ptr<ControlView> make_radio_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  return std::make_unique<RadioView>(dialog, spec, parent);
}

}  // namespace tanager::ui

// Labels, group boxes and edits.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <vector>

#include "ui/qt/control_views.h"
#include "ui/qt/line_typing.h"
#include "ui/qt/qt_text.h"

namespace tanager::ui {

namespace {

// The handler gives a label's colour whenever it is drawn, as the platform asks it at every repaint;
// drawing starts only once the window shows, after the handler's initialisation.
class ColouredLabel : public QLabel {
 public:
  ColouredLabel(Dialog& dialog, int id, QWidget* parent)
      : QLabel(parent), dialog_(dialog), id_(id), normal_(palette()) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPalette wanted = normal_;
    if (const std::optional<Colour> colour = dialog_.label_colour(id_)) {
      wanted.setColor(QPalette::WindowText, QColor(colour->red, colour->green, colour->blue));
    }
    if (wanted != palette()) setPalette(wanted);
    QLabel::paintEvent(event);
  }

 private:
  Dialog& dialog_;
  int id_;
  QPalette normal_;
};

class LabelView : public ControlView {
 public:
  LabelView(Dialog& dialog, const ControlSpec& spec, QWidget* parent)
      : ControlView(dialog, spec.id), label_(new ColouredLabel(dialog, spec.id, parent)) {
    label_->setTextFormat(Qt::PlainText);
    if (spec.room > 0) label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance(QChar(0x4E2D)) * spec.room);
  }
  QWidget* widget() const override { return label_; }

  // The first control the label names is its buddy, which assistive technology reports as labelled by it.
  void name_after_caption(ControlView& named, const QString& fallback) override {
    named_.push_back({&named, fallback});
    if (!label_->buddy()) label_->setBuddy(named.focus_widget());
    rename(named_.back(), label_->text());
  }

 protected:
  bool named_by_caption() const override { return true; }
  // Any change of the control draws it again, so its colour is asked again.
  void show_state(const ControlState& state) override {
    const QString text = to_qt(state.text);
    label_->setText(text);
    label_->setAccessibleName(name_for_caption(text));
    label_->update();
    for (const Named& named : named_) rename(named, text);
  }

 private:
  struct Named {
    ControlView* view;
    QString fallback;
  };
  static void rename(const Named& named, const QString& caption) {
    named.view->set_accessible_name(caption.isEmpty() ? named.fallback : caption);
  }

  ColouredLabel* label_;
  std::vector<Named> named_;
};

class GroupView : public ControlView {
 public:
  GroupView(Dialog& dialog, const ControlSpec& spec, QWidget* parent)
      : ControlView(dialog, spec.id), box_(new QGroupBox(parent)) {}
  QWidget* widget() const override { return box_; }

 protected:
  bool named_by_caption() const override { return true; }
  void show_state(const ControlState& state) override {
    const QString text = to_qt(state.text);
    box_->setTitle(text);
    box_->setAccessibleName(name_for_caption(text));
  }
  // A disabled group box only greys its caption: the controls inside keep their own state and colours
  // (a palette would pass the grey on to every control inside, so only the box's own title is styled).
  void show_enabled(bool enabled) override {
    const QColor grey = box_->palette().color(QPalette::Disabled, QPalette::WindowText);
    box_->setStyleSheet(enabled ? QString()
                                : QStringLiteral("QGroupBox#%1::title { color: %2; }").arg(box_->objectName(), grey.name()));
  }

 private:
  QGroupBox* box_;
};

// Room for the typing limit: a digit per byte for numbers; for text, a Chinese character per two bytes
// and a few more, since a name read from the game may be wider than what can be typed (an empty name
// field shows as a row of ？). Within bounds that keep both tiny and huge limits readable.
int width_for_limit(const QWidget& widget, int limit, bool digits) {
  constexpr int FRAME = 14;
  constexpr int NARROWEST = 36;
  constexpr int WIDEST = 360;
  constexpr int SPARE_CHARACTERS = 3;
  const QFontMetrics metrics(widget.font());
  const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
  const int chinese = metrics.horizontalAdvance(QChar(0x4E2D));
  const int room = digits ? digit * limit : std::max(digit * limit, chinese * (limit / 2 + SPARE_CHARACTERS));
  return std::clamp(room + FRAME, NARROWEST, WIDEST);
}

// A one-line edit whose preferred width follows its typing limit instead of Qt's fixed default.
class LimitedLineEdit : public QLineEdit {
 public:
  LimitedLineEdit(QWidget* parent, bool digits) : QLineEdit(parent), digits_(digits) {}
  void set_limit(int limit) {
    if (limit == limit_) return;
    limit_ = limit;
    setMinimumWidth(limit > 0 ? width_for_limit(*this, limit, digits_) : 0);
    updateGeometry();
  }
  QSize sizeHint() const override {
    QSize size = QLineEdit::sizeHint();
    if (limit_ > 0) size.setWidth(width_for_limit(*this, limit_, digits_));
    return size;
  }

 private:
  bool digits_;
  int limit_ = 0;
};

class LineEditView : public ControlView {
 public:
  LineEditView(Dialog& dialog, const ControlSpec& spec, QWidget* parent)
      : ControlView(dialog, spec.id), line_(new LimitedLineEdit(parent, (spec.styles & STYLE_DIGITS) != 0)) {
    line_->setReadOnly((spec.styles & STYLE_READ_ONLY) != 0);
    route_typing(*line_, dialog, *this);
  }
  QWidget* widget() const override { return line_; }

 protected:
  void show_state(const ControlState& state) override {
    const QString text = to_qt(state.text);
    if (line_->text() != text) line_->setText(text);
    line_->set_limit(state.limit);
  }

 private:
  LimitedLineEdit* line_;
};

// Several lines of text, a few lines tall unless the layout gives it more.
class LinesEdit : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  QSize sizeHint() const override {
    constexpr int LINES = 4;
    QSize size = QPlainTextEdit::sizeHint();
    size.setHeight(fontMetrics().lineSpacing() * LINES + 2 * frameWidth() +
                   2 * static_cast<int>(document()->documentMargin()));
    return size;
  }
};

class TextEditView : public ControlView {
 public:
  TextEditView(Dialog& dialog, const ControlSpec& spec, QWidget* parent)
      : ControlView(dialog, spec.id), text_(new LinesEdit(parent)) {
    text_->setReadOnly((spec.styles & STYLE_READ_ONLY) != 0);
    text_->setTabChangesFocus(true);
    route_typing(*text_, dialog, *this);
  }
  QWidget* widget() const override { return text_; }

 protected:
  void show_state(const ControlState& state) override {
    const QString text = to_qt_lines(state.text);
    if (text_->toPlainText() != text) text_->setPlainText(text);
  }

 private:
  LinesEdit* text_;
};

}  // namespace

std::unique_ptr<ControlView> make_label_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  return std::make_unique<LabelView>(dialog, spec, parent);
}

std::unique_ptr<ControlView> make_group_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  return std::make_unique<GroupView>(dialog, spec, parent);
}

std::unique_ptr<ControlView> make_edit_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  if ((spec.styles & STYLE_MULTILINE) != 0) return std::make_unique<TextEditView>(dialog, spec, parent);
  return std::make_unique<LineEditView>(dialog, spec, parent);
}

}  // namespace tanager::ui

#include "ui/qt/line_typing.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

#include "ui/qt/control_view.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/typing.h"

namespace tanager::ui {

namespace {

TypedText fit_to_control(const Dialog& dialog, int id, const QString& shown_before, const QString& typed, int cursor) {
  const ControlState& state = dialog.state(id);
  const uint32_t styles = state.spec.styles;
  return fit_typing(shown_before, typed, cursor,
                    {state.limit, (styles & STYLE_DIGITS) != 0, (styles & STYLE_MULTILINE) != 0});
}

}  // namespace

void route_typing(QLineEdit& line, Dialog& dialog, ControlView& view) {
  QObject::connect(&line, &QLineEdit::textEdited, &line, [&line, &dialog, &view](const QString& typed) {
    const int id = view.id();
    const QString before = to_qt(dialog.state(id).text);
    const TypedText fitted = fit_to_control(dialog, id, before, typed, line.cursorPosition());
    if (fitted.text != before) dialog.user_type(id, from_qt(fitted.text));
    view.refresh();
    line.setCursorPosition(std::min(fitted.cursor, static_cast<int>(line.text().size())));
  });
}

// A plain text edit tells no typing from setting; the view sets its text with signals blocked, so every
// change it reports is the person's.
void route_typing(QPlainTextEdit& text, Dialog& dialog, ControlView& view) {
  QObject::connect(&text, &QPlainTextEdit::textChanged, &text, [&text, &dialog, &view] {
    const int id = view.id();
    const QString before = to_qt_lines(dialog.state(id).text);
    if (text.toPlainText() == before) return;  // a change of format only
    const TypedText fitted = fit_to_control(dialog, id, before, text.toPlainText(), text.textCursor().position());
    if (fitted.text != before) dialog.user_type(id, from_qt_lines(fitted.text));
    view.refresh();
    QTextCursor cursor = text.textCursor();
    cursor.setPosition(std::min(fitted.cursor, static_cast<int>(text.toPlainText().size())));
    const QSignalBlocker blocker(text);
    text.setTextCursor(cursor);
  });
}

}  // namespace tanager::ui

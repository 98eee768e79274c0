/*
 * Fits what a person types to the model's rules before the model takes it. For each change the
 * model's text serves as the text before, the widget's text is fitted against it, and the result
 * goes to the Dialog if it differs. The view is then refreshed from the model, which so decides
 * what stays on show. Cursor and hint come last, since the refresh may replace the text and the
 * dialog's state may have changed.
 */
#include "ui/qt/line_typing.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

#include "ui/qt/control_view.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/refusal_hint.h"
#include "ui/qt/typing.h"

namespace tanager::ui {

namespace {

// The model's rules as the widget's characters meet them; a line end of several lines is the model's
// CR LF.
TypedText fit_to_control(const Dialog& dialog, int id, const QString& shown_before, const QString& typed, int cursor) {
  const ControlState& state = dialog.state(id);
  const bool lines = (state.spec.styles & STYLE_MULTILINE) != 0;
  TypingRules rules{state.limit, (state.spec.styles & STYLE_DIGITS) != 0, lines};
  const CharacterRule* rule = state.rule ? &*state.rule : nullptr;
  rules.accepts = [rule, lines](const QString& character) {
    if (!fits_gbk(character)) return false;
    return !rule || !rule->accepts || rule->accepts(lines ? from_qt_lines(character) : from_qt(character));
  };
  rules.most_characters = rule ? rule->most_characters : 0;
  return fit_typing(shown_before, typed, cursor, rules);
}

void show_hint_of(QWidget& edit, const Dialog& dialog, int id, const TypedText& fitted) {
  const ControlState& state = dialog.state(id);
  if (fitted.refused && state.rule && !state.rule->refusal_hint.empty()) {
    show_refusal_hint(edit, to_qt(state.rule->refusal_hint));
  } else {
    hide_refusal_hint(edit);
  }
}

}  // namespace

void route_typing(QLineEdit& line, Dialog& dialog, ControlView& view, LineChanges changes) {
  auto typed = [&line, &dialog, &view](const QString& text) {
    const int id = view.id();
    const QString before = to_qt(dialog.state(id).text);
    const TypedText fitted = fit_to_control(dialog, id, before, text, line.cursorPosition());
    // Typing that is refused outright sends the model nothing, yet the refresh below still runs
    // and puts the model's text back in the widget.
    if (fitted.text != before) dialog.user_type(id, from_qt(fitted.text));
    view.refresh();
    // The model may hold less than the fitted text by now: a fitted cursor of 5 in a text of 3
    // characters becomes 3.
    line.setCursorPosition(std::min(fitted.cursor, static_cast<int>(line.text().size())));
    show_hint_of(line, dialog, id, fitted);
  };
  // QLineEdit emits textChanged for text set by code as well, textEdited only for the person's
  // edits.
  if (changes == LineChanges::Any) {
    QObject::connect(&line, &QLineEdit::textChanged, &line, typed);
  } else {
    QObject::connect(&line, &QLineEdit::textEdited, &line, typed);
  }
}

// A plain text edit tells no typing from setting; the view sets its text with signals blocked, so every
// change it reports is the person's.
void route_typing(QPlainTextEdit& text, Dialog& dialog, ControlView& view) {
  QObject::connect(&text, &QPlainTextEdit::textChanged, &text, [&text, &dialog, &view] {
    const int id = view.id();
    // Compared in the widget's form so that cursor positions agree: "AB", a line end and "C" are
    // five characters with the model's CR LF but four in the widget.
    const QString before = to_qt_lines(dialog.state(id).text);
    if (text.toPlainText() == before) return;  // a change of format only
    const TypedText fitted = fit_to_control(dialog, id, before, text.toPlainText(), text.textCursor().position());
    if (fitted.text != before) dialog.user_type(id, from_qt_lines(fitted.text));
    view.refresh();
    QTextCursor cursor = text.textCursor();
    cursor.setPosition(std::min(fitted.cursor, static_cast<int>(text.toPlainText().size())));
    {
      const QSignalBlocker blocker(text);
      text.setTextCursor(cursor);
    }
    show_hint_of(text, dialog, id, fitted);
  });
}

}  // namespace tanager::ui

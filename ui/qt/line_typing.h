// Typing into edit widgets goes to the model through Dialog::user_type; the widget then shows the
// model's text, so typing the model refuses or cuts never stays on screen. Typing that leaves the text as
// it was (refused whole) does not reach the model, as the platform's edit box reports no change then. A
// character the system's text cannot hold (no GBK form) is refused, and one the edit's character rule
// refuses shows the rule's hint beside the edit.
#pragma once

class QLineEdit;
class QPlainTextEdit;

namespace tanager::ui {

class ControlView;
class Dialog;

// Which changes of a line edit are the person's. The view sets the text with the widget's signals
// blocked, so every other change is: typing, pasting, undoing, and a text set through the accessibility
// interface, as a screen reader or an automation tool sets it. The edit field of a combo box also takes
// the text of an entry the person picks, which is a pick and no typing: there only typing counts.
enum class LineChanges { Any, TypedOnly };

void route_typing(QLineEdit& line, Dialog& dialog, ControlView& view, LineChanges changes = LineChanges::Any);
void route_typing(QPlainTextEdit& text, Dialog& dialog, ControlView& view);

}  // namespace tanager::ui

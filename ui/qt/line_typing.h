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

void route_typing(QLineEdit& line, Dialog& dialog, ControlView& view);
void route_typing(QPlainTextEdit& text, Dialog& dialog, ControlView& view);

}  // namespace tanager::ui

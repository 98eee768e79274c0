// The short hint shown beside an edit when typing lost a character to the edit's character rule: a
// small floating label that takes no room in the window's layout, goes by itself after a few seconds or
// at the next typing the edit takes whole, and is announced to assistive technology as an alert.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tanager::ui {

void show_refusal_hint(QWidget& edit, const QString& text);
void hide_refusal_hint(QWidget& edit);
// The hint of the edit while it shows; null otherwise.
QLabel* shown_refusal_hint(const QWidget& edit);

}  // namespace tanager::ui

// The windows speak Simplified Chinese; Qt's own texts (the buttons of the file dialogs and message
// boxes) do so too when Qt's translations are installed.
#pragma once

class QApplication;

namespace tanager::ui {

// Loads Qt's Simplified Chinese translations, if present; without them Qt's own texts stay English.
void apply_chinese_translations(QApplication& application);

}  // namespace tanager::ui

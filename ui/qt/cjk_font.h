// The windows speak Simplified Chinese (and a little Japanese): the application font must be one that
// has those characters, or captions show as boxes.
#pragma once

#include <QString>

class QApplication;

namespace tanager::ui {

// Sets the application font to the first installed CJK family of a preferred list and returns it;
// returns an empty text and leaves the font alone when none is installed.
QString apply_cjk_font(QApplication& application);

}  // namespace tanager::ui

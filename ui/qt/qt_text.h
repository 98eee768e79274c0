// The one crossing between the system's GBK text and Qt's Unicode strings.
#pragma once

#include <QString>
#include <string>

namespace tanager::ui {

QString to_qt(const std::string& gbk_text);
std::string from_qt(const QString& text);

// A several-line edit keeps the platform's line ends ("\r\n") in the model and Qt's ("\n") in the widget.
QString to_qt_lines(const std::string& gbk_text);
std::string from_qt_lines(const QString& text);

// Bytes the text takes in GBK, as typing limits count them.
int gbk_size(const QString& text);

}  // namespace tanager::ui

// The one crossing between the system's GBK text and Qt's Unicode strings, and between Qt's file names
// and the operating system's paths.
#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace tanager::ui {

QString to_qt(const std::string& gbk_text);
std::string from_qt(const QString& text);

// A several-line edit keeps the platform's line ends ("\r\n") in the model and Qt's ("\n") in the widget.
QString to_qt_lines(const std::string& gbk_text);
std::string from_qt_lines(const QString& text);

// A file name Qt gives (a file dialog's answer, a dropped file) as the operating system's path, in the
// platform's own encoding of file names (not GBK: a file name is not the system's text).
std::filesystem::path path_from_qt(const QString& file_name);
// The other way: an operating system's path as Qt names the file (shown in full, whatever its characters).
QString path_to_qt(const std::filesystem::path& path);

// Bytes the text takes in GBK, as typing limits count them.
int gbk_size(const QString& text);
// Whether every character of the text has a GBK form, so that the system's text can hold it.
bool fits_gbk(const QString& text);

}  // namespace tanager::ui

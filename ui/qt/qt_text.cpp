/*
 * Text crosses by way of UTF-8 in both directions, while paths go through the platform's native
 * form and never touch GBK.
 */
#include "ui/qt/qt_text.h"

#include <QDir>
#include <QFile>

#include "base/gbk.h"

namespace tanager::ui {

QString to_qt(const std::string& gbk_text) { return QString::fromStdString(gbk_to_utf8(gbk_text)); }

std::string from_qt(const QString& text) { return utf8_to_gbk(text.toStdString()); }

// Only whole "\r\n" pairs are replaced; a lone "\n" in the model's text passes unchanged and would
// come back from from_qt_lines as "\r\n".
QString to_qt_lines(const std::string& gbk_text) {
  return to_qt(gbk_text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string from_qt_lines(const QString& text) {
  // The replacement works in place, hence the copy. The text must hold bare "\n" ends, since an
  // existing "\r\n" would become "\r\r\n".
  return from_qt(QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

std::filesystem::path path_from_qt(const QString& file_name) {
  const QString native = QDir::toNativeSeparators(file_name);
#ifdef _WIN32
  return std::filesystem::path(native.toStdWString());
#else
  const QByteArray encoded = QFile::encodeName(native);
  return std::filesystem::path(std::string(encoded.constData(), static_cast<std::size_t>(encoded.size())));
#endif
}

QString path_to_qt(const std::filesystem::path& path) {
#ifdef _WIN32
  return QDir::fromNativeSeparators(QString::fromStdWString(path.native()));
#else
  const std::string& native = path.native();
  return QFile::decodeName(QByteArray(native.data(), static_cast<qsizetype>(native.size())));
#endif
}

// Counts converted bytes, not characters: "中a" gives 3, two for the Chinese character and one for
// the letter.
int gbk_size(const QString& text) { return static_cast<int>(from_qt(text).size()); }

bool fits_gbk(const QString& text) { return utf8_fits_gbk(text.toStdString()); }

}  // namespace tanager::ui

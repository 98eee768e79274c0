#include "ui/qt/cjk_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace tanager::ui {

namespace {

// Simplified Chinese forms first; the Japanese and Traditional cuts still cover every character used.
const char* const CJK_FAMILIES[] = {
    "Noto Sans CJK SC",  "Noto Sans SC",     "Source Han Sans SC", "WenQuanYi Micro Hei",
    "WenQuanYi Zen Hei", "Noto Sans CJK JP", "Noto Sans CJK TC",   "Droid Sans Fallback",
};

}  // namespace

QString apply_cjk_font(QApplication& application) {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : CJK_FAMILIES) {
    if (!installed.contains(QString::fromLatin1(family))) continue;
    QFont font = application.font();
    font.setFamilies({QString::fromLatin1(family)});
    application.setFont(font);
    return QString::fromLatin1(family);
  }
  return {};
}

}  // namespace tanager::ui

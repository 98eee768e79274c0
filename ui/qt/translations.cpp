/*
 * Installs Qt's own Chinese texts application-wide when their catalogue loads.
 */
#include "ui/qt/translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tanager::ui {

void apply_chinese_translations(QApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    // Without this, the unused translator would live on as the application's child.
    delete translator;
  }
}

}  // namespace tanager::ui

// Every template of the application opened as a real Qt window (offscreen), and the main window run
// with its own handler, shown, photographed and closed as the person closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include "app/application.h"
#include "app/main_window_ids.h"
#include "app/templates.h"
#include "base/gbk.h"
#include "save/save_image.h"
#include "ui/qt/cjk_font.h"
#include "ui/qt/qt_shell.h"
#include "ui/qt/qt_text.h"

namespace tanager {
namespace {

QApplication& qt_application() {
  static int argc = 1;
  static char name[] = "test_app_templates";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    auto* made = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!made) made = new QApplication(argc, argv);
    ui::apply_cjk_font(*made);
    return made;
  }();
  return *application;
}

// Shows the window, lets the check look at it once it is on screen, then ends the dialog.
class ShowOnce : public ui::DialogHandler {
 public:
  ShowOnce(ui::QtShell& shell, std::function<void(ui::Dialog&, QDialog&)> check)
      : shell_(shell), check_(std::move(check)) {}

  void on_init(ui::Dialog& dialog) override {
    QTimer::singleShot(0, [this, &dialog] {
      QDialog* window = shell_.window_of(&dialog);
      EXPECT_NE(window, nullptr);
      if (window) check_(dialog, *window);
      dialog.end(0);
    });
  }

 private:
  ui::QtShell& shell_;
  std::function<void(ui::Dialog&, QDialog&)> check_;
};

TEST(AppTemplates, EveryTemplateOpensAsAWindowWithAllItsControls) {
  qt_application();
  ui::QtShell shell;
  const auto templates = all_templates();
  ASSERT_FALSE(templates.empty());
  for (const ui::DialogTemplate* dialog_template : templates) {
    SCOPED_TRACE(dialog_template->number);
    bool shown = false;
    ShowOnce handler(shell, [&](ui::Dialog& dialog, QDialog& window) {
      shown = window.isVisible();
      EXPECT_EQ(window.windowTitle(), ui::to_qt(dialog.title()));
      const auto widgets = window.findChildren<QWidget*>();
      EXPECT_GE(widgets.size(), static_cast<qsizetype>(ui::template_controls(*dialog_template).size()));
      EXPECT_GT(window.width(), 0);
    });
    EXPECT_EQ(shell.run_modal(*dialog_template, nullptr, handler), 0);
    EXPECT_TRUE(shown);
  }
}

TEST(AppTemplates, TheMainWindowShowsItsBlankImageAndClosesWithResultZero) {
  qt_application();
  crc16_init();
  ui::QtShell shell;
  Application editor(shell, 1);
  bool photographed = false;
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QString::fromLatin1(main_ids::TITLE));
    const QDir folder(QString::fromUtf8(TANAGER_SCREENSHOT_DIR));
    photographed = window->grab().save(folder.filePath(QStringLiteral("main_window.png")));
    window->close();
  });
  EXPECT_EQ(editor.run(), 0);
  EXPECT_TRUE(photographed);
  EXPECT_FALSE(editor.image().present);
}

}  // namespace
}  // namespace tanager

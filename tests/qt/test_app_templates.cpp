// Every template of the application opened as a real Qt window (offscreen) with a widget for each of
// its controls, and the main window run with its own handler: photographed, typed into and clicked
// through its widgets, and closed as the person closes it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>

#include "app/application.h"
#include "app/main_window_ids.h"
#include "app/templates.h"
#include "save/save_image.h"
#include "tests/qt/qt_harness.h"
#include "ui/qt/qt_shell.h"
#include "ui/qt/qt_text.h"

namespace tanager {
namespace {

using ui::qt_test::control;

// Ends the dialog when the person closes it, whatever the template.
class Closable : public ui::DialogHandler {
 public:
  void on_close(ui::Dialog& dialog) override { dialog.end(0); }
};

TEST(AppTemplates, EveryTemplateOpensAsAWindowWithAWidgetPerControl) {
  ui::QtShell shell;
  const auto templates = all_templates();
  ASSERT_FALSE(templates.empty());
  for (const ui::DialogTemplate* dialog_template : templates) {
    SCOPED_TRACE(dialog_template->number);
    Closable handler;
    bool shown = false;
    ui::qt_test::run_window(shell, *dialog_template, handler, [&](ui::DialogWindow& window) {
      shown = window.isVisible();
      EXPECT_EQ(window.windowTitle(), ui::to_qt(window.model().title()) + ui::path_to_qt(window.model().title_path()));
      for (const ui::ControlSpec* spec : ui::template_controls(*dialog_template)) {
        EXPECT_NE(control<QWidget>(window, spec->id), nullptr) << "control " << spec->id;
      }
      window.close();
    });
    EXPECT_TRUE(shown);
  }
}

// Room a desktop takes from a 1366 x 768 screen for the window's title bar and a panel.
constexpr int SCREEN_WIDTH = 1366;
constexpr int SCREEN_HEIGHT = 768 - 60;

// Every window fits the screen with each caption shown whole; each is photographed into the build
// folder (template_N.png) for a person to look at.
TEST(AppTemplates, EveryTemplateFitsTheScreenWithEveryCaptionWhole) {
  ui::QtShell shell;
  const QDir folder(QString::fromUtf8(TANAGER_SCREENSHOT_DIR));
  for (const ui::DialogTemplate* dialog_template : all_templates()) {
    SCOPED_TRACE(dialog_template->number);
    Closable handler;
    ui::qt_test::run_window(shell, *dialog_template, handler, [&](ui::DialogWindow& window) {
      EXPECT_LE(window.frameGeometry().width(), SCREEN_WIDTH);
      EXPECT_LE(window.frameGeometry().height(), SCREEN_HEIGHT);
      for (QWidget* widget : window.findChildren<QWidget*>()) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const bool captioned = qobject_cast<QLabel*>(widget) || (button && !button->text().isEmpty());
        if (captioned && widget->isVisible()) {
          EXPECT_GE(widget->width(), widget->sizeHint().width()) << widget->accessibleName().toStdString();
        }
      }
      window.grab().save(folder.filePath(QStringLiteral("template_%1.png").arg(dialog_template->number)));
      window.close();
    });
  }
}

TEST(AppTemplates, TheMainWindowTakesTypingAndClicksAndClosesWithResultZero) {
  crc16_init();
  ui::QtShell shell;
  Application editor(shell, 1);
  bool photographed = false;
  ui::qt_test::on_next_modal([&](QWidget& shown) {
    auto* window = dynamic_cast<ui::DialogWindow*>(&shown);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QString::fromLatin1(main_ids::TITLE));
    const QDir folder(QString::fromUtf8(TANAGER_SCREENSHOT_DIR));
    photographed = window->grab().save(folder.filePath(QStringLiteral("main_window.png")));

    auto* trainer_id = control<QLineEdit>(*window, main_ids::TRAINER_ID);
    auto* export_button = control<QPushButton>(*window, main_ids::PAR_EXPORT);
    if (trainer_id && export_button) {
      trainer_id->selectAll();
      QTest::keyClicks(trainer_id, QStringLiteral("70000"));
      EXPECT_EQ(window->model().text(main_ids::TRAINER_ID), "70000");
      // The export dialog opens on the committed form; closing it returns to the window.
      bool export_opened = false;
      ui::qt_test::on_next_modal([&](QWidget& dialog) {
        export_opened = true;
        dialog.close();
      });
      QTest::mouseClick(export_button, Qt::LeftButton);
      EXPECT_TRUE(export_opened);
      EXPECT_EQ(window->model().text(main_ids::TRAINER_ID), "65535");
      EXPECT_EQ(trainer_id->text(), QStringLiteral("65535"));
      EXPECT_EQ(window->windowTitle(), QLatin1Char('*') + QString::fromLatin1(main_ids::TITLE));
    }
    // Escape leaves the window alone; its close box asks about the unsaved trainer id first.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    bool asked = false;
    ui::qt_test::on_next_modal([&asked](QWidget& box_shown) {
      auto* box = qobject_cast<QMessageBox*>(&box_shown);
      ASSERT_NE(box, nullptr);
      asked = true;
      box->button(QMessageBox::Discard)->click();
    });
    window->close();
    EXPECT_TRUE(asked);
  });
  EXPECT_EQ(editor.run(), 0);
  EXPECT_TRUE(photographed);
  EXPECT_FALSE(editor.image().present);
}

}  // namespace
}  // namespace tanager

// Windows keep their shape as the person uses them: the main window does not grow when a save's names
// fill its party labels, and the records editor's two columns of rows line up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "app/application.h"
#include "app/record_counters.h"
#include "app/records_editor.h"
#include "save/save_image.h"
#include "tests/qt/qt_harness.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using ui::qt_test::control;

TEST(WindowLayout, TheMainWindowKeepsItsSizeWhenASaveLoads) {
  crc16_init();
  ui::QtShell shell;
  Application editor(shell, 1);
  ui::qt_test::on_next_modal([&](QWidget& shown) {
    const QSize blank = shown.size();
    image_load(editor.image(), testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav"));
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
    EXPECT_TRUE(editor.image().present);
    EXPECT_EQ(shown.width(), blank.width());
    EXPECT_EQ(shown.height(), blank.height());
    EXPECT_LE(shown.minimumSizeHint().width(), blank.width());
    EXPECT_LE(shown.width(), 1366);
    shown.close();
  });
  EXPECT_EQ(editor.run(), 0);
}

TEST(WindowLayout, TheRecordsEditorLinesUpTheRowsOfItsTwoColumns) {
  ui::QtShell shell;
  SaveImage image;
  ui::qt_test::on_next_modal([](QWidget& window) {
    constexpr int GENERAL_EDITS[] = {102, 104, 106, 108, 110, 112};  // the disabled counts, left
    const auto underground = underground_counters();
    for (std::size_t row = 0; row < std::size(GENERAL_EDITS); ++row) {
      SCOPED_TRACE(row);
      const QWidget* left = control<QLineEdit>(window, GENERAL_EDITS[row]);
      const QWidget* right = control<QLineEdit>(window, underground[row].edit);
      ASSERT_TRUE(left && right);
      EXPECT_EQ(left->mapTo(&window, QPoint(0, 0)).y(), right->mapTo(&window, QPoint(0, 0)).y());
    }
    window.close();
  });
  run_records_editor(shell, nullptr, image);
}

}  // namespace
}  // namespace tanager

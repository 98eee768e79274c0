// The box editor as a real window on the real save: it fits the smallest screen it is meant for, shows
// every label whole in its colour, and the keyboard walks its controls in reading order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QPalette>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "editors/box_editor.h"
#include "editors/box_editor_ids.h"
#include "save/save_image.h"
#include "tests/qt/qt_harness.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/real_save.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using ui::qt_test::control;
using namespace box_ids;

// The control whose widget (or a part of it) has the focus; 0 for none.
int focused_control() {
  for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
    const QString name = widget->objectName();
    if (name.startsWith(QLatin1String("id"))) return name.mid(2).section(QLatin1Char('-'), 0, 0).toInt();
  }
  return 0;
}

// The controls Tab reaches from the focused one, until it comes back.
std::vector<int> tab_round() {
  std::vector<int> reached;
  const int start = focused_control();
  for (int press = 0; press < 400; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached.push_back(focused_control());
    if (reached.back() == start) break;
  }
  return reached;
}

// Every label whole in the colour the editor gives it, and the window within the screen.
void expect_labels_whole(ui::DialogWindow& window) {
  QCoreApplication::sendPostedEvents();
  window.layout()->activate();
  window.grab();  // draws every label, which asks for its colour
  EXPECT_LE(window.frameGeometry().width(), 1366);
  EXPECT_LE(window.frameGeometry().height(), 768);
  for (const BoxRow& row : BOX_ROWS) {
    auto* label = control<QLabel>(window, row.label);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    const std::optional<ui::Colour> colour = window.model().label_colour(row.label);
    ASSERT_TRUE(colour);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(colour->red, colour->green, colour->blue));
  }
}

TEST(BoxEditorWindow, FitsTheScreenShowsEveryLabelWholeAndTabsInReadingOrder) {
  crc16_init();
  SaveImage image = testkit::real_save();
  ASSERT_TRUE(image.present);
  ui::QtShell shell;
  testkit::RecordingErrors errors;
  RandomGenerator random(1);
  bool photographed = false;
  ui::qt_test::on_next_modal([&](QWidget& shown) {
    auto* window = dynamic_cast<ui::DialogWindow*>(&shown);
    ASSERT_NE(window, nullptr);
    const QDir folder(QString::fromUtf8(TANAGER_SCREENSHOT_DIR));
    photographed = window->grab().save(folder.filePath(QStringLiteral("box_editor.png")));
    auto* up = control<QToolButton>(*window, NUMBER_ARROWS, "-up");
    ASSERT_NE(up, nullptr);
    for (int box = 1; box <= static_cast<int>(BOX_COUNT); ++box) {
      SCOPED_TRACE(box);
      EXPECT_EQ(window->model().text(NUMBER), std::to_string(box));
      expect_labels_whole(*window);
      QTest::mouseClick(up, Qt::LeftButton);
    }

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    control<QWidget>(*window, NAME)->setFocus();
    std::vector<int> expected{WALLPAPER};
    for (const BoxRow& row : BOX_ROWS)
      expected.insert(expected.end(), {row.export_button, row.import_button, row.edit_button});
    // The up-down is one stop, its up arrow.
    expected.insert(expected.end(),
                    {EXPORT_BOX, IMPORT_BOX, CLEAR_BOX, ui::ID_OK, ui::ID_CANCEL, NUMBER, NUMBER_ARROWS, NAME});
    EXPECT_EQ(tab_round(), expected);
    window->close();
  });
  run_box_editor({shell, nullptr, image, random, errors});
  EXPECT_TRUE(photographed);
  EXPECT_TRUE(errors.messages.empty());
}

// A screen reader hears which place each 导出, 导入 and 编辑 acts on: the place's label follows the caption,
// and follows the label as paging shows another box.
TEST(BoxEditorWindow, EachPlacesButtonsAreNamedWithTheirPlace) {
  crc16_init();
  SaveImage image = testkit::real_save();
  ASSERT_TRUE(image.present);
  ui::QtShell shell;
  testkit::RecordingErrors errors;
  RandomGenerator random(1);
  ui::qt_test::on_next_modal([&](QWidget& shown) {
    auto* window = dynamic_cast<ui::DialogWindow*>(&shown);
    ASSERT_NE(window, nullptr);
    const auto expect_named_with_places = [&window] {
      for (const std::size_t place : {std::size_t{0}, std::size_t{1}, BOX_ROWS.size() - 1}) {
        const BoxRow& row = BOX_ROWS[place];
        const QString label = control<QLabel>(*window, row.label)->text();
        SCOPED_TRACE(label.toStdString());
        EXPECT_TRUE(label.startsWith(QString::number(place + 1) + QLatin1Char(':')));
        for (const auto& [button, caption] : {std::pair{row.export_button, "导出"}, std::pair{row.import_button, "导入"},
                                              std::pair{row.edit_button, "编辑"}}) {
          EXPECT_EQ(control<QPushButton>(*window, button)->accessibleName(), QString::fromUtf8(caption) + ' ' + label);
        }
      }
      EXPECT_NE(control<QPushButton>(*window, BOX_ROWS[0].export_button)->accessibleName(),
                control<QPushButton>(*window, BOX_ROWS[1].export_button)->accessibleName());
    };
    expect_named_with_places();
    QTest::mouseClick(control<QToolButton>(*window, NUMBER_ARROWS, "-up"), Qt::LeftButton);
    expect_named_with_places();
    window->close();
  });
  run_box_editor({shell, nullptr, image, random, errors});
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace tanager

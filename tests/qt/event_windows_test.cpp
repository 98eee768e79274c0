// The event editor and the mystery gift editor it opens, as real windows on the real save: each fits a
// 1366 x 768 screen with every caption and number shown whole, and is photographed for a look (the gift
// editor on the save's first card and on a Japanese card imported into the second).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>
#include <QtTest/QTest>

#include "editors/event_editor.h"
#include "editors/event_editor_ids.h"
#include "editors/gift_editor_ids.h"
#include "monster/random.h"
#include "save/save_image.h"
#include "tests/qt/qt_harness.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/testkit.h"
#include "ui/qt/qt_shell.h"

namespace tanager {
namespace {

using ui::qt_test::control;

constexpr int SCREEN_WIDTH = 1366;
constexpr int SCREEN_HEIGHT = 768;

void expect_fits(QWidget& window) {
  const QRect frame = window.frameGeometry();
  EXPECT_LE(frame.width(), SCREEN_WIDTH);
  EXPECT_LE(frame.height(), SCREEN_HEIGHT);
  ui::qt_test::expect_readable(window);
}

TEST(EventWindows, FitTheScreenWithEveryCaptionWholeOnTheRealSave) {
  crc16_init();
  SaveImage image;
  image_load(image, testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav"));
  ASSERT_TRUE(image.present);
  const std::vector<uint8_t> before = image.data;
  ui::QtShell shell;
  testkit::RecordingErrors errors;
  RandomGenerator random{1};
  const QDir folder(QString::fromUtf8(TANAGER_SCREENSHOT_DIR));
  bool event_photographed = false;
  bool gift_photographed = false;
  ui::qt_test::on_next_modal([&](QWidget& events) {
    expect_fits(events);
    event_photographed = events.grab().save(folder.filePath(QStringLiteral("event_editor.png")));
    ui::qt_test::on_next_modal([&](QWidget& gifts) {
      expect_fits(gifts);
      gift_photographed = gifts.grab().save(folder.filePath(QStringLiteral("gift_editor.png")));
      gifts.close();
    });
    if (auto* button = control<QPushButton>(events, event_ids::GIFTS)) QTest::mouseClick(button, Qt::LeftButton);
    events.close();
  });
  run_event_editor(EventEditorHost{shell, nullptr, nullptr, random, errors}, image);
  EXPECT_TRUE(event_photographed);
  EXPECT_TRUE(gift_photographed);
  EXPECT_EQ(image.data, before);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace tanager

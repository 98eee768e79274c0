// The event editor and the mystery gift editor it opens, as real windows on the real save: each fits a
// 1366 x 768 screen with every caption and number shown whole, and is photographed for a look (the gift
// editor on the save's first card and on a Japanese card imported into the second).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>
#include <QStringList>
#include <QtTest/QTest>
#include <algorithm>
#include <vector>

#include "editors/event_editor.h"
#include "editors/event_editor_ids.h"
#include "editors/gift_editor_ids.h"
#include "monster/random.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"
#include "tests/qt/qt_harness.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/real_save.h"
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

// Opens the event editor on the image, photographs it, opens the gift editor from it and photographs that.
void photograph(SaveImage& image, const QString& event_photo, const QString& gift_photo) {
  const std::vector<uint8_t> before = image.data;
  ui::QtShell shell;
  testkit::RecordingErrors errors;
  RandomGenerator random{1};
  const QDir folder(QString::fromUtf8(TANAGER_SCREENSHOT_DIR));
  bool event_photographed = event_photo.isEmpty();
  bool gift_photographed = false;
  ui::qt_test::on_next_modal([&](QWidget& events) {
    expect_fits(events);
    if (!event_photo.isEmpty()) event_photographed = events.grab().save(folder.filePath(event_photo));
    ui::qt_test::on_next_modal([&](QWidget& gifts) {
      expect_fits(gifts);
      gift_photographed = gifts.grab().save(folder.filePath(gift_photo));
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

TEST(EventWindows, FitTheScreenWithEveryCaptionWholeOnTheRealSave) {
  crc16_init();
  SaveImage image = testkit::real_save();
  ASSERT_TRUE(image.present);
  photograph(image, QStringLiteral("event_editor.png"), QStringLiteral("gift_editor.png"));
  // A Japanese card with a monster in the first card slot, its gift in the first gift slot.
  const auto card = testkit::read_fixture("gifts/pcd/025_Movie_2008_Shaymin_JPN_PPorg.pcd");
  const auto general = image.general();
  std::copy(card.begin(), card.end(), general.begin() + CARD_FIRST);
  std::copy_n(card.begin(), GIFT_STRIDE, general.begin() + GIFT_FIRST);
  photograph(image, QString(), QStringLiteral("gift_editor_japanese.png"));
}

// The gift side and the card side have the same buttons; a screen reader tells them apart by their side's
// number label, or by the groups around a monster's buttons.
TEST(EventWindows, TheGiftEditorsSidesButtonsHaveNamesOfTheirOwn) {
  crc16_init();
  SaveImage image = testkit::real_save();
  ASSERT_TRUE(image.present);
  ui::QtShell shell;
  testkit::RecordingErrors errors;
  RandomGenerator random{1};
  ui::qt_test::on_next_modal([&](QWidget& events) {
    ui::qt_test::on_next_modal([&](QWidget& gifts) {
      const auto name = [&gifts](int id) { return control<QPushButton>(gifts, id)->accessibleName(); };
      EXPECT_EQ(name(GIFT_SIDE.export_file), QString::fromUtf8("書き出し おくりもの番号"));
      EXPECT_EQ(name(CARD_SIDE.import_file), QString::fromUtf8("取り込み カード番号"));
      EXPECT_EQ(name(GIFT_SIDE.edit_monster), QString::fromUtf8("編集 おくりもの ポケモン"));
      EXPECT_EQ(name(CARD_SIDE.export_monster), QString::fromUtf8("書き出し カード ポケモン"));
      QStringList names;
      for (const GiftSideIds& side : {GIFT_SIDE, CARD_SIDE}) {
        for (const int id : {side.export_file, side.import_file, side.export_monster, side.import_monster,
                             side.edit_monster}) {
          names << name(id);
        }
      }
      EXPECT_EQ(names.removeDuplicates(), 0) << names.join(QStringLiteral(" | ")).toStdString();
      gifts.close();
    });
    if (auto* button = control<QPushButton>(events, event_ids::GIFTS)) QTest::mouseClick(button, Qt::LeftButton);
    events.close();
  });
  run_event_editor(EventEditorHost{shell, nullptr, nullptr, random, errors}, image);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace tanager

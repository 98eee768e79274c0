// `tanager FILE`: the editor opens the file named on its command line as soon as its window shows.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/application.h"
#include "app/main_window_ids.h"
#include "base/gbk.h"
#include "save/save_image.h"
#include "tests/qt/qt_harness.h"
#include "tests/testkit/testkit.h"
#include "ui/qt/qt_text.h"

namespace tanager {
namespace {

// The checks sit in a callback registered before run, because run returns only after the window
// closes, and the callback is what closes it.
TEST(CommandLine, TheStartFileOpensOnceTheWindowShows) {
  crc16_init();
  const std::filesystem::path save = testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav");
  ui::QtShell shell;
  Application editor(shell, 1);
  ui::qt_test::on_next_modal([&](QWidget& shown) {
    auto* window = dynamic_cast<ui::DialogWindow*>(&shown);
    ASSERT_NE(window, nullptr);
    const QString title = ui::to_qt(std::string(main_ids::TITLE) + " - " + gbk_display_path(save));
    // Waiting keeps the event loop turning until the title names the save, so the fields below are
    // read after the load. A timeout fails the expectation but still reaches close, which lets run
    // return.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowTitle() == title; }));
    EXPECT_EQ(ui::qt_test::control<QLineEdit>(*window, main_ids::TRAINER_NAME)->text(), "RoC");
    EXPECT_EQ(ui::qt_test::control<QLineEdit>(*window, main_ids::TRAINER_ID)->text(), "7251");
    window->close();
  });
  EXPECT_EQ(editor.run(save), 0);
}

}  // namespace
}  // namespace tanager

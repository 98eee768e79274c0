// The poffin case, Pokétch, accessory and seal editors as real windows on the real save: each fits a
// 1366 x 768 screen with every label, check box and button shown whole, and is photographed for a look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>
#include <string>

#include "editors/counter_editor.h"
#include "editors/poffin_case_editor.h"
#include "editors/poketch_editor.h"
#include "save/save_image.h"
#include "tests/qt/qt_harness.h"
#include "tests/testkit/testkit.h"
#include "ui/qt/qt_shell.h"

namespace tanager {
namespace {

constexpr int SCREEN_WIDTH = 1366;
constexpr int SCREEN_HEIGHT = 768;

// One case of the table below: photo is both the picture's file name and the trace label, and run
// shows the editor and returns once its window is closed.
struct Editor {
  const char* photo;
  std::function<void(ui::Shell&, SaveImage&)> run;
};

// The image is loaded once and handed to the four editors in turn, so an edit made in one window
// would show in the next; the callback only looks and closes.
TEST(InventoryWindows, FitTheScreenWithEveryCaptionWholeOnTheRealSave) {
  crc16_init();
  SaveImage image;
  image_load(image, testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav"));
  ASSERT_TRUE(image.present);
  const Editor editors[] = {
      {"poffin_case_editor.png", [](ui::Shell& shell, SaveImage& save) { run_poffin_case_editor(shell, nullptr, save); }},
      {"poketch_editor.png", [](ui::Shell& shell, SaveImage& save) { run_poketch_editor(shell, nullptr, save); }},
      {"accessory_editor.png", [](ui::Shell& shell, SaveImage& save) { run_accessory_editor(shell, nullptr, save); }},
      {"seal_editor.png", [](ui::Shell& shell, SaveImage& save) { run_seal_editor(shell, nullptr, save); }},
  };
  ui::QtShell shell;
  const QDir folder(QString::fromUtf8(TANAGER_SCREENSHOT_DIR));
  for (const Editor& editor : editors) {
    SCOPED_TRACE(editor.photo);
    bool photographed = false;
    // Registered again on each pass, as it serves one modal window. Capturing locals by reference
    // works because run returns before they go out of scope.
    ui::qt_test::on_next_modal([&](QWidget& window) {
      // The frame includes the title bar and borders, so contents exactly 768 high would fail
      // under any title bar.
      const QRect frame = window.frameGeometry();
      EXPECT_LE(frame.width(), SCREEN_WIDTH);
      EXPECT_LE(frame.height(), SCREEN_HEIGHT);
      ui::qt_test::expect_readable(window);
      photographed = window.grab().save(folder.filePath(QString::fromLatin1(editor.photo)));
      window.close();
    });
    editor.run(shell, image);
    // Still false if no window came up or the picture could not be written.
    EXPECT_TRUE(photographed);
  }
}

}  // namespace
}  // namespace tanager

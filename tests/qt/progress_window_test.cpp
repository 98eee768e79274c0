// The progress window of a cartridge write as a real Qt window: its workers post from their own
// threads, the window shows the erase and then the write, and closes by itself when the write is done.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <future>

#include "app/progress_dialog.h"
#include "base/file_io.h"
#include "link/adapter_connect.h"
#include "link/simulated_adapter.h"
#include "save/save_image.h"
#include "tests/qt/qt_harness.h"
#include "tests/testkit/testkit.h"
#include "ui/qt/qt_text.h"

namespace tanager {
namespace {

// Waits pass at once, but the erase's wait holds its worker until the test lets it go, so the window
// can be looked at while the erase runs.
class GatedClock : public SimulatedClock {
 public:
  void wait(std::chrono::milliseconds duration) override {
    if (duration == ERASE_WAIT) {
      reached_.set_value();
      gate_.get_future().wait();
    }
    SimulatedClock::wait(duration);
  }
  void wait_for_the_erase() { reached_.get_future().wait(); }
  void open() { gate_.set_value(); }

 private:
  std::promise<void> reached_;
  std::promise<void> gate_;
};

TEST(ProgressWindow, ShowsTheEraseThenRunsTheWriteOnWorkerThreadsAndClosesByItself) {
  testkit::TempDir dir;
  auto clock = std::make_shared<GatedClock>();
  auto adapter = std::make_shared<SimulatedAdapter>(dir / "flash.bin", clock);
  const std::vector<uint8_t> firmware(ADAPTER_FIRMWARE_LENGTH, 1);
  std::vector<uint8_t> image(IMAGE_LENGTH_512K);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 13 + i / 509);
  const AdapterAccess access{*adapter, *clock, firmware};

  ui::QtShell shell;
  bool looked = false;
  ui::qt_test::on_next_modal([&](QWidget& shown) {
    auto* window = dynamic_cast<ui::DialogWindow*>(&shown);
    ASSERT_NE(window, nullptr);
    QTimer::singleShot(10000, window, [window] {
      ADD_FAILURE() << "the progress window still runs";
      window->model().end(-1);
    });
    clock->wait_for_the_erase();
    auto* bar = ui::qt_test::control<QProgressBar>(*window, PROGRESS_BAR);
    auto* status = ui::qt_test::control<QLabel>(*window, PROGRESS_STATUS);
    auto* percent = ui::qt_test::control<QLabel>(*window, PROGRESS_PERCENT);
    ASSERT_TRUE(bar && status && percent);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(status->text(), QString::fromUtf8("flash ROM 消去中..."));
    EXPECT_EQ(percent->text(), QStringLiteral("0 [%]"));
    EXPECT_TRUE(window->windowTitle().isEmpty());
    window->close();  // the person cannot close it
    EXPECT_TRUE(window->isVisible());
    const QDir folder(QString::fromUtf8(TANAGER_SCREENSHOT_DIR));
    looked = window->grab().save(folder.filePath(QStringLiteral("progress_window.png")));
    clock->open();
  });
  const TransferOutcome outcome =
      run_progress_dialog(shell, nullptr, access, {image, IMAGE_LENGTH_512K, DIRECTION_WRITE});
  EXPECT_TRUE(looked);
  EXPECT_EQ(outcome.phase, TransferPhase::write);
  EXPECT_TRUE(outcome.result.ok());
  EXPECT_EQ(adapter->flash(), image);
}

}  // namespace
}  // namespace tanager

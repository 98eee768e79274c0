// The cartridge buttons of the main window against the simulated adapter, through the scripted shell:
// the read into a new buffer that replaces the image only when it is whole, the erase and write of the
// image on show, the progress window, and every failure leaving the image on show as it was with a
// message that names the step.
#include <filesystem>
#include <functional>

#include "app/main_window_ids.h"
#include "app/progress_dialog.h"
#include "app/unsaved_changes.h"
#include "base/file_io.h"
#include "base/gbk.h"
#include "base/le.h"
#include "link/adapter_connect.h"
#include "link/simulated_adapter.h"
#include "tests/app/main_window_session.h"

namespace tanager::testkit {
namespace {

namespace id = main_ids;
using namespace std::chrono_literals;

// Held as a std::string so that a test can append to it, as in TITLE + " - ".
const std::string TITLE = id::TITLE;
// A 512 KB save with trainer ID 7251 whose newest general block lies in the second half; the tests
// below lean on both facts.
const std::string REAL_SAVE = "saves/platinum/rocs_Pokemon_Platinum.sav";

// Hears every change of the progress window's controls as it happens.
class ControlWatcher : public ui::DialogObserver {
 public:
  explicit ControlWatcher(std::function<void(int)> changed) : changed_(std::move(changed)) {}
  void control_changed(int id) override { changed_(id); }
  void title_changed() override {}
  void focus_changed(int) override {}
  void dialog_ended() override {}

 private:
  std::function<void(int)> changed_;
};

// What the progress window shows at one moment. The defaulted comparison lets a test check a whole
// run of views as one vector, so a status text, bar or percentage that disagrees at a single step
// fails it.
struct ProgressView {
  std::string status;  // UTF-8
  int bar;
  std::string percent;
  bool operator==(const ProgressView&) const = default;
};

// The controls hold GBK text, so the status is converted before it meets the UTF-8 literals of the
// tests. The percentage is plain ASCII and needs no conversion.
ProgressView view_of(const ui::Dialog& progress) {
  return {gbk_to_utf8(progress.text(PROGRESS_STATUS)), progress.position(PROGRESS_BAR), progress.text(PROGRESS_PERCENT)};
}

// The views a complete transfer must show under one status text: 101 of them, from bar 0 with "0
// [%]" to bar 100 with "100 [%]", none skipped or repeated.
std::vector<ProgressView> views_of(const std::string& status) {
  std::vector<ProgressView> views;
  for (int p = 0; p <= 100; ++p) views.push_back({status, p, std::to_string(p) + " [%]"});
  return views;
}

class CartridgeTest : public MainWindowSession {
 protected:
  // The default initialisers of chip and clock have run before this body, which needs both. The
  // application and the simulated adapter get the same clock object, so clock->waits() is the full
  // list of waits in order. The firmware file has the exact length the link accepts; its content
  // does not matter to these tests.
  CartridgeTest() {
    write_whole_file(path_of("firmware.bin"), std::vector<uint8_t>(ADAPTER_FIRMWARE_LENGTH, 0x3C));
    app.link().clock = clock;
    app.link().firmware.chosen = path_of("firmware.bin");
    insert_cartridge(chip);
  }

  // A new simulated adapter whose flash holds the bytes.
  void insert_cartridge(const std::vector<uint8_t>& bytes) {
    // The flash file is written before the adapter is made over it. Each call gives a new adapter
    // with its own faults and counts of opens and downloads, but the clock stays, so waits add up
    // across insertions within a test. Tests read flash.bin back to see what a write left on the
    // chip.
    ASSERT_EQ(write_whole_file(path_of("flash.bin"), bytes), FileError::none);
    adapter = std::make_shared<SimulatedAdapter>(path_of("flash.bin"), clock);
    app.link().transport = adapter;
  }

  // The progress window runs: `at_open` (if any) looks at it once it is open, `each_progress` (if any)
  // every time the percentage text changes, which is the last change a progress message makes.
  void expect_progress_window(std::function<void(ui::Dialog&)> at_open = {},
                              std::function<void(ui::Dialog&)> each_progress = {}) {
    // One call serves one run of the progress window, so a test queues as many as the transfers it
    // expects to get that far. The callbacks are captured by value because the handler runs after
    // this function has returned; whatever they refer to themselves must outlive the transfer.
    shell.queue(PROGRESS_TEMPLATE, [this, at_open, each_progress](ui::Dialog& progress) {
      if (at_open) at_open(progress);
      if (!each_progress) return;
      // The fixture owns the watcher because the window is handed a bare pointer and goes on
      // calling it after this handler has returned.
      watcher = std::make_unique<ControlWatcher>([&progress, each_progress](int changed) {
        // Reacting to the percentage alone gives one call per progress message. Reacting to the
        // status or the bar as well would call several times per message and catch views that are
        // half updated.
        if (changed == PROGRESS_PERCENT) each_progress(progress);
      });
      progress.set_observer(watcher.get());
    });
  }

  // The percentages posted so far, in order. On the way it checks that every message delivered
  // went to the progress window, whatever its kind.
  std::vector<int> delivered_progress() const {
    std::vector<int> values;
    for (const DeliveredMessage& message : shell.delivered()) {
      EXPECT_EQ(message.template_number, PROGRESS_TEMPLATE);
      if (message.message == MESSAGE_PROGRESS) values.push_back(static_cast<int>(message.value));
    }
    return values;
  }

  // Opens a save file through the window as the person does.
  void open(ui::Dialog& window, const std::filesystem::path& file) {
    // The answer must be queued before the click, because the click itself runs the file dialog
    // that takes it.
    shell.queue_open({file});
    click(window, id::OPEN);
  }

  // These initialisers run before the constructor body, which puts chip into the first adapter.
  std::vector<uint8_t> chip = read_fixture(REAL_SAVE);
  std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
  std::shared_ptr<SimulatedAdapter> adapter;
  std::unique_ptr<ControlWatcher> watcher;
};

// Each percentage exactly once. A transfer has 8192 frames, about 82 to a percent, so posting a
// message for every frame would fail a comparison with this list.
std::vector<int> zero_to_hundred() {
  std::vector<int> all;
  for (int p = 0; p <= 100; ++p) all.push_back(p);
  return all;
}

TEST_F(CartridgeTest, AReadFillsANewImageThatReplacesTheOneOnShowOnlyWhenItIsWhole) {
  const std::filesystem::path file = write_file("old.sav", ImageBuilder().general_u16(Half::first, 0x78, 4660));
  std::vector<uint8_t> before;
  int changes = 0;
  bool changed_during_transfer = false;
  std::vector<ProgressView> views;
  expect_progress_window({}, [&](ui::Dialog& progress) {
    ++changes;
    // Or-ing keeps one bad moment on record even if the image is put back before the transfer
    // ends, which a check after the click would miss.
    changed_during_transfer |= app.image().data != before || app.image().path != file;
    views.push_back(view_of(progress));
  });
  run([&](ui::Dialog& window) {
    open(window, file);
    // Taken after the load and before the click, so the callback compares against the image as it
    // was on show when the transfer began.
    before = app.image().data;
    click(window, id::CARTRIDGE_READ);
    EXPECT_EQ(app.image().data, chip);
    // An image read from the cartridge belongs to no file, so the path of old.sav must go and the
    // title is left bare.
    EXPECT_TRUE(app.image().path.empty());
    EXPECT_EQ(window.title(), TITLE);
    EXPECT_EQ(window.text(id::TRAINER_ID), "7251");
  });
  EXPECT_EQ(changes, 101);
  EXPECT_FALSE(changed_during_transfer);
  EXPECT_EQ(views, views_of("flash ROM 载入中    ..."));
  EXPECT_EQ(delivered_progress(), zero_to_hundred());
  EXPECT_EQ(shell.delivered().back().message, MESSAGE_FINISHED);
  EXPECT_EQ(shell.runs(), (std::vector<int>{id::TEMPLATE, PROGRESS_TEMPLATE}));
  EXPECT_TRUE(shell.messages().empty());
}

// The first size lies between the two classes: 300000 bytes is below 512 KB, so it counts as a 256
// KB image, 0x40000 (262144) bytes are sent and the 37856 bytes after them stay off the chip.
TEST_F(CartridgeTest, AWriteErasesFirstThenSendsTheTransferLengthOfTheImageAndNoMore) {
  const struct {
    uint32_t size;
    uint32_t sent;
  } cases[] = {{300000, 0x40000}, {IMAGE_LENGTH_512K, IMAGE_LENGTH_512K}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // The flash starts full of the real save in each case, so a byte the erase had missed would
    // show up in the comparison.
    insert_cartridge(chip);
    const std::filesystem::path file = write_file("image.sav", ImageBuilder(c.size).pattern_from(0, 5));
    std::vector<uint8_t> shown;
    expect_progress_window();
    run([&](ui::Dialog& window) {
      open(window, file);
      click(window, id::CARTRIDGE_WRITE);
      // Taken after the click because the write commits the form into the image first; the bytes
      // sent are those of the committed image.
      shown = app.image().data;
      EXPECT_EQ(app.image().path, file) << "a write keeps the path";
    });
    std::vector<uint8_t> expected(shown.begin(), shown.begin() + c.sent);
    // Erased flash reads as 0xFF, so that is what must follow the bytes sent.
    expected.resize(SimulatedAdapter::FLASH_LENGTH, 0xFF);
    EXPECT_EQ(read_whole_file(path_of("flash.bin")).bytes, expected);
    EXPECT_TRUE(adapter->protocol_errors().empty());
    EXPECT_TRUE(shell.messages().empty());
  }
}

TEST_F(CartridgeTest, TheEraseShowsItsTextWithTheBarAtZeroAndWaitsFiveSecondsBeforeTheWritePhase) {
  std::optional<ProgressView> at_open;
  std::vector<ProgressView> views;
  std::vector<std::chrono::milliseconds> waits_before_writing;
  // The erase and the write share one window, so one call covers both phases. The view at opening
  // is optional so that a window that never opened fails the comparison.
  expect_progress_window([&](ui::Dialog& progress) { at_open = view_of(progress); },
                         [&](ui::Dialog& progress) {
                           // The list is still empty at the first percentage change, so this keeps
                           // the waits as they stood when the write phase first showed. It has to
                           // come before the push below.
                           if (views.empty()) waits_before_writing = clock->waits();
                           views.push_back(view_of(progress));
                         });
  run([&](ui::Dialog& window) { click(window, id::CARTRIDGE_WRITE); });
  EXPECT_EQ(at_open, (ProgressView{"flash ROM 消去中...", 0, "0 [%]"}));
  // Nothing of the write phase showed before the erase and its wait were over (the connect of the
  // erase phase downloaded the firmware and waited for the device to come back).
  EXPECT_EQ(waits_before_writing, (std::vector{2000ms, 5000ms}));
  EXPECT_EQ(views, views_of("flash ROM 写入中    ..."));
  EXPECT_EQ(delivered_progress(), zero_to_hundred()) << "the erase posts no progress";
  EXPECT_TRUE(adapter->protocol_errors().empty());
}

// The write commits the form first, so the chip comes back byte for byte only if the form puts the
// same values back and the checksums come out as they were in the real save.
TEST_F(CartridgeTest, TheRealSaveReadFromTheCartridgeAndWrittenBackLeavesTheChipAsItWas) {
  expect_progress_window();
  expect_progress_window();
  run([&](ui::Dialog& window) {
    click(window, id::CARTRIDGE_READ);
    click(window, id::CARTRIDGE_WRITE);
  });
  EXPECT_EQ(read_whole_file(path_of("flash.bin")).bytes, chip);
  EXPECT_TRUE(shell.messages().empty());
}

// The 2 second wait belongs to the device's return after a download. With firmware already running
// there is neither, so the list of waits stays empty.
TEST_F(CartridgeTest, ADeviceRunningTheFirmwareAlreadyGetsNoDownloadAndNoWait) {
  adapter->run_firmware("RGIO", "V101");
  expect_progress_window();
  run([&](ui::Dialog& window) {
    click(window, id::CARTRIDGE_READ);
    EXPECT_EQ(app.image().data, chip);
  });
  EXPECT_EQ(adapter->downloads(), 0);
  EXPECT_TRUE(clock->waits().empty());
}

// No progress window is queued: the presence check fails before one would open, and the list of
// runs at the end confirms it.
TEST_F(CartridgeTest, WithTheAdapterUnpluggedAReadChangesNothingAndAWriteStillCommitsTheForm) {
  adapter->fail({SimulatedFault::absent});
  const std::filesystem::path file = write_file("a.sav", ImageBuilder());
  std::vector<uint8_t> before;
  run([&](ui::Dialog& window) {
    open(window, file);
    type(window, id::TRAINER_ID, "4660");
    // Taken after the typing, so the comparison below also shows that a read which fails here does
    // not commit the form.
    before = app.image().data;
    click(window, id::CARTRIDGE_READ);
    EXPECT_EQ(app.image().data, before);
    EXPECT_EQ(app.image().path, file);
    EXPECT_EQ(window.text(id::TRAINER_ID), "4660") << "the unsaved edit is still on show";

    click(window, id::CARTRIDGE_WRITE);
    // The write commits before it finds the adapter missing, so the typed ID is in the image
    // although nothing was sent.
    const std::vector<uint8_t> committed = app.image().data;
    EXPECT_EQ(read_u16(app.image().general(), 0x78), 4660);
    click(window, id::SAVE);  // what a file write makes of the image: the same preparation
    EXPECT_EQ(read_file("a.sav"), committed) << "committed, with fresh checksums";
  });
  // One error for each cartridge button. No question about unsaved changes is among them, although
  // the read met an unsaved edit, so the presence check comes before that question.
  ASSERT_EQ(shell.messages().size(), 2u);
  for (const ShownMessage& message : shell.messages()) {
    EXPECT_EQ(message.text, gbk("DRAVO-IF 未连接到电脑                      ."));
    EXPECT_EQ(message.caption, "Error");
    EXPECT_EQ(message.owner_template, id::TEMPLATE);
  }
  EXPECT_EQ(shell.runs(), std::vector<int>{id::TEMPLATE});
}

// The read throws the image on show away, so it asks about unsaved changes first, and 取消 sends nothing
// to the adapter. A write puts the image on the cartridge, so nothing is unsaved after it.
TEST_F(CartridgeTest, AReadAsksAboutUnsavedChangesFirstAndAWriteLeavesNoneUnsaved) {
  const std::filesystem::path file = write_file("a.sav", ImageBuilder().general_u16(Half::first, 0x78, 1));
  // The answers are taken in order: cancel for the first read, no for the second. The two progress
  // windows serve the write and the second read, since the cancelled read never opens one.
  shell.queue_answer(ui::ID_CANCEL);
  shell.queue_answer(ui::ID_NO);
  expect_progress_window();
  expect_progress_window();
  run([&](ui::Dialog& window) {
    open(window, file);
    type(window, id::TRAINER_ID, "4660");
    const std::vector<uint8_t> before = app.image().data;
    click(window, id::CARTRIDGE_READ);
    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(shell.messages()[0].kind, ui::MessageKind::SaveChanges);
    EXPECT_EQ(app.image().data, before);
    EXPECT_EQ(window.text(id::TRAINER_ID), "4660");
    EXPECT_EQ(shell.runs(), std::vector<int>{id::TEMPLATE}) << "nothing was sent to the adapter";

    click(window, id::CARTRIDGE_WRITE);
    EXPECT_EQ(window.title(), TITLE + " - ");
    EXPECT_FALSE(has_unsaved_changes(app.image()));
    type(window, id::TRAINER_ID, "4661");
    click(window, id::CARTRIDGE_READ);  // 不保存
    // The 4661 typed after the write was dropped by the answer no, and the chip gives back the
    // 4660 that was written.
    EXPECT_EQ(read_u16(app.image().general(), 0x78), 4660) << "the chip holds what was written";
    EXPECT_TRUE(app.image().path.empty());
  });
  EXPECT_EQ(shell.messages().size(), 2u);
  // The write went to the cartridge and not to the file, so a.sav still holds the ID it was made
  // with.
  EXPECT_EQ(read_u16(read_file("a.sav"), 0x78), 1);
}

// A cartridge whose newest copy is damaged is a load like any other: the warning tells which copy is on show.
TEST_F(CartridgeTest, AReadOfADamagedNewestCopySaysWhichCopyIsOnShow) {
  std::vector<uint8_t> damaged = chip;
  // Changing one byte inside the second half's general block, without renewing the checksum, makes
  // the newest copy fail its check. The read itself succeeds, and the first half is chosen, hence
  // base 0 below.
  damaged[HALF_LENGTH + 0x7C] ^= 0x0F;
  insert_cartridge(damaged);
  expect_progress_window();
  run([&](ui::Dialog& window) {
    click(window, id::CARTRIDGE_READ);
    EXPECT_EQ(app.image().generalBase, 0u);
  });
  ASSERT_EQ(shell.messages().size(), 1u);
  EXPECT_EQ(shell.messages()[0].kind, ui::MessageKind::Warning);
  // Position 0 means that the text begins with these words; the rest of the warning is not checked
  // here.
  EXPECT_EQ(gbk_to_utf8(shell.messages()[0].text).find("最新的存档（2 面）已损坏"), 0u);
}

// One fault and the exact message it must produce. The number in a failure tells which occurrence
// of that step fails, counted from 1 on a new adapter.
struct FailureCase {
  const char* what;
  SimulatedFailure failure;
  std::string message;  // UTF-8
};

// The image on show before each transfer and after it failed, byte for byte; the message of each.
class CartridgeFailureTest : public CartridgeTest {
 protected:
  // Works for either button. The new adapter starts the fault's count afresh and the messages are
  // cleared, so cases run in a loop do not affect each other. A fault must strike after the
  // presence check: without an open progress window, before stays empty and the comparison fails.
  void expect_failure(int button, const FailureCase& c) {
    SCOPED_TRACE(c.what);
    insert_cartridge(chip);
    adapter->fail(c.failure);
    shell.clear_messages();
    const std::filesystem::path file = write_file("on_show.sav", ImageBuilder().pattern_from(0x100, 3).checksums());
    std::vector<uint8_t> before;
    // The write commits the form before the transfer; what it leaves is the image the failure must keep.
    expect_progress_window([&](ui::Dialog&) { before = app.image().data; });
    run([&](ui::Dialog& window) {
      open(window, file);
      click(window, button);
      EXPECT_EQ(app.image().data, before);
      EXPECT_EQ(app.image().path, file);
      EXPECT_EQ(window.title_path(), file);
    });
    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(gbk_to_utf8(shell.last_message().text), c.message);
  }
};

// A frame is 524288 / 8192 = 64 bytes, and only whole frames count as read. Failing frame 100
// leaves 99 * 64 = 6336, and a short last frame leaves 8191 * 64 = 524224. The silent fault counts
// writes and reads together: after three writes its tenth transfer is frame 7, so 6 * 64 = 384. A
// failed read end discards the image even though all its bytes have arrived.
TEST_F(CartridgeFailureTest, EveryFailedReadKeepsTheImageOnShowAndSaysWhichStepFailed) {
  // Opens: 1 the presence check, 2 the connect, 3 after the download. Bulk writes: 1 init, 2 port,
  // 3 read, 4 read end. Bulk reads: the 8192 frames, then one after the read end.
  const FailureCase cases[] = {
      {"open", {SimulatedFault::open, 2}, "连接 DRAVO-IF失败：无法打开设备。\n画面上的存档没有改变。"},
      {"descriptors", {SimulatedFault::descriptors}, "连接 DRAVO-IF失败：无法读取设备的名称和版本。\n画面上的存档没有改变。"},
      {"hold", {SimulatedFault::hold}, "下载 DRAVO-IF 固件失败：无法让 8051 暂停。\n画面上的存档没有改变。"},
      {"download", {SimulatedFault::download, 7}, "下载 DRAVO-IF 固件失败：固件没有写入控制器。\n画面上的存档没有改变。"},
      {"run", {SimulatedFault::run}, "下载 DRAVO-IF 固件失败：无法启动 8051。\n画面上的存档没有改变。"},
      {"no return", {SimulatedFault::no_return},
       "连接 DRAVO-IF失败：下载固件后设备没有重新出现（已试 10 次，每次间隔 2 秒）。\n画面上的存档没有改变。"},
      {"init", {SimulatedFault::bulk_write, 1}, "连接 DRAVO-IF失败：USB 传输失败。\n画面上的存档没有改变。"},
      {"read command", {SimulatedFault::bulk_write, 3},
       "读取 flash ROM失败：USB 传输失败。已读取 0 / 524288 字节。\n画面上的存档没有改变。"},
      {"frame 100", {SimulatedFault::bulk_read, 100},
       "读取 flash ROM失败：USB 传输失败。已读取 6336 / 524288 字节。\n画面上的存档没有改变。"},
      {"short frame", {SimulatedFault::short_read, 8192},
       "读取 flash ROM失败：USB 传输的数据不完整。已读取 524224 / 524288 字节。\n画面上的存档没有改变。"},
      {"silent frame", {SimulatedFault::silent, 10},
       "读取 flash ROM失败：设备没有响应（超时）。已读取 384 / 524288 字节。\n画面上的存档没有改变。"},
      {"read end", {SimulatedFault::bulk_write, 4},
       "读取 flash ROM失败：USB 传输失败。已读取 524288 / 524288 字节。\n画面上的存档没有改变。"},
  };
  for (const FailureCase& c : cases) expect_failure(id::CARTRIDGE_READ, c);
}

// The ending of the message depends on how far the write got. Six bulk writes precede the frames,
// so bulk write 107 is frame 101, and 100 * 64 = 6400 bytes are reported as written.
TEST_F(CartridgeFailureTest, EveryFailedWriteKeepsTheImageOnShowAndSaysWhatItLeftOnTheCartridge) {
  // Opens: 1 the presence check, 2 the erase connect, 3 after the download, 4 the write connect. Bulk
  // writes: 1 init, 2 port, 3 erase; 4 init, 5 port, 6 write, 7... the frames.
  const std::string untouched = "\n卡带上的存档没有改变。";
  // When the transfer of the erase command fails, the editor cannot tell whether the chip took the
  // command, so the message promises neither outcome.
  const std::string maybe_erased = "\n卡带上的存档可能已被擦除；画面上的存档完好，可以再次写入。";
  // From the write connect on, the erase is done and the old save is gone from the chip; the image
  // on show is what can be written again.
  const std::string erased = "\n卡带上的存档现已被擦除或只写入了一部分；画面上的存档完好，可以再次写入。";
  const FailureCase cases[] = {
      {"erase connect", {SimulatedFault::open, 2}, "连接 DRAVO-IF失败：无法打开设备。" + untouched},
      {"download", {SimulatedFault::download}, "下载 DRAVO-IF 固件失败：固件没有写入控制器。" + untouched},
      {"erase command", {SimulatedFault::bulk_write, 3}, "擦除 flash ROM失败：USB 传输失败。" + maybe_erased},
      {"write connect", {SimulatedFault::open, 4}, "连接 DRAVO-IF失败：无法打开设备。" + erased},
      {"write command", {SimulatedFault::silent, 6},
       "写入 flash ROM失败：设备没有响应（超时）。已写入 0 / 524288 字节。" + erased},
      {"frame 101", {SimulatedFault::bulk_write, 107},
       "写入 flash ROM失败：USB 传输失败。已写入 6400 / 524288 字节。" + erased},
  };
  for (const FailureCase& c : cases) expect_failure(id::CARTRIDGE_WRITE, c);
}

// The same adapter serves both writes. The fault strikes at bulk write 107 of the first and does
// not come back, so the second runs to its end.
TEST_F(CartridgeTest, AfterAWriteFailedPastTheEraseTheImageOnShowCanBeWrittenAgain) {
  adapter->fail({SimulatedFault::bulk_write, 107});
  const std::filesystem::path file = write_file("a.sav", ImageBuilder().pattern_from(0x100, 9).checksums());
  expect_progress_window();
  expect_progress_window();
  run([&](ui::Dialog& window) {
    open(window, file);
    click(window, id::CARTRIDGE_WRITE);
    const std::vector<uint8_t> partial = read_whole_file(path_of("flash.bin")).bytes;
    EXPECT_NE(partial, app.image().data);
    // The 100 frames written cover offsets 0 to 6399, so this is the first byte that was erased
    // and not written.
    EXPECT_EQ(partial[6400], 0xFF) << "erased beyond what was written";
    click(window, id::CARTRIDGE_WRITE);
    EXPECT_EQ(read_whole_file(path_of("flash.bin")).bytes, app.image().data);
  });
  EXPECT_EQ(shell.messages().size(), 1u);
}

TEST_F(CartridgeTest, AnAdapterThatNeverComesBackAfterTheDownloadIsGivenUpAfterTenTriesTwoSecondsApart) {
  adapter->fail({SimulatedFault::no_return});
  expect_progress_window();
  run([&](ui::Dialog& window) { click(window, id::CARTRIDGE_READ); });
  EXPECT_EQ(clock->waits(), std::vector<std::chrono::milliseconds>(10, 2000ms));
  // The presence check, the connect that finds no firmware running, then ten tries after the
  // download. Each try has its own wait, which gives the ten waits above.
  EXPECT_EQ(adapter->opens(), 1 + 1 + 10);
  EXPECT_EQ(shell.messages().size(), 1u);
}

// No progress window is queued, because the firmware file is checked before one opens. Both
// buttons must refuse, since either transfer may have to download.
TEST_F(CartridgeTest, AFirmwareFileThatCannotBeUsedIsNamedAndNothingIsSent) {
  write_whole_file(path_of("short.bin"), std::vector<uint8_t>(4000));
  const struct {
    std::filesystem::path file;
    std::string message;
  } cases[] = {
      {path_of("missing.bin"), "DRAVO-IF 固件文件不存在：" + path_of("missing.bin").string()},
      {path_of("short.bin"), "DRAVO-IF 固件文件应为 4096 字节，但它有 4000 字节：" + path_of("short.bin").string()},
      {dir.path(), "无法读取 DRAVO-IF 固件文件：" + dir.path().string()},
      {"", "没有指定 DRAVO-IF 固件文件。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    insert_cartridge(chip);
    shell.clear_messages();
    // The other two places of the setting stay empty, so the file named in the message can only be
    // the one of this case.
    app.link().firmware = {{}, c.file, {}};
    run([&](ui::Dialog& window) {
      click(window, id::CARTRIDGE_READ);
      click(window, id::CARTRIDGE_WRITE);
    });
    ASSERT_EQ(shell.messages().size(), 2u);
    EXPECT_EQ(gbk_to_utf8(shell.messages()[0].text), c.message + "\n没有向 DRAVO-IF 发送任何数据。");
    EXPECT_TRUE(adapter->requests().empty());
    EXPECT_EQ(adapter->downloads(), 0);
    // One open for each button: the file is checked after the adapter has been found and before
    // the connect.
    EXPECT_EQ(adapter->opens(), 2) << "only the presence checks";
    EXPECT_EQ(read_whole_file(path_of("flash.bin")).bytes, chip);
  }
}

TEST_F(CartridgeTest, TheFirmwareSettingTakesOnlyAFileThatCanBeUsedAndTheTransferThenUsesIt) {
  write_whole_file(path_of("chosen.bin"), std::vector<uint8_t>(ADAPTER_FIRMWARE_LENGTH, 0x77));
  write_whole_file(path_of("wrong.bin"), std::vector<uint8_t>(65536, 0xAA));
  // Clears the file set by the fixture, so the download at the end depends on the file chosen in
  // this test.
  app.link().firmware = {};
  // One answer for each click on the setting: a file of the wrong length, a cancel, then a usable
  // file. Neither of the first two may leave a file chosen.
  shell.queue_open({path_of("wrong.bin")});
  shell.queue_open_cancel();
  shell.queue_open({path_of("chosen.bin")});
  expect_progress_window();
  run([&](ui::Dialog& window) {
    click(window, id::ADAPTER_FIRMWARE);
    EXPECT_EQ(gbk_to_utf8(shell.last_message().text),
              "DRAVO-IF 固件文件应为 4096 字节，但它有 65536 字节：" + path_of("wrong.bin").string());
    EXPECT_TRUE(app.link().firmware.chosen.empty());
    click(window, id::ADAPTER_FIRMWARE);
    EXPECT_TRUE(app.link().firmware.chosen.empty());
    click(window, id::ADAPTER_FIRMWARE);
    EXPECT_EQ(app.link().firmware.chosen, path_of("chosen.bin"));
    click(window, id::CARTRIDGE_READ);
  });
  // The one message is the refusal of the wrong file; the cancel, the good choice and the read
  // show none.
  EXPECT_EQ(shell.messages().size(), 1u);
  EXPECT_EQ(adapter->downloads(), 1);
  ASSERT_EQ(shell.open_requests().size(), 3u);
  const ui::FileDialogOptions& options = shell.open_requests()[0].options;
  EXPECT_EQ(options.title, gbk("DRAVO-IF 固件文件"));
  EXPECT_TRUE(options.must_exist);
  EXPECT_EQ(shell.open_requests()[0].owner_template, id::TEMPLATE);
}

}  // namespace
}  // namespace tanager::testkit

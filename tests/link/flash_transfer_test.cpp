// The flash command protocol: the bytes each phase puts on the wire, the phases against the simulated
// cartridge, the progress they report, and every failed request ending its phase with the step and the
// bytes moved.
#include <gtest/gtest.h>

#include <numeric>

#include "base/file_io.h"
#include "link/adapter_connect.h"
#include "link/flash_transfer.h"
#include "link/simulated_adapter.h"
#include "tests/link/recording_device.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using namespace std::chrono_literals;
using testkit::RecordedRequest;

// Keeps each value posted, in order and with repeats, so comparing the list with an expected one
// also catches a percentage that was posted twice or out of order.
class RecordingProgress : public ProgressSink {
 public:
  std::vector<int> posted;
  void progress(int percent) override { posted.push_back(percent); }
};

// Has 101 entries because both 0 and 100 are posted.
std::vector<int> zero_to_hundred() {
  std::vector<int> all(101);
  std::iota(all.begin(), all.end(), 0);
  return all;
}

// The i / 251 term keeps the pattern from repeating every 256 bytes. With seed 3, byte 0 is 3 and
// byte 256 is 3 + 1792 + 1, which is 4 in eight bits; without the term both would be 3, and data
// misplaced by 256 bytes would go unnoticed.
std::vector<uint8_t> counting(std::size_t length, uint8_t seed) {
  std::vector<uint8_t> bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + i / 251);
  return bytes;
}

const std::vector<uint8_t> FIRMWARE(ADAPTER_FIRMWARE_LENGTH, 0x11);

// On the wire: a device already running the firmware, so only the protocol's own requests follow the
// two descriptor reads.
class WireTest : public ::testing::Test {
 protected:
  // The two descriptors match what the connection looks for, so no download takes place and no
  // vendor requests for one are mixed into the recording.
  WireTest() {
    transport.script->descriptors[NAME_DESCRIPTOR] = testkit::string_descriptor_of("RGIO");
    transport.script->descriptors[VERSION_DESCRIPTOR] = testkit::string_descriptor_of("V101");
  }
  // The bulk requests after the init, as (out or in, pipe, bytes or length).
  std::vector<RecordedRequest> bulk_after_init() const {
    // Descriptor and vendor requests are left out. The first two bulk requests, the init and the
    // port selection, are checked here once for all wire tests and then dropped, so index 0 of the
    // result is the phase's own command. Bulk writes must go to pipe 0 and bulk reads to pipe 7.
    std::vector<RecordedRequest> bulk;
    for (const RecordedRequest& request : transport.script->requests) {
      if (request.kind == RecordedRequest::bulk_out || request.kind == RecordedRequest::bulk_in) bulk.push_back(request);
    }
    EXPECT_GE(bulk.size(), 2u);
    EXPECT_EQ(bulk[0].bytes, (std::vector<uint8_t>{0x02, 0x94, 0x00, 0x02, 0x9D, 0xFF, 0x02, 0x95, 0x00, 0x02, 0x9E, 0x00}));
    EXPECT_EQ(bulk[1].bytes, (std::vector<uint8_t>{0x02, 0x97, 0x04}));
    for (const RecordedRequest& request : bulk) {
      EXPECT_EQ(request.number, request.kind == RecordedRequest::bulk_out ? 0 : 7);
    }
    return {bulk.begin() + 2, bulk.end()};
  }

  testkit::RecordingTransport transport;
  SimulatedClock clock;
  // Built from the transport and clock above, which therefore have to be declared before it.
  AdapterAccess access{transport, clock, FIRMWARE};
  RecordingProgress progress;
};

TEST_F(WireTest, TheEraseIsItsCommandAndAFiveSecondWait) {
  ASSERT_TRUE(run_erase_phase(access).ok());
  const auto bulk = bulk_after_init();
  // A single request means that nothing is read back to learn whether the erase has finished; the
  // phase relies on the wait alone.
  ASSERT_EQ(bulk.size(), 1u);
  EXPECT_EQ(bulk[0].bytes, (std::vector<uint8_t>{0x09, 0x97}));
  EXPECT_EQ(clock.waits(), (std::vector{5000ms}));
}

TEST_F(WireTest, AReadIsItsCommandThen64ByteFramesThenTheEndAndOneFrameMore) {
  // 130 is two full frames and 2 bytes, so the last frame is needed only in part. It is still
  // requested at 64 bytes, which is why three reads of 64 are expected for a buffer that cannot
  // hold them.
  std::vector<uint8_t> buffer(130);
  transport.script->fill = 0xC3;
  ASSERT_TRUE(run_read_phase(access, buffer, progress).ok());
  const auto bulk = bulk_after_init();
  // The sum follows the wire order: the command, three data frames, the read end, and one frame
  // after it. That last frame is requested but is not part of the 130 bytes.
  ASSERT_EQ(bulk.size(), 1u + 3 + 1 + 1);
  EXPECT_EQ(bulk[0].bytes, (std::vector<uint8_t>{0x05, 0x97, 0x9B, 0x00, 0x00, 0x00, 0x01}));
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_EQ(bulk[frame].kind, RecordedRequest::bulk_in);
    EXPECT_EQ(bulk[frame].bytes.size(), 64u);
  }
  EXPECT_EQ(bulk[4].bytes, std::vector<uint8_t>{0x06});
  EXPECT_EQ(bulk[5].kind, RecordedRequest::bulk_in);
  EXPECT_EQ(bulk[5].bytes.size(), 64u);
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xC3), 130);
  // For so short a read only the first and last values are checked; the full sequence is checked
  // with a whole chip below.
  EXPECT_EQ(progress.posted.front(), 0);
  EXPECT_EQ(progress.posted.back(), 100);
}

TEST_F(WireTest, AWriteIsItsCommandWithTheCountThenTheBytesIn64ByteFrames) {
  // 0x10082 is 65666 bytes: 1026 full frames and 2 bytes over. Its three bytes 01, 00 and 82 all
  // differ, so the end of the command shows that the count goes out high byte first.
  const std::vector<uint8_t> bytes = counting(0x10082, 3);
  ASSERT_TRUE(run_write_phase(access, bytes, progress).ok());
  const auto bulk = bulk_after_init();
  ASSERT_EQ(bulk.size(), 1u + 0x10082 / 64 + 1);
  EXPECT_EQ(bulk[0].bytes, (std::vector<uint8_t>{0x04, 0x97, 0x9B, 0x00, 0x00, 0x00, 0x01, 0x00, 0x82}));
  std::vector<uint8_t> sent;
  for (std::size_t i = 1; i < bulk.size(); ++i) {
    EXPECT_EQ(bulk[i].kind, RecordedRequest::bulk_out);
    // Unlike a read, a write does not fill up its last frame: it carries just the 2 remaining
    // bytes.
    EXPECT_EQ(bulk[i].bytes.size(), i + 1 < bulk.size() ? 64u : 2u);
    sent.insert(sent.end(), bulk[i].bytes.begin(), bulk[i].bytes.end());
  }
  EXPECT_EQ(sent, bytes);
  // There are 1027 frames for 101 percentages, so most frames must post nothing.
  EXPECT_EQ(progress.posted, zero_to_hundred());
}

TEST(TransferLength, TheSizeClassDecidesHowManyBytesMove) {
  // Sizes from 0x80000 up move 0x80000 bytes, sizes from 0x40000 up to that move 0x40000, and
  // smaller ones move whole. So 300000 is cut to 262144, and 0x7FFFF, one byte below the upper
  // class, also drops to 0x40000.
  const std::pair<uint32_t, uint32_t> cases[] = {
      {0x80000, 0x80000}, {0x90000, 0x80000}, {0x7FFFF, 0x40000}, {300000, 0x40000}, {0x40000, 0x40000}, {0x3FFFF, 0x3FFFF},
  };
  for (const auto& [size, length] : cases) EXPECT_EQ(transfer_length(size), length) << size;
}

// Against the simulated cartridge.
class SimulatedTransferTest : public ::testing::Test {
 protected:
  // Static, and returning the path, so that the member initializer of flash_file can call it. The
  // file is then on disk before the adapter, declared further down, is built on it.
  static std::filesystem::path written(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    EXPECT_EQ(write_whole_file(file, bytes), FileError::none);
    return file;
  }

  testkit::TempDir dir;
  std::vector<uint8_t> chip = counting(SimulatedAdapter::FLASH_LENGTH, 9);
  std::filesystem::path flash_file = written(dir / "flash.bin", chip);
  std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
  std::shared_ptr<SimulatedAdapter> adapter = std::make_shared<SimulatedAdapter>(flash_file, clock);
  // The adapter and the phases share one clock. The five seconds that the erase phase waits
  // therefore also pass for the simulated chip, which is what lets a following write be accepted.
  AdapterAccess access{*adapter, *clock, FIRMWARE};
  RecordingProgress progress;
};

TEST_F(SimulatedTransferTest, AReadOf512KBGetsTheWholeChipPostingEachPercentageOnceInOrder) {
  std::vector<uint8_t> buffer(0x80000);
  const TransferResult result = run_read_phase(access, buffer, progress);
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.moved, 0x80000u);
  EXPECT_EQ(buffer, chip);
  EXPECT_EQ(progress.posted, zero_to_hundred());
  // The adapter starts without the firmware, so this phase had to download it first. That part
  // adds nothing to the progress posted above.
  EXPECT_EQ(adapter->downloads(), 1);
  EXPECT_TRUE(adapter->protocol_errors().empty());
}

TEST_F(SimulatedTransferTest, EraseThenWriteLeavesTheBytesSentAndErasedFlashBeyondThemInTheFile) {
  const std::vector<uint8_t> image = counting(0x40000, 200);
  // Each phase makes its own connection. The erase downloads the firmware and leaves it running,
  // and the write connects again and finds it.
  ASSERT_TRUE(run_erase_phase(access).ok());
  ASSERT_TRUE(run_write_phase(access, image, progress).ok());
  EXPECT_TRUE(adapter->protocol_errors().empty());
  EXPECT_EQ(adapter->downloads(), 1);  // the write phase found the firmware running

  std::vector<uint8_t> expected = image;
  // The image fills the first half of the chip. The rest must read FF from the erase, not the old
  // contents.
  expected.resize(SimulatedAdapter::FLASH_LENGTH, 0xFF);
  EXPECT_EQ(adapter->flash(), expected);
  EXPECT_EQ(read_whole_file(dir / "flash.bin").bytes, expected);
  // The chip outlives the adapter: a new one on the same file reads it back.
  auto again = std::make_shared<SimulatedAdapter>(dir / "flash.bin", clock);
  EXPECT_EQ(again->flash(), expected);
}

TEST_F(SimulatedTransferTest, AWriteWithoutTheEraseOnlyClearsBitsAsFlashDoes) {
  const std::vector<uint8_t> image(0x40000, 0x0F);
  ASSERT_TRUE(run_write_phase(access, image, progress).ok());
  const std::vector<uint8_t> flash = adapter->flash();
  // Programming can turn a 1 into a 0 but not back, so the result is the old byte ANDed with the
  // new one. Byte 1000 held 0x64, and writing 0x0F over it leaves 0x04. 0x3FFFF is the last byte
  // written, and the next one must keep its old value.
  for (std::size_t i : {std::size_t{0}, std::size_t{1000}, std::size_t{0x3FFFF}}) EXPECT_EQ(flash[i], chip[i] & 0x0F);
  EXPECT_EQ(flash[0x40000], chip[0x40000]);
}

TEST_F(SimulatedTransferTest, TheChipTakesNoCommandWhileItsEraseRuns) {
  ASSERT_TRUE(run_erase_phase(access).ok());
  // A clock that does not move: the write comes before the erase is done.
  class StoppedClock : public Clock {
   public:
    std::chrono::milliseconds now() override { return 0ms; }
    // Returns without moving the time, so the erase phase completes its wait while the chip,
    // reading the same clock, is still erasing.
    void wait(std::chrono::milliseconds) override {}
  };
  auto stopped = std::make_shared<StoppedClock>();
  auto hasty = std::make_shared<SimulatedAdapter>(dir / "hasty.bin", stopped);
  const AdapterAccess hasty_access{*hasty, *stopped, FIRMWARE};
  ASSERT_TRUE(run_erase_phase(hasty_access).ok());
  const TransferResult written = run_write_phase(hasty_access, std::vector<uint8_t>(0x40000), progress);
  // The step is write and not connect: the init and the port selection were still accepted during
  // the erase, and the flash command was the first thing refused.
  EXPECT_EQ(written.step, TransferStep::write);
  EXPECT_EQ(written.fault, TransferFault::request_failed);
  EXPECT_EQ(hasty->protocol_errors(), std::vector<std::string>{"flash command while the erase runs"});
}

// One failure to inject and the result it must give. The moved count covers whole frames completed
// before the failure.
struct FailureCase {
  const char* what;
  SimulatedFailure failure;
  TransferPhase phase;
  TransferStep step;
  TransferFault fault;
  uint32_t moved;
};

TEST_F(SimulatedTransferTest, EveryFailedStepEndsThePhaseWithItsStepAndTheBytesMoved) {
  // With the firmware running: bulk writes are 1 init, 2 port, 3 the command, then (write) the frames;
  // bulk reads are the 8192 frames of 512 KB, then the one after the read end.
  const FailureCase cases[] = {
      {"absent", {SimulatedFault::absent}, TransferPhase::read, TransferStep::connect, TransferFault::cannot_open, 0},
      {"descriptors", {SimulatedFault::descriptors}, TransferPhase::erase, TransferStep::connect, TransferFault::descriptors, 0},
      {"hold", {SimulatedFault::hold}, TransferPhase::read, TransferStep::download, TransferFault::hold, 0},
      {"download", {SimulatedFault::download, 10}, TransferPhase::write, TransferStep::download, TransferFault::download, 0},
      {"run", {SimulatedFault::run}, TransferPhase::read, TransferStep::download, TransferFault::run, 0},
      {"no return", {SimulatedFault::no_return}, TransferPhase::write, TransferStep::connect, TransferFault::no_return, 0},
      {"init", {SimulatedFault::bulk_write, 1}, TransferPhase::read, TransferStep::connect, TransferFault::request_failed, 0},
      {"port", {SimulatedFault::silent, 2}, TransferPhase::erase, TransferStep::connect, TransferFault::timed_out, 0},
      {"erase command", {SimulatedFault::bulk_write, 3}, TransferPhase::erase, TransferStep::erase, TransferFault::request_failed, 0},
      {"read command", {SimulatedFault::bulk_write, 3}, TransferPhase::read, TransferStep::read, TransferFault::request_failed, 0},
      {"first frame", {SimulatedFault::bulk_read, 1}, TransferPhase::read, TransferStep::read, TransferFault::request_failed, 0},
      {"frame 100", {SimulatedFault::bulk_read, 100}, TransferPhase::read, TransferStep::read, TransferFault::request_failed, 99 * 64},
      {"short frame", {SimulatedFault::short_read, 5}, TransferPhase::read, TransferStep::read, TransferFault::short_request, 4 * 64},
      {"silent frame", {SimulatedFault::silent, 8000}, TransferPhase::read, TransferStep::read, TransferFault::timed_out, 7996 * 64},
      {"read end", {SimulatedFault::bulk_write, 4}, TransferPhase::read, TransferStep::read, TransferFault::request_failed, 0x80000},
      {"frame after the end", {SimulatedFault::bulk_read, 8193}, TransferPhase::read, TransferStep::read, TransferFault::request_failed, 0x80000},
      {"write command", {SimulatedFault::bulk_write, 3}, TransferPhase::write, TransferStep::write, TransferFault::request_failed, 0},
      {"write frame 50", {SimulatedFault::bulk_write, 53}, TransferPhase::write, TransferStep::write, TransferFault::request_failed, 49 * 64},
      {"silent write frame", {SimulatedFault::silent, 4}, TransferPhase::write, TransferStep::write, TransferFault::timed_out, 0},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one flash file. None of them looks at its contents, so what one case leaves
    // there does not affect the next.
    auto failing = std::make_shared<SimulatedAdapter>(dir / "flash.bin", clock);
    const bool connects = c.step != TransferStep::connect && c.step != TransferStep::download;
    // Cases that fail after connecting start with the firmware running, and so do the init and
    // port cases, whose step is connect but whose failing request is a bulk write. The others
    // start without it, since hold, download, run and the missing return can only occur when a
    // download is needed.
    if (connects || c.failure.fault == SimulatedFault::bulk_write || c.failure.fault == SimulatedFault::silent) {
      failing->run_firmware("RGIO", "V101");
    }
    failing->fail(c.failure);
    const AdapterAccess failing_access{*failing, *clock, FIRMWARE};
    std::vector<uint8_t> buffer(0x80000);
    const TransferResult result = c.phase == TransferPhase::erase  ? run_erase_phase(failing_access)
                                  : c.phase == TransferPhase::read ? run_read_phase(failing_access, buffer, progress)
                                                                   : run_write_phase(failing_access, buffer, progress);
    EXPECT_EQ(result.step, c.step);
    EXPECT_EQ(result.fault, c.fault);
    EXPECT_EQ(result.moved, c.moved);
    // Length is the amount the phase set out to move, so it is reported in full even when the
    // connection failed and moved is 0. An erase moves no data and has length 0.
    EXPECT_EQ(result.length, c.phase == TransferPhase::erase ? 0u : 0x80000u);
  }
}

}  // namespace
}  // namespace tanager

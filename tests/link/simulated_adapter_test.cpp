// The simulated adapter itself: its flash file, the protocol it refuses, and its failure names.
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "link/adapter_connect.h"
#include "link/flash_commands.h"
#include "link/flash_transfer.h"
#include "link/simulated_adapter.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

class SimulatedAdapterTest : public ::testing::Test {
 protected:
  // An open handle of a device that runs the firmware.
  UsbHandle running(SimulatedAdapter& adapter) {
    // Puts the firmware in place directly, so these tests can speak its protocol without going
    // through a download.
    adapter.run_firmware("RGIO", "V101");
    return adapter.open_device();
  }

  testkit::TempDir dir;
  std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
};

TEST_F(SimulatedAdapterTest, AMissingFileIsAnErasedChipAShortOneItsStartAndAFolderNoDevice) {
  SimulatedAdapter fresh(dir / "new.bin", clock);
  EXPECT_EQ(fresh.flash(), std::vector<uint8_t>(SimulatedAdapter::FLASH_LENGTH, 0xFF));
  EXPECT_TRUE(adapter_present(fresh));
  EXPECT_FALSE(std::filesystem::exists(dir / "new.bin")) << "made only at the first change";

  write_whole_file(dir / "short.bin", std::vector<uint8_t>(10, 0x00));
  SimulatedAdapter short_file(dir / "short.bin", clock);
  const auto flash = short_file.flash();
  // The file supplies bytes 0 to 9, and from byte 10 on the chip reads as erased.
  EXPECT_EQ(flash[9], 0x00);
  EXPECT_EQ(flash[10], 0xFF);

  std::filesystem::create_directory(dir / "folder");
  SimulatedAdapter folder(dir / "folder", clock);
  EXPECT_FALSE(adapter_present(folder));
}

TEST_F(SimulatedAdapterTest, TheFirmwareRefusesWhatItsProtocolDoesNotAllow) {
  const struct {
    const char* what;
    std::vector<uint8_t> commands;
    std::string error;
  } cases[] = {
      {"a flash command before the init", {CMD_ERASE, PORT_CONTROL}, "flash command before the init"},
      {"a read end without a read", {CMD_PORT, PORT_CONTROL, PORT_CARTRIDGE, CMD_READ_END}, "read end without a read"},
      {"a byte that starts no command", {0x7E}, "unknown command byte 126"},
  };
  for (const auto& c : cases) {
    // A new adapter for each case, so the error list holds that case's message alone.
    SimulatedAdapter adapter(dir / "flash.bin", clock);
    UsbHandle handle = running(adapter);
    EXPECT_EQ(handle->bulk_out(COMMAND_PIPE, c.commands).status, UsbStatus::failed) << c.what;
    EXPECT_EQ(adapter.protocol_errors(), std::vector<std::string>{c.error}) << c.what;
  }

  SimulatedAdapter adapter(dir / "flash.bin", clock);
  UsbHandle handle = running(adapter);
  std::array<uint8_t, 64> frame{};
  // A read with nothing to deliver times out, as a silent device would, where a forbidden command
  // fails at once.
  EXPECT_EQ(handle->bulk_in(DATA_PIPE, frame).status, UsbStatus::timed_out) << "nothing to read";
  EXPECT_EQ(handle->bulk_out(DATA_PIPE, INIT_COMMANDS).status, UsbStatus::failed) << "commands go to pipe 0";
  // One byte above the request limit. The content is a known command byte, so the length is what
  // gets refused.
  EXPECT_EQ(handle->bulk_out(COMMAND_PIPE, std::vector<uint8_t>(USB_REQUEST_LIMIT + 1, CMD_PORT)).status,
            UsbStatus::failed);
  // One error for each of the three requests above, including the read that timed out.
  EXPECT_EQ(adapter.protocol_errors().size(), 3u);
}

TEST_F(SimulatedAdapterTest, AHandleFromBeforeTheDownloadWentWithTheDevice) {
  SimulatedAdapter adapter(dir / "flash.bin", clock);
  // Opened before the download and left open, to stand for a handle that another part of a program
  // still holds.
  UsbHandle old = adapter.open_device();
  UsbHandle loader = adapter.open_device();
  ASSERT_TRUE(usb_hold_8051(*loader));
  ASSERT_TRUE(usb_anchor_download(*loader, std::vector<uint8_t>(ADAPTER_FIRMWARE_LENGTH)));
  ASSERT_TRUE(usb_run_8051(*loader));
  EXPECT_EQ(adapter.downloads(), 1);
  // Starting the firmware makes the device leave and return as a new one, so the old handle gets
  // no answer while a fresh open reads the firmware's name.
  EXPECT_EQ(usb_get_string(*old, NAME_DESCRIPTOR), std::nullopt);
  EXPECT_EQ(usb_get_string(*adapter.open_device(), NAME_DESCRIPTOR), "RGIO");
}

TEST_F(SimulatedAdapterTest, AnImageShorterThanTheFirmwareDoesNotStartIt) {
  SimulatedAdapter adapter(dir / "flash.bin", clock);
  UsbHandle loader = adapter.open_device();
  ASSERT_TRUE(usb_hold_8051(*loader));
  // The image lacks its last 64 bytes. The run request itself still succeeds, so a caller cannot
  // tell from it that the firmware did not start. The device has not left either, and the same
  // handle goes on answering.
  ASSERT_TRUE(usb_anchor_download(*loader, std::vector<uint8_t>(ADAPTER_FIRMWARE_LENGTH - 64)));
  ASSERT_TRUE(usb_run_8051(*loader));
  EXPECT_EQ(adapter.downloads(), 0);
  EXPECT_EQ(usb_get_string(*loader, NAME_DESCRIPTOR), "");
}

TEST(SimulatedFailureNames, NameAndCount) {
  EXPECT_EQ(parse_simulated_failure("download")->fault, SimulatedFault::download);
  EXPECT_EQ(parse_simulated_failure("download")->at, 1);
  const auto counted = parse_simulated_failure("bulk_read@300");
  // Stops the test here if parsing failed, because the next lines dereference the result.
  ASSERT_TRUE(counted);
  EXPECT_EQ(counted->fault, SimulatedFault::bulk_read);
  EXPECT_EQ(counted->at, 300);
  // A count must be a whole number from 1 up with nothing after it, and a name is required:
  // "download@3x" is refused and not read as 3.
  for (const char* wrong : {"", "downloads", "download@", "download@0", "download@x", "download@3x", "@3"}) {
    EXPECT_FALSE(parse_simulated_failure(wrong)) << wrong;
  }
}

}  // namespace
}  // namespace tanager

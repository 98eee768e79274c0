// Choosing the adapter from the environment, finding and checking the firmware file, and the USB
// backend's answer on a machine with no adapter attached.
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "link/adapter_connect.h"
#include "link/cartridge_link.h"
#include "link/libusb_transport.h"
#include "link/simulated_adapter.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using namespace std::chrono_literals;

// The backend is recognised by its dynamic type, and both casts are checked in each case, so a
// setting that produced the wrong transport fails twice. A null setting means the variable is
// unset and gives the same backend as plain "usb".
TEST(CartridgeLink, TheAdapterSettingChoosesTheBackend) {
  const struct {
    const char* adapter;
    bool libusb;
    bool simulated;
  } cases[] = {
      {nullptr, true, false}, {"usb", true, false}, {"usb:0547:2131", true, false}, {"usb:1234:abcd", true, false},
      {"simulated:/tmp/flash.bin", false, true},
  };
  for (const auto& c : cases) {
    LinkEnvironment environment;
    environment.adapter = c.adapter;
    const CartridgeLink link = make_cartridge_link(environment);
    EXPECT_EQ(link.problem, LinkSettingProblem::none) << (c.adapter ? c.adapter : "unset");
    EXPECT_EQ(dynamic_cast<LibusbTransport*>(link.transport.get()) != nullptr, c.libusb);
    EXPECT_EQ(dynamic_cast<SimulatedAdapter*>(link.transport.get()) != nullptr, c.simulated);
  }
}

// A setting that cannot be read is not replaced by a default: transport stays null, so a caller
// has to look at problem before using it. The value reported is the whole setting as given. For
// "download,bogus" that is the full list, although only its second name is unknown.
TEST(CartridgeLink, ASettingNotUnderstoodLeavesNoAdapterAndSaysWhichValue) {
  const struct {
    LinkEnvironment environment;
    LinkSettingProblem problem;
    const char* value;
  } cases[] = {
      {{.adapter = "usbx"}, LinkSettingProblem::unknown_adapter, "usbx"},
      {{.adapter = "usb:0547"}, LinkSettingProblem::unknown_adapter, "usb:0547"},
      {{.adapter = "usb:0547:21315"}, LinkSettingProblem::unknown_adapter, "usb:0547:21315"},
      {{.adapter = "usb:g547:2131"}, LinkSettingProblem::unknown_adapter, "usb:g547:2131"},
      {{.adapter = "simulated:"}, LinkSettingProblem::unknown_adapter, "simulated:"},
      {{.adapter = "simulated:/f", .fault = "download,bogus"}, LinkSettingProblem::unknown_fault, "download,bogus"},
      {{.adapter = "simulated:/f", .time = "fast"}, LinkSettingProblem::unknown_time, "fast"},
  };
  for (const auto& c : cases) {
    const CartridgeLink link = make_cartridge_link(c.environment);
    EXPECT_EQ(link.problem, c.problem) << c.value;
    EXPECT_EQ(link.problem_value, c.value);
    EXPECT_EQ(link.transport, nullptr);
  }
}

TEST(CartridgeLink, FaultsAndSimulatedTimeReachOnlyTheSimulatedAdapter) {
  testkit::TempDir dir;
  // The string is kept in a variable because the environment is given its c_str() pointer, which
  // is valid only while the string lives.
  const std::string adapter = "simulated:" + (dir / "flash.bin").string();
  const CartridgeLink simulated = make_cartridge_link({.adapter = adapter.c_str(), .fault = "absent", .time = "simulated"});
  ASSERT_NE(simulated.transport, nullptr);
  // The device does not open, which shows that the "absent" fault was passed on to the simulated
  // adapter.
  EXPECT_FALSE(adapter_present(*simulated.transport));
  simulated.clock->wait(5000ms);  // returns at once
  EXPECT_NE(dynamic_cast<SimulatedClock*>(simulated.clock.get()), nullptr);

  // With a USB adapter the fault and time settings are not even examined: "bogus" raises no
  // problem here, although the same word is refused for a simulated adapter. The clock is compared
  // by address, to show it is the system clock itself.
  const CartridgeLink usb = make_cartridge_link({.adapter = "usb", .fault = "bogus", .time = "simulated"});
  EXPECT_EQ(usb.problem, LinkSettingProblem::none);
  EXPECT_EQ(usb.clock.get(), &system_clock());
}

// An empty path counts as not given and lets the next candidate through, and with all three empty
// the result is empty too. The default place follows the XDG rule: the data directory is used when
// it is an absolute path, otherwise .local/share under the home directory. With neither known
// there is no default, and the result is empty.
TEST(FirmwareFile, TheEnvironmentThenTheChosenFileThenTheDefaultPlace) {
  EXPECT_EQ(firmware_path({"/env.bin", "/chosen.bin", "/default.bin"}), "/env.bin");
  EXPECT_EQ(firmware_path({"", "/chosen.bin", "/default.bin"}), "/chosen.bin");
  EXPECT_EQ(firmware_path({"", "", "/default.bin"}), "/default.bin");
  EXPECT_EQ(firmware_path({}), "");

  EXPECT_EQ(default_firmware_place("/data", "/home/a"), "/data/tanager/adapter-firmware.bin");
  EXPECT_EQ(default_firmware_place(nullptr, "/home/a"), "/home/a/.local/share/tanager/adapter-firmware.bin");
  EXPECT_EQ(default_firmware_place("relative", "/home/a"), "/home/a/.local/share/tanager/adapter-firmware.bin");
  EXPECT_EQ(default_firmware_place(nullptr, nullptr), "");

  // The link carries the candidates separately. Choosing between them is left to firmware_path, so
  // a file chosen later can still take its place in the order.
  const CartridgeLink link = make_cartridge_link({.firmware = "/env.bin", .xdg_data_home = "/data"});
  EXPECT_EQ(link.firmware.environment, "/env.bin");
  EXPECT_EQ(link.firmware.default_place, "/data/tanager/adapter-firmware.bin");
}

TEST(FirmwareFile, OnlyA4096ByteFileIsTakenAndEachProblemSaysWhichFile) {
  testkit::TempDir dir;
  const std::vector<uint8_t> image(ADAPTER_FIRMWARE_LENGTH, 0x5A);
  write_whole_file(dir / "good.bin", image);
  // One byte short of 4096 is already refused, so the length must match exactly and a short image
  // is not padded.
  write_whole_file(dir / "short.bin", std::vector<uint8_t>(4095));
  write_whole_file(dir / "long.bin", std::vector<uint8_t>(65536, 0xAA));
  write_whole_file(dir / "empty.bin", {});
  std::filesystem::create_directory(dir / "folder.bin");

  const Firmware good = load_firmware(dir / "good.bin");
  EXPECT_EQ(good.problem, FirmwareProblem::none);
  EXPECT_EQ(good.bytes, image);

  // Length is what tells the user how far off a file is, but 0 is ambiguous: it stands for a
  // missing file, an empty one, a folder and no path at all. The problem value keeps these four
  // apart.
  const struct {
    std::filesystem::path path;
    FirmwareProblem problem;
    uintmax_t length;
  } cases[] = {
      {dir / "missing.bin", FirmwareProblem::missing, 0},      {dir / "short.bin", FirmwareProblem::wrong_length, 4095},
      {dir / "long.bin", FirmwareProblem::wrong_length, 65536}, {dir / "empty.bin", FirmwareProblem::wrong_length, 0},
      {dir / "folder.bin", FirmwareProblem::unreadable, 0},     {"", FirmwareProblem::not_given, 0},
  };
  for (const auto& c : cases) {
    const Firmware firmware = load_firmware(c.path);
    EXPECT_EQ(firmware.problem, c.problem) << c.path;
    // The path comes back even when loading fails, so that a message can name the file. Bytes stay
    // empty, so an image of the wrong length cannot be passed on by mistake.
    EXPECT_EQ(firmware.path, c.path);
    EXPECT_EQ(firmware.length, c.length) << c.path;
    EXPECT_TRUE(firmware.bytes.empty());
  }
}

// No adapter is attached where the tests run (and vendor id 0 belongs to no maker), so the backend must
// say "not there" rather than fail in some other way.
TEST(LibusbTransport, WithNoAdapterAttachedNothingOpensAndTheAdapterIsNotPresent) {
  LibusbTransport transport(0x0000, 0x0000);
  EXPECT_EQ(transport.open_device(), nullptr);
  // The second request shows that a failed open leaves the transport usable and giving the same
  // answer.
  EXPECT_EQ(transport.open_device(), nullptr) << "asked twice";
  EXPECT_FALSE(adapter_present(transport));
}

}  // namespace
}  // namespace tanager

// tanager-cli cartridge read and write against the simulated adapter (its waits simulated, so nothing
// sleeps): the same protocol and results as the editor, the firmware file's places, every failure with
// its message and nothing written, and the progress bar only on a terminal.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/file_io.h"
#include "save/save_image.h"
#include "tests/cli/cli_session.h"
#include "tests/testkit/image_builder.h"

namespace tanager {
namespace {

using namespace testkit;

// Fills a buffer whose contents give away a lost, repeated or moved block. The factor 31 alone
// would repeat the same values after 256 bytes, so i / 4093 adds one more every 4093 bytes: byte
// 256 is 0 again like byte 0, but byte 4096 is 1. Over the 0x80000 bytes of the chip, the 128
// blocks of 4096 bytes therefore start with 128 different values.
std::vector<uint8_t> counting(std::size_t length) {
  std::vector<uint8_t> bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + i / 4093);
  return bytes;
}

class CartridgeCommandTest : public CliTest {
 protected:
  // Gives each test a new chip file and firmware file and passes the settings to the tool through
  // the environment. A test that needs a fault, another adapter or another firmware place changes
  // the variable after this has run.
  void SetUp() override {
    CliTest::SetUp();
    write_bytes(dir / "flash.bin", chip);
    write_bytes(dir / "firmware.bin", std::vector<uint8_t>(4096, 0x21));
    // The file named here plays the cartridge's flash: a read must return its bytes, and after a
    // write the test looks into the same file for the result.
    const std::string adapter = "simulated:" + (dir / "flash.bin").string();
    setenv("TANAGER_ADAPTER", adapter.c_str(), 1);
    // The no_return case reports ten tries 2 s apart; without simulated time it would really take
    // that long.
    setenv("TANAGER_ADAPTER_TIME", "simulated", 1);
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);  // no firmware at the default place unless a test puts one
    // This variable wins over --firmware, so a value inherited from the developer's shell would
    // make the tests that pass the option use another file.
    unsetenv("TANAGER_ADAPTER_FIRMWARE");
    unsetenv("TANAGER_ADAPTER_FAULT");
  }
  // Environment variables outlive the fixture, so a fault or adapter left set would reach later
  // tests in the same process.
  void TearDown() override {
    for (const char* name : {"TANAGER_ADAPTER", "TANAGER_ADAPTER_TIME", "TANAGER_ADAPTER_FAULT",
                             "TANAGER_ADAPTER_FIRMWARE", "XDG_DATA_HOME"}) {
      unsetenv(name);
    }
  }
  // The leading space lets the option be appended straight to a command.
  std::string firmware() { return " --firmware " + q(dir / "firmware.bin"); }

  // 0x80000 is 524288 bytes, the total that the transfer messages name. SetUp writes this buffer
  // to flash.bin, and the read test compares the output with it.
  std::vector<uint8_t> chip = counting(0x80000);
};

TEST_F(CartridgeCommandTest, ReadPutsTheWholeChipIntoOutSaysNothingAndWriteSendsTheFileAsTheEditorDoes) {
  const CliRun read = cli("cartridge read -o " + q(dir / "out.sav") + firmware());
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(read.out, "");
  EXPECT_EQ(read.err, "") << "no progress bar when standard error is no terminal";
  EXPECT_EQ(bytes_of(dir / "out.sav"), chip);

  const ImageBuilder image = ImageBuilder(300000).pattern_from(0x10, 4);
  image.write_to(dir / "small.sav");
  const CliRun write = cli("cartridge write " + q(dir / "small.sav") + firmware());
  EXPECT_EQ(write.status, 0) << write.err;
  // The expected chip is built from the image as image_prepare_write leaves it, not from the raw
  // file. Its first 0x40000 bytes (262144) go to the lower half, and the upper half must read
  // 0xFF. The chip held the counting pattern before, so this also proves that the erase reached
  // the half that receives no data.
  SaveImage expected = image.image();
  image_prepare_write(expected);
  std::vector<uint8_t> flash(expected.data.begin(), expected.data.begin() + 0x40000);
  flash.resize(0x80000, 0xFF);
  EXPECT_EQ(bytes_of(dir / "flash.bin"), flash);
  EXPECT_EQ(bytes_of(dir / "small.sav"), image.bytes()) << "the file itself is not changed";
}

TEST_F(CartridgeCommandTest, AFailedTransferSaysWhichStepAndWhatItLeftAndWritesNothing) {
  // The 100th bulk read fails. 6336 is 99 times 64, which fits 99 full 64-byte pieces received
  // before it, so a change in the size or number of the transfers changes this text.
  setenv("TANAGER_ADAPTER_FAULT", "bulk_read@100", 1);
  const CliRun read = cli("cartridge read -o " + q(dir / "out.sav") + firmware());
  EXPECT_EQ(read.status, 2);
  EXPECT_EQ(read.err, "tanager-cli: the read failed: a USB transfer failed after 6336 of 524288 bytes; " +
                          (dir / "out.sav").string() + " is not written\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "out.sav"));

  ImageBuilder().write_to(dir / "a.sav");
  // At 64 bytes a piece, 6400 bytes are 100 pieces, while 106 bulk writes come before the failing
  // one; the other six are not counted as save data. An added or dropped command before the data
  // shifts the number.
  setenv("TANAGER_ADAPTER_FAULT", "bulk_write@107", 1);
  const CliRun write = cli("cartridge write " + q(dir / "a.sav") + firmware());
  EXPECT_EQ(write.status, 2);
  EXPECT_EQ(write.err, "tanager-cli: the write failed: a USB transfer failed after 6400 of 524288 bytes; the "
                       "cartridge's save is now erased or partly written; " +
                           (dir / "a.sav").string() + " is unchanged and can be written again\n");

  setenv("TANAGER_ADAPTER_FAULT", "absent", 1);
  EXPECT_EQ(cli("cartridge read -o " + q(dir / "out.sav") + firmware()).err,
            "tanager-cli: the DRAVO-IF adapter is not connected to the computer\n");
  setenv("TANAGER_ADAPTER_FAULT", "no_return", 1);
  EXPECT_EQ(cli("cartridge read -o " + q(dir / "out.sav") + firmware()).err,
            "tanager-cli: connecting to the adapter failed: the device did not come back after the download (10 "
            "tries, 2 s apart); " + (dir / "out.sav").string() + " is not written\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "out.sav"));
}

TEST_F(CartridgeCommandTest, TheFirmwareComesFromTheEnvironmentThenTheOptionThenTheDefaultPlace) {
  const std::string out = " -o " + q(dir / "out.sav");
  EXPECT_EQ(cli("cartridge read" + out).err, "tanager-cli: " + (dir / "tanager/adapter-firmware.bin").string() +
                                                 ": no such firmware file; nothing was sent to the adapter\n");
  // XDG_DATA_HOME points at the test folder, so this is the default place that the message above
  // named. The same command now succeeds without the option.
  std::filesystem::create_directories(dir / "tanager");
  write_bytes(dir / "tanager/adapter-firmware.bin", std::vector<uint8_t>(4096));
  EXPECT_EQ(cli("cartridge read" + out).status, 0);

  // The good file at the default place is still there, so an error that names long.bin shows that
  // the option is preferred and that a wrong length does not fall back to the default.
  write_bytes(dir / "long.bin", std::vector<uint8_t>(65536, 0xAA));
  EXPECT_EQ(cli("cartridge read" + out + " --firmware " + q(dir / "long.bin")).err,
            "tanager-cli: " + (dir / "long.bin").string() +
                ": the firmware file has 65536 bytes, not 4096; nothing was sent to the adapter\n");

  // The option names a usable file here, and the default place holds one too. The error about
  // missing.bin shows that the variable comes first and that nothing else is tried after it.
  setenv("TANAGER_ADAPTER_FIRMWARE", (dir / "missing.bin").c_str(), 1);
  EXPECT_EQ(cli("cartridge read" + out + firmware()).err,
            "tanager-cli: " + (dir / "missing.bin").string() + ": no such firmware file; nothing was sent to the adapter\n");
}

TEST_F(CartridgeCommandTest, WithNoUsbAdapterOrASettingNotUnderstoodItSaysSoAndStops) {
  setenv("TANAGER_ADAPTER", "usb:0000:0000", 1);
  EXPECT_EQ(cli("cartridge read -o " + q(dir / "out.sav") + firmware()).err,
            "tanager-cli: the DRAVO-IF adapter is not connected to the computer\n");
  setenv("TANAGER_ADAPTER", "usb:xyz", 1);
  const CliRun wrong = cli("cartridge read -o " + q(dir / "out.sav") + firmware());
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.err, "tanager-cli: TANAGER_ADAPTER=usb:xyz is not understood (usb, usb:VVVV:PPPP or simulated:FILE)\n");
  for (const char* arguments : {"cartridge", "cartridge erase", "cartridge read", "cartridge read x.sav",
                                "cartridge write", "cartridge write a.sav -o b.sav"}) {
    EXPECT_EQ(cli(arguments).status, 2) << arguments;
  }
}

// A terminal is made for standard error by script(1), which runs the command on a pseudo-terminal and
// copies what it shows to its own standard output.
TEST_F(CartridgeCommandTest, OnATerminalStandardErrorShowsTheProgressBar) {
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "script(1) is not installed";
  ImageBuilder().write_to(dir / "a.sav");
  // The path stands in single quotes because the whole command is placed inside the double quotes
  // of script -c on the next line.
  const std::string write = std::string("'") + TANAGER_CLI + "' cartridge write " + q(dir / "a.sav") + firmware();
  // With -e script returns the exit status of the command it ran, so the assertion below also
  // covers the tool's own success; -q leaves out script's start and end messages.
  const std::string command = "script -qec \"" + write + "\" /dev/null >" + q(dir / "terminal");
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string shown = slurp(dir / "terminal");
  // A text that is not found gives npos, the largest size_t. If the 0% bar is absent, first < last
  // cannot hold; if the 100% bar is absent that comparison would still pass, which is why last is
  // compared with npos on its own.
  const std::size_t erasing = shown.find("erasing the cartridge's flash ROM...");
  const std::size_t first = shown.find("\rwriting [........................................]   0%");
  const std::size_t last = shown.find("\rwriting [########################################] 100%");
  EXPECT_NE(erasing, std::string::npos) << shown;
  EXPECT_LT(erasing, first);
  EXPECT_LT(first, last);
  EXPECT_NE(last, std::string::npos);
}

}  // namespace
}  // namespace tanager

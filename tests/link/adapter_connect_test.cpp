// Reaching the simulated adapter: the download only when the device does not name itself as the
// firmware does, the reopen after it bounded at ten tries two seconds apart, and each failure of the
// controller reported as what it is.
#include <gtest/gtest.h>

#include "link/adapter_connect.h"
#include "link/simulated_adapter.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using namespace std::chrono_literals;

// Members are built in the order they stand and torn down in reverse. The adapter's initializer
// uses dir and clock, so both must come before it, and handle comes last so that an open device is
// closed before the adapter it came from is released.
class AdapterConnectTest : public ::testing::Test {
 protected:
  ConnectFailure connect() {
    return adapter_connect(*adapter, *clock, handle, firmware, ADAPTER_NAME, ADAPTER_VERSION);
  }
  std::string name_of_open_device() { return handle ? usb_get_string(*handle, NAME_DESCRIPTOR).value_or("?") : "none"; }

  testkit::TempDir dir;
  std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
  std::shared_ptr<SimulatedAdapter> adapter = std::make_shared<SimulatedAdapter>(dir / "flash.bin", clock);
  std::vector<uint8_t> firmware = std::vector<uint8_t>(ADAPTER_FIRMWARE_LENGTH, 0x42);
  UsbHandle handle;
};

TEST_F(AdapterConnectTest, AControllerWithoutTheFirmwareGetsItAndIsOpenedAgainAfterTwoSeconds) {
  EXPECT_EQ(connect(), ConnectFailure::none);
  EXPECT_EQ(adapter->downloads(), 1);
  // One wait is enough here: the first open finds no matching name, the image is downloaded, two
  // seconds pass, and the second open finds the firmware. That makes two opens in all.
  EXPECT_EQ(clock->waits(), (std::vector{2000ms}));
  EXPECT_EQ(adapter->opens(), 2);
  EXPECT_EQ(name_of_open_device(), "RGIO");
}

TEST_F(AdapterConnectTest, ADeviceNamingTheFirmwareAndItsVersionGetsNoDownload) {
  adapter->run_firmware("RGIO", "V101");
  EXPECT_EQ(connect(), ConnectFailure::none);
  EXPECT_EQ(adapter->downloads(), 0);
  EXPECT_TRUE(clock->waits().empty());
  EXPECT_EQ(adapter->opens(), 1);
}

TEST_F(AdapterConnectTest, TheRightNameWithAnotherVersionOrCaseGetsTheDownload) {
  // Both strings must match exactly. An older version, a name in lower case and an empty version
  // each lead to a download, after which the connection still succeeds.
  for (const auto& [name, version] : {std::pair{"RGIO", "V100"}, std::pair{"rgio", "V101"}, std::pair{"RGIO", ""}}) {
    auto other = std::make_shared<SimulatedAdapter>(dir / "other.bin", clock);
    other->run_firmware(name, version);
    EXPECT_EQ(adapter_connect(*other, *clock, handle, firmware, ADAPTER_NAME, ADAPTER_VERSION), ConnectFailure::none);
    EXPECT_EQ(other->downloads(), 1) << name << " " << version;
    // The handle belongs to the fixture and would outlive this turn's adapter, so it is closed
    // before other goes out of scope.
    handle.reset();
  }
}

TEST_F(AdapterConnectTest, ADeviceThatComesBackLateIsOpenedAtTheTryItReturns) {
  adapter->set_return_delay(3);
  EXPECT_EQ(connect(), ConnectFailure::none);
  // With a delay of 3 the first three tries after the download find nothing and the fourth opens,
  // so four waits are recorded, eight simulated seconds.
  EXPECT_EQ(clock->waits(), (std::vector{2000ms, 2000ms, 2000ms, 2000ms}));
  EXPECT_EQ(name_of_open_device(), "RGIO");
}

TEST_F(AdapterConnectTest, ADeviceThatNeverComesBackFailsAfterTenTriesTwoSecondsApart) {
  adapter->fail({SimulatedFault::no_return});
  EXPECT_EQ(connect(), ConnectFailure::no_return);
  EXPECT_EQ(clock->waits(), std::vector<std::chrono::milliseconds>(10, 2000ms));
  // The count is the opening before the download plus the ten tries after it.
  EXPECT_EQ(adapter->opens(), 11);
  EXPECT_EQ(handle, nullptr);
}

TEST_F(AdapterConnectTest, EachFailureOfTheControllerIsReportedAsItself) {
  // The number after the fault picks which request of that kind fails: descriptors at 1 and at 2
  // hit the name read and the version read, and download at 64 shows that a failure late in the
  // image is reported like one at its start. An absent device and a refused open give the same
  // answer.
  const struct {
    SimulatedFault fault;
    int at;
    ConnectFailure failure;
  } cases[] = {
      {SimulatedFault::absent, 1, ConnectFailure::cannot_open},
      {SimulatedFault::open, 1, ConnectFailure::cannot_open},
      {SimulatedFault::descriptors, 1, ConnectFailure::descriptors},
      {SimulatedFault::descriptors, 2, ConnectFailure::descriptors},
      {SimulatedFault::hold, 1, ConnectFailure::hold},
      {SimulatedFault::download, 1, ConnectFailure::download},
      {SimulatedFault::download, 64, ConnectFailure::download},
      {SimulatedFault::run, 1, ConnectFailure::run},
  };
  for (const auto& c : cases) {
    auto failing = std::make_shared<SimulatedAdapter>(dir / "failing.bin", clock);
    failing->fail({c.fault, c.at});
    EXPECT_EQ(adapter_connect(*failing, *clock, handle, firmware, ADAPTER_NAME, ADAPTER_VERSION), c.failure)
        << static_cast<int>(c.fault) << "@" << c.at;
    // An image counts as downloaded only once it has been started, so even the run case, which
    // fails after the bytes were sent, leaves this at 0.
    EXPECT_EQ(failing->downloads(), 0);
    handle.reset();
  }
}

TEST_F(AdapterConnectTest, PresentOnlyWhenTheDeviceOpens) {
  EXPECT_TRUE(adapter_present(*adapter));
  auto absent = std::make_shared<SimulatedAdapter>(dir / "absent.bin", clock);
  absent->fail({SimulatedFault::absent});
  EXPECT_FALSE(adapter_present(*absent));
}

}  // namespace
}  // namespace tanager

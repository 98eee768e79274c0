// Which adapter the system talks to and how: the transport (the USB adapter through libusb, or the
// simulated one), the clock its waits come from, and where its firmware comes from. The editor and
// tanager-cli take it from the environment:
//   TANAGER_ADAPTER           unset or "usb": the USB adapter with the stock EZ-USB ids 0547:2131;
//                             "usb:VVVV:PPPP": with these ids (hexadecimal);
//                             "simulated:FILE": the simulated adapter, its flash kept in FILE
//   TANAGER_ADAPTER_FAULT     with the simulated adapter: the step it fails at ("download", "bulk_read@3", ...;
//                             several separated by commas)
//   TANAGER_ADAPTER_TIME      with the simulated adapter, "simulated": its waits pass at once
//   TANAGER_ADAPTER_FIRMWARE  the firmware file (see firmware_file.h for the other places)
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "link/clock.h"
#include "link/firmware_file.h"
#include "link/usb_transport.h"

namespace tanager {

enum class LinkSettingProblem { none, unknown_adapter, unknown_fault, unknown_time };

struct CartridgeLink {
  std::shared_ptr<Clock> clock = shared_system_clock();
  std::shared_ptr<UsbTransport> transport;  // null: no adapter (a setting problem, or none was set up)
  FirmwareSources firmware;
  LinkSettingProblem problem = LinkSettingProblem::none;
  std::string problem_value;  // the value that was not understood
};

// The values of the environment variables (null: not set).
struct LinkEnvironment {
  const char* adapter = nullptr;
  const char* fault = nullptr;
  const char* time = nullptr;
  const char* firmware = nullptr;
  const char* xdg_data_home = nullptr;
  const char* home = nullptr;
};

CartridgeLink make_cartridge_link(const LinkEnvironment& environment);
CartridgeLink cartridge_link_from_environment();

}  // namespace tanager

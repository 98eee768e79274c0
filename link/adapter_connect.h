// Reaching the adapter: is it there at all, and a handle of it running its firmware. A controller that
// does not name itself with the firmware's name and version is held, loaded with the firmware image and
// started; it then leaves the bus and comes back as the adapter, so the open is tried again, a bounded
// number of times.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

#include "link/clock.h"
#include "link/usb_requests.h"

namespace tanager {

// What a running firmware reports as its string descriptors 1 and 2.
inline constexpr std::string_view ADAPTER_NAME = "RGIO";
inline constexpr std::string_view ADAPTER_VERSION = "V101";
inline constexpr uint8_t NAME_DESCRIPTOR = 1;
inline constexpr uint8_t VERSION_DESCRIPTOR = 2;
inline constexpr std::size_t ADAPTER_FIRMWARE_LENGTH = 4096;
// After the download: the wait before each new open, and how many opens are tried before giving up.
inline constexpr std::chrono::milliseconds REOPEN_WAIT{2000};
inline constexpr int REOPEN_ATTEMPTS = 10;

enum class ConnectFailure {
  none,
  cannot_open,  // no device, or it cannot be opened
  descriptors,  // reading its name or version failed
  hold,         // the 8051 could not be held in reset
  download,     // writing the firmware into the controller failed
  run,          // the 8051 could not be started again
  no_return,    // after the download the device could not be opened again
};

// On success the slot holds an open handle of the device running the firmware. On a failure before the
// download the slot may still hold the handle; the caller closes it.
ConnectFailure adapter_connect(UsbTransport& transport, Clock& clock, UsbHandle& slot,
                               std::span<const uint8_t> firmware, std::string_view name, std::string_view version);

// True when the device can be opened; it is closed again at once.
bool adapter_present(UsbTransport& transport);

}  // namespace tanager

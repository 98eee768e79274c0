// The one narrow interface through which the cartridge link reaches the adapter's USB controller: open
// the device, and on an open device a vendor request, a string descriptor and one bulk request on a
// pipe. The adapter's operations (hold and run the 8051, the firmware download, the descriptor texts,
// bulk transfers of any length, the connect) are built on it once, for the libusb backend and the
// simulated adapter alike.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace tanager {

// Every request ends within this time, so an adapter that stops answering fails the transfer instead of
// holding it for ever.
inline constexpr std::chrono::milliseconds USB_TIME_LIMIT{5000};
// The largest bulk request the adapter's driver takes.
inline constexpr std::size_t USB_REQUEST_LIMIT = 32768;

enum class UsbStatus {
  ok,
  refused,    // the device answered that it does not do this (a stall): it has no such descriptor, say
  failed,     // the request did not go through: the device went away, the link failed
  timed_out,  // the device did not answer within USB_TIME_LIMIT
};

struct UsbResult {
  UsbStatus status = UsbStatus::failed;
  std::size_t bytes = 0;  // moved before the request ended, whatever its status
  bool ok() const { return status == UsbStatus::ok; }
};

// One open handle of the adapter's controller; destroying it closes the handle.
class UsbDevice {
 public:
  virtual ~UsbDevice() = default;
  // A vendor request to the device (direction out) with its data bytes.
  virtual UsbResult vendor_out(uint8_t request, uint16_t value, uint16_t index, std::span<const uint8_t> data) = 0;
  // The raw string descriptor (length byte, type byte, UTF-16 code units) as far as the buffer holds it.
  virtual UsbResult string_descriptor(uint8_t index, uint16_t language, std::span<uint8_t> buffer) = 0;
  // One bulk request of at most USB_REQUEST_LIMIT bytes on a pipe of the adapter.
  virtual UsbResult bulk_out(int pipe, std::span<const uint8_t> bytes) = 0;
  virtual UsbResult bulk_in(int pipe, std::span<uint8_t> buffer) = 0;
};

class UsbTransport {
 public:
  virtual ~UsbTransport() = default;
  // Opens the adapter's controller (device index 0, the only one the system uses); null when there is
  // none or it cannot be opened.
  virtual std::unique_ptr<UsbDevice> open_device() = 0;
};

}  // namespace tanager

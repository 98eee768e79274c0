// The adapter through libusb-1.0 (Linux, macOS, Windows with WinUSB). The controller is found by its USB
// vendor and product id (before its firmware runs it shows the stock EZ-USB ids) or, once the firmware
// runs, by its string descriptors naming the adapter. Pipes are the endpoints of the interface, in the
// order its descriptor lists them: a pipe number that names no endpoint of the direction a request needs
// falls back to the first bulk endpoint of that direction.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "link/usb_transport.h"

struct libusb_context;

namespace tanager {

inline constexpr uint16_t EZUSB_VENDOR = 0x0547;
inline constexpr uint16_t EZUSB_PRODUCT = 0x2131;

class LibusbTransport : public UsbTransport {
 public:
  LibusbTransport(uint16_t vendor, uint16_t product);
  ~LibusbTransport() override;
  LibusbTransport(const LibusbTransport&) = delete;
  LibusbTransport& operator=(const LibusbTransport&) = delete;

  // Null when libusb cannot start (no USB on this machine), no device matches, or none can be opened
  // (its device file is not the user's: see the udev rule in the README).
  std::unique_ptr<UsbDevice> open_device() override;

 private:
  uint16_t vendor_;
  uint16_t product_;
  libusb_context* context_ = nullptr;
  bool started_ = false;
};

}  // namespace tanager

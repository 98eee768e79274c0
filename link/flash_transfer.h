// The command protocol of the adapter's firmware and the three phases of a cartridge transfer built on
// it: erase, read and write, each on a connection of its own. Commands go to bulk pipe 0, data comes
// from bulk pipe 7; addresses and counts in commands are 24 bits, most significant byte first. Every
// request is checked: the first that fails or falls short ends the phase with its step and the bytes
// moved so far.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>

#include "link/clock.h"
#include "link/transfer_result.h"
#include "link/usb_requests.h"

namespace tanager {

inline constexpr int COMMAND_PIPE = 0;
inline constexpr int DATA_PIPE = 7;
inline constexpr std::size_t FLASH_FRAME = 64;  // bytes of one data request
// The firmware gives no answer to the erase; the chip is done after this long.
inline constexpr std::chrono::milliseconds ERASE_WAIT{5000};

// Bytes moved for an image of this size, always from chip address 0 and image offset 0.
uint32_t transfer_length(uint32_t size);

// Where the read and write loops report their percentage (0-100), each value once, in rising order.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void progress(int percent) = 0;
};

// The adapter and what a connect needs: the firmware image (ADAPTER_FIRMWARE_LENGTH bytes).
struct AdapterAccess {
  UsbTransport& transport;
  Clock& clock;
  std::span<const uint8_t> firmware;
};

// The adapter connection state of one phase: the open handle and the port value.
class AdapterConnection {
 public:
  explicit AdapterConnection(const AdapterAccess& access) : access_(access) {}
  ~AdapterConnection() { adapter_close(); }
  AdapterConnection(const AdapterConnection&) = delete;
  AdapterConnection& operator=(const AdapterConnection&) = delete;

  // Connects (downloading the firmware when the device does not run it) and sends the init commands.
  TransferResult adapter_open();
  void adapter_close();
  TransferResult flash_erase();
  TransferResult flash_read(std::span<uint8_t> buffer, uint32_t address, ProgressSink& progress);
  TransferResult flash_write(std::span<const uint8_t> bytes, uint32_t address, ProgressSink& progress);

 private:
  // Sends one command; a failure ends the step with the bytes moved so far.
  TransferResult send(std::span<const uint8_t> command, TransferStep step, uint32_t moved, uint32_t length);

  AdapterAccess access_;
  UsbHandle handle_;
  uint8_t port_ = 0;
};

// The work of the three workers: open, the one operation, close.
TransferResult run_erase_phase(const AdapterAccess& access);
TransferResult run_read_phase(const AdapterAccess& access, std::span<uint8_t> buffer, ProgressSink& progress);
TransferResult run_write_phase(const AdapterAccess& access, std::span<const uint8_t> bytes, ProgressSink& progress);

}  // namespace tanager

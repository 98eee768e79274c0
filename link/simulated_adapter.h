// A software adapter with a cartridge in it, for the tests and for anyone without the hardware: an
// EZ-USB controller that takes the firmware download (held, its memory written, run, then it leaves the
// bus and comes back naming itself "RGIO" / "V101"), and a firmware that speaks the flash command
// protocol on a cartridge of 512 KB of flash kept in a file, so its content outlives one run. Like a
// real flash chip, the erase sets every byte to 0xFF and takes its time, and writing only clears bits.
// It can be told to fail at any step, and it refuses whatever the protocol does not allow (a command
// before the init, one while the erase runs, a read with nothing to read), which the tests rely on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/clock.h"
#include "link/usb_transport.h"

namespace tanager {

enum class SimulatedFault {
  absent,       // there is no device: every open fails
  open,         // the open fails
  descriptors,  // the string descriptor request fails
  hold,         // holding the 8051 fails
  download,     // a write into the controller's memory fails
  run,          // starting the 8051 fails
  no_return,    // after the download the device never comes back
  bulk_write,   // a bulk write fails
  bulk_read,    // a bulk read fails
  short_read,   // a bulk read gives half the bytes asked for
  silent,       // a bulk request (either way) gets no answer
};

struct SimulatedFailure {
  SimulatedFault fault = SimulatedFault::absent;
  int at = 1;  // which call of its kind fails, counted from 1 (absent and no_return: every one)
};

// "download" or "download@3"; nothing for an unknown name or count.
std::optional<SimulatedFailure> parse_simulated_failure(std::string_view text);

struct SimulatedRequest {
  int pipe;
  bool in;  // a bulk read
  std::size_t length;
};

class SimulatedAdapter : public UsbTransport {
 public:
  static constexpr uint32_t FLASH_LENGTH = 0x80000;

  // A flash file that does not exist is a freshly erased chip (the file is made at the first change);
  // a shorter file is the start of the chip, the rest erased. A file that cannot be read, or that is
  // longer than the chip, leaves no device. The erase takes its time on the clock.
  SimulatedAdapter(std::filesystem::path flash_file, std::shared_ptr<Clock> clock);
  ~SimulatedAdapter() override;
  SimulatedAdapter(const SimulatedAdapter&) = delete;
  SimulatedAdapter& operator=(const SimulatedAdapter&) = delete;

  std::unique_ptr<UsbDevice> open_device() override;

  void fail(SimulatedFailure failure);
  // The firmware runs already and names itself so, as after an earlier transfer.
  void run_firmware(std::string name, std::string version);
  // How many opens after a download fail before the device is back (0: it is back at once).
  void set_return_delay(int refused_opens);

  int opens() const;
  int downloads() const;
  std::vector<SimulatedRequest> requests() const;  // every bulk request, in order
  std::vector<std::string> protocol_errors() const;
  std::vector<uint8_t> flash() const;
  void clear_log();

 private:
  class Device;
  friend class Device;

  // Counts a call of the kind and tells whether a failure asked for this one.
  bool failing(SimulatedFault fault);
  void persist();

  mutable std::mutex mutex_;
  std::shared_ptr<Clock> clock_;
  std::filesystem::path flash_file_;
  std::vector<uint8_t> flash_;
  bool usable_ = true;
  bool dirty_ = false;

  // The controller and its firmware.
  bool held_ = false;
  std::vector<bool> loaded_;  // bytes of the firmware's place written while held
  bool running_ = false;
  std::string name_, version_;
  int generation_ = 0;  // handles of an earlier generation went with the device when it left the bus
  int return_delay_ = 0;
  int refused_opens_ = 0;  // still to refuse; negative: for ever
  std::chrono::milliseconds erase_done_{0};

  std::vector<SimulatedFailure> failures_;
  std::vector<int> calls_;  // per SimulatedFault

  int opens_ = 0;
  int downloads_ = 0;
  std::vector<SimulatedRequest> requests_;
  std::vector<std::string> errors_;
};

}  // namespace tanager

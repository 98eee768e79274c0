// How a phase of a cartridge transfer ended, as data: the step it reached, what went wrong there and how
// many bytes of the flash it moved. The windows and tanager-cli turn it into their own words.
#pragma once

#include <cstdint>

namespace tanager {

enum class TransferPhase { erase, read, write };  // one worker, one connection each

enum class TransferStep { connect, download, erase, read, write };

enum class TransferFault {
  none,
  cannot_open,     // connect: no device, or it cannot be opened
  descriptors,     // connect: its name or version could not be read
  hold,            // download: the 8051 could not be held in reset
  download,        // download: the firmware did not reach the controller
  run,             // download: the 8051 could not be started
  no_return,       // connect: the device did not come back after the download
  request_failed,  // a bulk request of the step failed
  timed_out,       // a bulk request of the step got no answer in time
  short_request,   // a bulk request of the step moved fewer bytes than asked
  no_worker,       // no thread could be started for the phase
};

struct TransferResult {
  TransferStep step = TransferStep::connect;
  TransferFault fault = TransferFault::none;
  uint32_t moved = 0;   // bytes of the flash read or written before it ended
  uint32_t length = 0;  // bytes the phase was to move (0 for the erase)
  bool ok() const { return fault == TransferFault::none; }
};

// What a failed phase may have done to the cartridge's save.
enum class CartridgeState {
  untouched,                 // nothing reached the flash
  maybe_erased,              // the erase command went out, or may have
  erased_or_partly_written,  // the erase is done and the write did not finish
};

CartridgeState cartridge_after(TransferPhase phase, const TransferResult& result);

}  // namespace tanager

// The progress dialog of a cartridge transfer (template 19, no caption, no buttons; the person cannot
// close it). It runs the transfer's phases on worker threads, one at a time, and shows what the
// workers post: the percentage of the read or write, and that a phase has finished. A read is one
// phase; a write is the erase and then the write, each on a connection of its own. A failed phase ends
// the transfer: a write does not go on to write after a failed erase.
#pragma once

#include <cstdint>
#include <span>

#include "link/flash_transfer.h"
#include "link/transfer_result.h"
#include "ui/shell.h"

namespace tanager {

inline constexpr int PROGRESS_TEMPLATE = 19;
inline constexpr int PROGRESS_BAR = 101;
inline constexpr int PROGRESS_PERCENT = 102;
inline constexpr int PROGRESS_STATUS = 103;

// What the workers post to the dialog.
inline constexpr int MESSAGE_PROGRESS = 1;  // value: the percentage
inline constexpr int MESSAGE_FINISHED = 2;  // a worker's last act

inline constexpr uint32_t DIRECTION_READ = 0;   // from the chip into the buffer
inline constexpr uint32_t DIRECTION_WRITE = 1;  // from the buffer onto the chip, after the erase

// What the command hands to the dialog. The workers alone touch the buffer while the dialog runs.
struct TransferContext {
  std::span<uint8_t> bytes;
  uint32_t size = 0;
  uint32_t direction = DIRECTION_READ;
};

// The phase the transfer ended in and how.
struct TransferOutcome {
  TransferPhase phase = TransferPhase::read;
  TransferResult result;
};

const ui::DialogTemplate& progress_template();

TransferOutcome run_progress_dialog(ui::Shell& shell, ui::Dialog* owner, const AdapterAccess& access,
                                    const TransferContext& context);

}  // namespace tanager

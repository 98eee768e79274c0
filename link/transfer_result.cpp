/*
 * Judges the flash by the phase alone for reads and writes; an erase phase leaves it untouched
 * unless its result reached the erase step.
 */
#include "link/transfer_result.h"

namespace tanager {

CartridgeState cartridge_after(TransferPhase phase, const TransferResult& result) {
  switch (phase) {
    case TransferPhase::read: return CartridgeState::untouched;
    case TransferPhase::write: return CartridgeState::erased_or_partly_written;
    case TransferPhase::erase: break;
  }
  return result.step == TransferStep::erase ? CartridgeState::maybe_erased : CartridgeState::untouched;
}

}  // namespace tanager

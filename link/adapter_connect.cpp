/*
 * Opens the device and compares its two reported strings with the wanted name and version. On a
 * match that handle is the result; otherwise the firmware is downloaded and the device opened
 * afresh.
 */
#include "link/adapter_connect.h"

namespace tanager {

ConnectFailure adapter_connect(UsbTransport& transport, Clock& clock, UsbHandle& slot,
                               std::span<const uint8_t> firmware, std::string_view name, std::string_view version) {
  slot = usb_open_device(transport);
  if (!slot) return ConnectFailure::cannot_open;
  const auto reported_name = usb_get_string(*slot, NAME_DESCRIPTOR);
  if (!reported_name) return ConnectFailure::descriptors;
  const auto reported_version = usb_get_string(*slot, VERSION_DESCRIPTOR);
  if (!reported_version) return ConnectFailure::descriptors;
  if (*reported_name == name && *reported_version == version) return ConnectFailure::none;

  if (!usb_hold_8051(*slot)) return ConnectFailure::hold;
  if (!usb_anchor_download(*slot, firmware)) return ConnectFailure::download;
  if (!usb_run_8051(*slot)) return ConnectFailure::run;
  // The old handle is given up before any new open. Each attempt waits first, so ten failed ones
  // take 20 seconds of the clock's time and leave the slot empty.
  usb_close_device(slot);
  for (int attempt = 0; attempt < REOPEN_ATTEMPTS; ++attempt) {
    clock.wait(REOPEN_WAIT);
    slot = usb_open_device(transport);
    if (slot) return ConnectFailure::none;
  }
  return ConnectFailure::no_return;
}

bool adapter_present(UsbTransport& transport) {
  UsbHandle handle = usb_open_device(transport);
  return handle != nullptr;
}

}  // namespace tanager

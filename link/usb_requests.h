// The adapter's USB requests on an open handle: hold and run the 8051, the firmware download into the
// controller's memory, the text of a string descriptor, and bulk transfers of any length split into
// requests the driver takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "link/usb_transport.h"

namespace tanager {

using UsbHandle = std::unique_ptr<UsbDevice>;  // null: no device open

// The EZ-USB controller's firmware load request: its value is the address in the controller's memory
// that the data bytes are written to.
inline constexpr uint8_t ANCHOR_LOAD_REQUEST = 0xA0;
// The 8051 control register; bit 0 set holds the 8051 in reset.
inline constexpr uint16_t CPU_CONTROL_REGISTER = 0x7F92;
// The firmware goes into the controller's memory in pieces of this many bytes, one request each.
inline constexpr std::size_t ANCHOR_PIECE = 64;
inline constexpr uint16_t STRING_LANGUAGE = 27;
// The descriptor buffer; a descriptor claiming more is cut to it.
inline constexpr std::size_t STRING_DESCRIPTOR_BUFFER = 130;

UsbHandle usb_open_device(UsbTransport& transport);
void usb_close_device(UsbHandle& handle);

bool usb_hold_8051(UsbDevice& device);
bool usb_run_8051(UsbDevice& device);
// Writes the bytes into the controller's memory from address 0.
bool usb_anchor_download(UsbDevice& device, std::span<const uint8_t> bytes);

// The text of a string descriptor: the low byte of each code unit it holds. Empty when the device has
// no such descriptor (a controller without its firmware has none); nothing when the request failed.
std::optional<std::string> usb_get_string(UsbDevice& device, uint8_t index);
// The text of a descriptor as received: its length byte is believed only as far as the bytes received
// and the buffer go, an odd length drops its last byte, and a code unit with a zero low byte ends the
// text.
std::string string_descriptor_text(std::span<const uint8_t> received);

// The length split into requests of at most USB_REQUEST_LIMIT bytes, in order. Stops at the first
// request that fails or moves fewer bytes than asked; the result holds the bytes moved in all and the
// status of the last request.
UsbResult usb_bulk_write(UsbDevice& device, int pipe, std::span<const uint8_t> bytes);
UsbResult usb_bulk_read(UsbDevice& device, int pipe, std::span<uint8_t> buffer);

}  // namespace tanager

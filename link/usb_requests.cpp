/*
 * Turns the adapter's operations into calls on a UsbDevice and reduces the results to what callers
 * need: a bool for the controller requests, an optional text for descriptors, a summed result for
 * bulk transfers. The download neither holds nor starts the 8051, so callers hold it before and
 * run it after.
 */
#include "link/usb_requests.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tanager {
namespace {

constexpr uint8_t CPU_HELD = 1;
constexpr uint8_t CPU_RUNS = 0;

bool write_cpu_control(UsbDevice& device, uint8_t value) {
  const std::array<uint8_t, 1> data{value};
  return device.vendor_out(ANCHOR_LOAD_REQUEST, CPU_CONTROL_REGISTER, 0, data).ok();
}

// Both directions split alike; `request` makes one request of a piece.
template <typename Byte, typename Request>
UsbResult split_requests(std::span<Byte> bytes, Request request) {
  // 70000 bytes become requests of 32768, 32768 and 4464; an empty span makes no request and is
  // ok. A short piece can end the loop with status ok, so callers have to compare the byte count
  // as well.
  UsbResult total{UsbStatus::ok, 0};
  while (total.bytes < bytes.size()) {
    const std::size_t length = std::min(USB_REQUEST_LIMIT, bytes.size() - total.bytes);
    const UsbResult piece = request(bytes.subspan(total.bytes, length));
    // Capped so that a device reporting too much cannot push the total past the span.
    total.bytes += std::min(piece.bytes, length);
    total.status = piece.status;
    if (!piece.ok() || piece.bytes < length) break;
  }
  return total;
}

}  // namespace

UsbHandle usb_open_device(UsbTransport& transport) { return transport.open_device(); }

void usb_close_device(UsbHandle& handle) { handle.reset(); }

bool usb_hold_8051(UsbDevice& device) {
  if (write_cpu_control(device, CPU_HELD)) return true;
  std::fputs("i8051 halt err.\n", stdout);
  return false;
}

bool usb_run_8051(UsbDevice& device) {
  if (write_cpu_control(device, CPU_RUNS)) return true;
  std::fputs("i8051 run err.\n", stdout);
  return false;
}

bool usb_anchor_download(UsbDevice& device, std::span<const uint8_t> bytes) {
  for (std::size_t address = 0; address < bytes.size(); address += ANCHOR_PIECE) {
    const auto piece = bytes.subspan(address, std::min(ANCHOR_PIECE, bytes.size() - address));
    const UsbResult written = device.vendor_out(ANCHOR_LOAD_REQUEST, static_cast<uint16_t>(address), 0, piece);
    // A piece written only in part fails the download, since the next address assumes it went in
    // whole.
    if (!written.ok() || written.bytes != piece.size()) {
      std::fputs("usb dwnload err.\n", stdout);
      return false;
    }
  }
  return true;
}

std::string string_descriptor_text(std::span<const uint8_t> received) {
  constexpr std::size_t HEADER = 2;  // length byte and type byte
  if (received.empty()) return {};
  std::size_t length = std::min<std::size_t>({received[0], received.size(), STRING_DESCRIPTOR_BUFFER});
  // Without this, a length of 11 would take its last byte as the low half of a unit that is not
  // all there.
  length &= ~std::size_t{1};
  std::string text;
  // The text was a zero-ended string: a zero code unit ends it where it stands.
  for (std::size_t unit = HEADER; unit < length && received[unit] != 0; unit += 2) {
    text += static_cast<char>(received[unit]);
  }
  return text;
}

std::optional<std::string> usb_get_string(UsbDevice& device, uint8_t index) {
  std::array<uint8_t, STRING_DESCRIPTOR_BUFFER> buffer{};
  const UsbResult received = device.string_descriptor(index, STRING_LANGUAGE, buffer);
  // Tested before ok(), which is false for a refusal too: no such descriptor gives an empty text,
  // not a failure.
  if (received.status == UsbStatus::refused) return std::string();
  if (!received.ok()) return std::nullopt;
  return string_descriptor_text(std::span(buffer).first(std::min(received.bytes, buffer.size())));
}

UsbResult usb_bulk_write(UsbDevice& device, int pipe, std::span<const uint8_t> bytes) {
  return split_requests(bytes, [&](std::span<const uint8_t> piece) { return device.bulk_out(pipe, piece); });
}

UsbResult usb_bulk_read(UsbDevice& device, int pipe, std::span<uint8_t> buffer) {
  return split_requests(buffer, [&](std::span<uint8_t> piece) { return device.bulk_in(pipe, piece); });
}

}  // namespace tanager

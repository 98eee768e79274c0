/*
 * Finds the adapter among the USB devices and carries its control and bulk requests through
 * libusb. LibusbTransport owns the libusb context and starts it on the first open_device. That
 * call scans the device list, claims the interface and hands out a LibusbDevice, which owns the
 * open handle and the endpoint list read while claiming. Pipe numbers are turned into endpoint
 * addresses at each bulk request, and libusb errors are reduced to UsbStatus. A device must be
 * destroyed before the transport that opened it, since the transport ends the context.
 */
#include "link/libusb_transport.h"

#include <libusb.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <vector>

#include "link/adapter_connect.h"
#include "link/usb_requests.h"

namespace tanager {
namespace {

constexpr int ADAPTER_INTERFACE = 0;
constexpr uint8_t HUB_CLASS = LIBUSB_CLASS_HUB;

// libusb counts timeouts in milliseconds and takes 0 as no limit, so USB_TIME_LIMIT must not be
// zero.
const unsigned int TIME_LIMIT = static_cast<unsigned int>(USB_TIME_LIMIT.count());

// On a control request a pipe error means that the device stalled it, which is how USB devices
// decline a request; it is kept apart from real failures.
UsbStatus status_of(int error) {
  switch (error) {
    case LIBUSB_SUCCESS: return UsbStatus::ok;
    case LIBUSB_ERROR_PIPE: return UsbStatus::refused;
    case LIBUSB_ERROR_TIMEOUT: return UsbStatus::timed_out;
    default: return UsbStatus::failed;
  }
}

// The result of a libusb call that returns a byte count or an error.
UsbResult counted(int result) {
  if (result >= 0) return {UsbStatus::ok, static_cast<std::size_t>(result)};
  return {status_of(result), 0};
}

// The two vectors run in parallel. Endpoints that are not bulk stay in the list because a pipe
// number is a position in it, and leaving them out would shift the later ones.
struct Endpoints {
  std::vector<uint8_t> addresses;  // bulk or not, in the order of the interface descriptor
  std::vector<bool> bulk;
};

// Takes over a handle whose interface is already claimed; the destructor gives the interface back
// before closing the handle.
class LibusbDevice : public UsbDevice {
 public:
  LibusbDevice(libusb_device_handle* handle, Endpoints endpoints) : handle_(handle), endpoints_(std::move(endpoints)) {}
  ~LibusbDevice() override {
    libusb_release_interface(handle_, ADAPTER_INTERFACE);
    libusb_close(handle_);
  }

  UsbResult vendor_out(uint8_t request, uint16_t value, uint16_t index, std::span<const uint8_t> data) override {
    constexpr auto TYPE = static_cast<uint8_t>(int{LIBUSB_ENDPOINT_OUT} | int{LIBUSB_REQUEST_TYPE_VENDOR} |
                                               int{LIBUSB_RECIPIENT_DEVICE});
    // The transfer length has 16 bits: without this check 65536 bytes would wrap to a request of
    // 0.
    if (data.size() > UINT16_MAX) return {UsbStatus::failed, 0};
    return counted(libusb_control_transfer(handle_, TYPE, request, value, index, const_cast<uint8_t*>(data.data()),
                                           static_cast<uint16_t>(data.size()), TIME_LIMIT));
  }

  UsbResult string_descriptor(uint8_t index, uint16_t language, std::span<uint8_t> buffer) override {
    // A descriptor states its own length in one byte, so asking for more than 255 bytes gains
    // nothing.
    const int length = static_cast<int>(std::min<std::size_t>(buffer.size(), UINT8_MAX));
    return counted(libusb_get_string_descriptor(handle_, index, language, buffer.data(), length));
  }

  UsbResult bulk_out(int pipe, std::span<const uint8_t> bytes) override {
    const auto endpoint = endpoint_of(pipe, LIBUSB_ENDPOINT_OUT);
    // bulk casts the length to int, so USB_REQUEST_LIMIT has to stay within that range.
    if (!endpoint || bytes.size() > USB_REQUEST_LIMIT) return {UsbStatus::failed, 0};
    return bulk(*endpoint, const_cast<uint8_t*>(bytes.data()), bytes.size());
  }

  UsbResult bulk_in(int pipe, std::span<uint8_t> buffer) override {
    const auto endpoint = endpoint_of(pipe, LIBUSB_ENDPOINT_IN);
    if (!endpoint || buffer.size() > USB_REQUEST_LIMIT) return {UsbStatus::failed, 0};
    return bulk(*endpoint, buffer.data(), buffer.size());
  }

 private:
  UsbResult bulk(uint8_t endpoint, uint8_t* data, std::size_t length) {
    // A transfer that times out may still have moved some bytes, so the count is returned beside
    // the error as well.
    int moved = 0;
    const int error = libusb_bulk_transfer(handle_, endpoint, data, static_cast<int>(length), &moved, TIME_LIMIT);
    const UsbStatus status = status_of(error);
    // A stalled bulk endpoint is a failed transfer, not a refusal of something optional.
    return {status == UsbStatus::refused ? UsbStatus::failed : status, static_cast<std::size_t>(moved)};
  }

  // With the endpoints 0x02 (bulk out) and 0x86 (bulk in), pipe 0 for output gives 0x02. Pipe 7
  // for input lies past the list and falls back to 0x86. Without a bulk endpoint in that direction
  // there is no result, and the request fails before reaching libusb.
  std::optional<uint8_t> endpoint_of(int pipe, uint8_t direction) const {
    const auto& addresses = endpoints_.addresses;
    const auto fits = [&](std::size_t i) {
      return endpoints_.bulk[i] && (addresses[i] & LIBUSB_ENDPOINT_DIR_MASK) == direction;
    };
    if (pipe >= 0 && static_cast<std::size_t>(pipe) < addresses.size() && fits(static_cast<std::size_t>(pipe))) {
      return addresses[static_cast<std::size_t>(pipe)];
    }
    for (std::size_t i = 0; i < addresses.size(); ++i) {
      if (fits(i)) return addresses[i];
    }
    return std::nullopt;
  }

  libusb_device_handle* handle_;
  Endpoints endpoints_;
};

bool has_bulk(const libusb_interface_descriptor& setting, uint8_t direction) {
  for (int i = 0; i < setting.bNumEndpoints; ++i) {
    const libusb_endpoint_descriptor& endpoint = setting.endpoint[i];
    if ((endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) == LIBUSB_TRANSFER_TYPE_BULK &&
        (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == direction) {
      return true;
    }
  }
  return false;
}

// Claims the adapter's interface and selects its first alternate setting that has a bulk endpoint
// each way (the controller without its firmware may have none: the download needs only control
// requests). Nothing when the interface cannot be claimed.
std::optional<Endpoints> claim_interface(libusb_device* device, libusb_device_handle* handle) {
  // Lets libusb detach a kernel driver on the claim and reattach it on release. The result is
  // ignored because some platforms do not support this; the claim below decides.
  libusb_set_auto_detach_kernel_driver(handle, 1);
  if (libusb_claim_interface(handle, ADAPTER_INTERFACE) != LIBUSB_SUCCESS) return std::nullopt;
  Endpoints endpoints;
  libusb_config_descriptor* config = nullptr;
  // An empty list is not a failure: the device still opens and takes control requests, while its
  // bulk requests fail.
  if (libusb_get_active_config_descriptor(device, &config) != LIBUSB_SUCCESS) return endpoints;
  if (config->bNumInterfaces > ADAPTER_INTERFACE) {
    const libusb_interface& interface = config->interface[ADAPTER_INTERFACE];
    for (int alternate = 0; alternate < interface.num_altsetting; ++alternate) {
      const libusb_interface_descriptor& setting = interface.altsetting[alternate];
      if (!has_bulk(setting, LIBUSB_ENDPOINT_OUT) || !has_bulk(setting, LIBUSB_ENDPOINT_IN)) continue;
      // Setting 0 is the interface's default and needs no request. If another setting cannot be
      // selected, the next one is tried.
      if (setting.bAlternateSetting != 0 &&
          libusb_set_interface_alt_setting(handle, ADAPTER_INTERFACE, setting.bAlternateSetting) != LIBUSB_SUCCESS) {
        continue;
      }
      for (int i = 0; i < setting.bNumEndpoints; ++i) {
        const libusb_endpoint_descriptor& endpoint = setting.endpoint[i];
        endpoints.addresses.push_back(endpoint.bEndpointAddress);
        endpoints.bulk.push_back((endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) == LIBUSB_TRANSFER_TYPE_BULK);
      }
      break;
    }
  }
  // The settings and endpoints point into config, so the addresses had to be copied out before
  // this.
  libusb_free_config_descriptor(config);
  return endpoints;
}

std::unique_ptr<UsbDevice> open_adapter(libusb_device* device) {
  libusb_device_handle* handle = nullptr;
  if (libusb_open(device, &handle) != LIBUSB_SUCCESS) return nullptr;
  auto endpoints = claim_interface(device, handle);
  if (!endpoints) {
    // No LibusbDevice owns the handle yet, so it must be closed here.
    libusb_close(handle);
    return nullptr;
  }
  return std::make_unique<LibusbDevice>(handle, std::move(*endpoints));
}

// Whether a device names itself as the adapter's firmware does. Only a device whose descriptor refers
// to both strings is asked, and never a hub.
bool names_adapter(libusb_device* device, const libusb_device_descriptor& descriptor) {
  const auto refers_to = [&](uint8_t index) {
    return descriptor.iManufacturer == index || descriptor.iProduct == index || descriptor.iSerialNumber == index;
  };
  if (descriptor.bDeviceClass == HUB_CLASS || !refers_to(NAME_DESCRIPTOR) || !refers_to(VERSION_DESCRIPTOR)) {
    return false;
  }
  libusb_device_handle* handle = nullptr;
  // String descriptors are read by control requests to the device, so the interface is not claimed
  // for this.
  if (libusb_open(device, &handle) != LIBUSB_SUCCESS) return false;
  std::array<uint8_t, STRING_DESCRIPTOR_BUFFER> buffer{};
  const auto text = [&](uint8_t index) {
    const int got = libusb_get_string_descriptor(handle, index, STRING_LANGUAGE, buffer.data(),
                                                 static_cast<int>(buffer.size()));
    return got < 0 ? std::string() : string_descriptor_text(std::span(buffer).first(static_cast<std::size_t>(got)));
  };
  // Both calls share the buffer, but each returns a string of its own. The version is asked for
  // only when the name matches.
  const bool named = text(NAME_DESCRIPTOR) == ADAPTER_NAME && text(VERSION_DESCRIPTOR) == ADAPTER_VERSION;
  libusb_close(handle);
  return named;
}

}  // namespace

LibusbTransport::LibusbTransport(uint16_t vendor, uint16_t product) : vendor_(vendor), product_(product) {}

LibusbTransport::~LibusbTransport() {
  // libusb_exit takes null as its default context, which this transport never started.
  if (context_) libusb_exit(context_);
}

std::unique_ptr<UsbDevice> LibusbTransport::open_device() {
  if (!started_) {
    // Set before the attempt, so a failed start is not repeated: later calls return null at once.
    started_ = true;
    if (libusb_init(&context_) != LIBUSB_SUCCESS) context_ = nullptr;
  }
  if (!context_) return nullptr;
  libusb_device** list = nullptr;
  const ssize_t count = libusb_get_device_list(context_, &list);
  if (count < 0) return nullptr;
  std::unique_ptr<UsbDevice> opened;
  // First the controller by its ids, then a device whose firmware names it.
  for (int pass = 0; pass < 2 && !opened; ++pass) {
    for (ssize_t i = 0; i < count && !opened; ++i) {
      libusb_device_descriptor descriptor{};
      if (libusb_get_device_descriptor(list[i], &descriptor) != LIBUSB_SUCCESS) continue;
      const bool ids = descriptor.idVendor == vendor_ && descriptor.idProduct == product_;
      // The second pass leaves out devices with the right ids, as the first has already tried
      // them. When an open fails, opened stays null and the scan goes on to the next device.
      if (pass == 0 ? ids : !ids && names_adapter(list[i], descriptor)) opened = open_adapter(list[i]);
    }
  }
  // Drops the list's reference on each device; the opened one survives because its handle holds a
  // reference of its own.
  libusb_free_device_list(list, 1);
  return opened;
}

}  // namespace tanager

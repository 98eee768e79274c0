// A USB device for the tests of the request layer: it records every request as it came and answers
// from what the test set up, so the bytes on the wire can be compared exactly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "link/usb_transport.h"

namespace tanager::testkit {

struct RecordedRequest {
  enum Kind { vendor, descriptor, bulk_out, bulk_in } kind;
  int number;      // the vendor request, descriptor index or pipe
  uint16_t value;  // the vendor request's value, the descriptor's language
  std::vector<uint8_t> bytes;  // what was sent; for a read, as many zero bytes as were asked for
};

// What the device answers; shared by the device of every open, and kept after the handle closes.
struct RecordingScript {
  std::vector<RecordedRequest> requests;
  std::map<uint8_t, std::vector<uint8_t>> descriptors;  // by index; any other index is refused
  std::deque<UsbResult> bulk_answers;  // answers of the next bulk requests; afterwards each succeeds whole
  uint8_t fill = 0;                    // the byte every bulk read gives
};

// A string descriptor as a device sends it.
inline std::vector<uint8_t> string_descriptor_of(const std::string& text) {
  std::vector<uint8_t> descriptor{static_cast<uint8_t>(2 + 2 * text.size()), 3};
  for (const char c : text) descriptor.insert(descriptor.end(), {static_cast<uint8_t>(c), 0});
  return descriptor;
}

class RecordingDevice : public UsbDevice {
 public:
  explicit RecordingDevice(std::shared_ptr<RecordingScript> script) : script_(std::move(script)) {}

  UsbResult vendor_out(uint8_t request, uint16_t value, uint16_t, std::span<const uint8_t> data) override {
    script_->requests.push_back({RecordedRequest::vendor, request, value, {data.begin(), data.end()}});
    return {UsbStatus::ok, data.size()};
  }
  UsbResult string_descriptor(uint8_t index, uint16_t language, std::span<uint8_t> buffer) override {
    script_->requests.push_back({RecordedRequest::descriptor, index, language, std::vector<uint8_t>(buffer.size())});
    const auto found = script_->descriptors.find(index);
    if (found == script_->descriptors.end()) return {UsbStatus::refused, 0};
    const std::size_t length = std::min(buffer.size(), found->second.size());
    std::copy_n(found->second.begin(), length, buffer.begin());
    return {UsbStatus::ok, length};
  }
  UsbResult bulk_out(int pipe, std::span<const uint8_t> bytes) override {
    script_->requests.push_back({RecordedRequest::bulk_out, pipe, 0, {bytes.begin(), bytes.end()}});
    return answer(bytes.size());
  }
  UsbResult bulk_in(int pipe, std::span<uint8_t> buffer) override {
    script_->requests.push_back({RecordedRequest::bulk_in, pipe, 0, std::vector<uint8_t>(buffer.size())});
    std::fill(buffer.begin(), buffer.end(), script_->fill);
    return answer(buffer.size());
  }

 private:
  UsbResult answer(std::size_t length) {
    if (script_->bulk_answers.empty()) return {UsbStatus::ok, length};
    const UsbResult next = script_->bulk_answers.front();
    script_->bulk_answers.pop_front();
    return next;
  }

  std::shared_ptr<RecordingScript> script_;
};

class RecordingTransport : public UsbTransport {
 public:
  std::shared_ptr<RecordingScript> script = std::make_shared<RecordingScript>();
  std::unique_ptr<UsbDevice> open_device() override { return std::make_unique<RecordingDevice>(script); }
};

}  // namespace tanager::testkit

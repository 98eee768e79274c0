// The cartridge link on a device that answers anything: each request's status, the bytes it claims to
// have moved and the descriptors it sends come from the input. Nothing may be read or written past a
// buffer, and a phase may report success only when it moved every byte it was to move.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "link/adapter_connect.h"
#include "link/flash_transfer.h"

using namespace tanager;

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

class Input {
 public:
  Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Mostly whole answers, so the fuzzer gets deep into the loops.
  UsbResult answer(std::size_t asked) {
    const uint8_t choice = byte();
    if (choice < 200) return {UsbStatus::ok, asked};
    const auto status = static_cast<UsbStatus>(choice % 4);
    return {status, static_cast<std::size_t>(byte()) * (choice % 3 == 0 ? 300 : 1)};
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

class AnsweringDevice : public UsbDevice {
 public:
  explicit AnsweringDevice(Input& input) : input_(input) {}
  UsbResult vendor_out(uint8_t, uint16_t, uint16_t, std::span<const uint8_t> data) override {
    return input_.answer(data.size());
  }
  UsbResult string_descriptor(uint8_t, uint16_t, std::span<uint8_t> buffer) override {
    const std::size_t length = std::min<std::size_t>(input_.byte(), buffer.size());
    for (std::size_t i = 0; i < length; ++i) buffer[i] = input_.byte();
    UsbResult result = input_.answer(length);
    result.bytes = std::min(result.bytes, buffer.size());
    return result;
  }
  UsbResult bulk_out(int, std::span<const uint8_t> bytes) override {
    check(bytes.size() <= USB_REQUEST_LIMIT);
    return input_.answer(bytes.size());
  }
  UsbResult bulk_in(int, std::span<uint8_t> buffer) override {
    check(buffer.size() <= USB_REQUEST_LIMIT);
    std::fill(buffer.begin(), buffer.end(), input_.byte());
    return input_.answer(buffer.size());
  }

 private:
  Input& input_;
};

class AnsweringTransport : public UsbTransport {
 public:
  explicit AnsweringTransport(Input& input) : input_(input) {}
  std::unique_ptr<UsbDevice> open_device() override {
    if (input_.byte() >= 240) return nullptr;
    return std::make_unique<AnsweringDevice>(input_);
  }

 private:
  Input& input_;
};

class Progress : public ProgressSink {
 public:
  void progress(int percent) override {
    check(percent >= 0 && percent <= 100 && percent > last_);
    last_ = percent;
  }

 private:
  int last_ = -1;
};

void check_phase(const TransferResult& result, std::size_t length) {
  check(result.moved <= length);
  if (result.ok()) check(result.moved == length || result.step == TransferStep::erase);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  Input input(data, size);
  AnsweringTransport transport(input);
  SimulatedClock clock;
  const std::vector<uint8_t> firmware(ADAPTER_FIRMWARE_LENGTH);
  const AdapterAccess access{transport, clock, firmware};
  const std::size_t length = FLASH_FRAME * (input.byte() % 8) + input.byte() % FLASH_FRAME;
  std::vector<uint8_t> buffer(length);
  Progress read_progress;
  check_phase(run_read_phase(access, buffer, read_progress), length);
  Progress write_progress;
  check_phase(run_write_phase(access, buffer, write_progress), length);
  check_phase(run_erase_phase(access), 0);
  return 0;
}

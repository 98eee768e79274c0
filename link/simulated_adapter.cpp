/*
 * Answers USB requests in memory as the controller and its firmware would. Opening hands out a
 * Device that shares the adapter's state under one mutex and keeps only its own connection's
 * protocol state. vendor_out feeds cpu_control, where a complete download raises the generation
 * and so cuts off the open handles; bulk_out feeds take_commands, which changes the flash or sets
 * up what bulk_in returns. The flash goes to its file when a handle or the adapter is destroyed.
 * The private helpers expect the mutex to be held already, since it is not recursive.
 */
#include "link/simulated_adapter.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/file_io.h"
#include "link/adapter_connect.h"
#include "link/flash_commands.h"
#include "link/flash_transfer.h"
#include "link/usb_requests.h"

namespace tanager {
namespace {

constexpr uint8_t ERASED = 0xFF;
constexpr std::size_t CONTROLLER_MEMORY = 0x2000;
constexpr uint8_t STRING_DESCRIPTOR_TYPE = 3;
constexpr uint8_t CPU_HELD_BIT = 1;

// Bytes of each command, by its first byte; 0 for a byte that starts none.
std::size_t command_length(uint8_t first) {
  switch (first) {
    case CMD_PORT: return 3;
    // Three bytes up to the address, three of address and three of count; the data that follows is
    // not included.
    case CMD_WRITE: return 9;
    case CMD_READ: return 7;
    case CMD_READ_END: return 1;
    case CMD_ERASE: return 2;
    default: return 0;
  }
}

// Big-endian: the bytes 01 02 03 give 0x010203.
uint32_t get_24(const uint8_t* at) { return uint32_t{at[0]} << 16 | uint32_t{at[1]} << 8 | at[2]; }

constexpr std::pair<std::string_view, SimulatedFault> FAULT_NAMES[] = {
    {"absent", SimulatedFault::absent},         {"open", SimulatedFault::open},
    {"descriptors", SimulatedFault::descriptors}, {"hold", SimulatedFault::hold},
    {"download", SimulatedFault::download},     {"run", SimulatedFault::run},
    {"no_return", SimulatedFault::no_return},   {"bulk_write", SimulatedFault::bulk_write},
    {"bulk_read", SimulatedFault::bulk_read},   {"short_read", SimulatedFault::short_read},
    {"silent", SimulatedFault::silent},
};

}  // namespace

std::optional<SimulatedFailure> parse_simulated_failure(std::string_view text) {
  const std::size_t at_sign = text.find('@');
  const std::string_view name = text.substr(0, at_sign);
  SimulatedFailure failure;
  const auto found = std::find_if(std::begin(FAULT_NAMES), std::end(FAULT_NAMES),
                                  [name](const auto& entry) { return entry.first == name; });
  if (found == std::end(FAULT_NAMES)) return std::nullopt;
  failure.fault = found->second;
  if (at_sign != std::string_view::npos) {
    const std::string_view count = text.substr(at_sign + 1);
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), failure.at);
    // from_chars stops without an error at the first character that is no digit, so the end is
    // compared too; "3x" would otherwise pass as 3.
    if (error != std::errc() || end != count.data() + count.size() || failure.at < 1) return std::nullopt;
  }
  return failure;
}

// One open handle: the firmware's view of one connection (its init, and the command under way).
class SimulatedAdapter::Device : public UsbDevice {
 public:
  Device(SimulatedAdapter& adapter, int generation) : adapter_(adapter), generation_(generation) {}
  // Locks the adapter's mutex and may write its file, so a handle must be destroyed before the
  // adapter it refers to.
  ~Device() override {
    const std::lock_guard lock(adapter_.mutex_);
    adapter_.persist();
  }

  UsbResult vendor_out(uint8_t request, uint16_t value, uint16_t, std::span<const uint8_t> data) override {
    const std::lock_guard lock(adapter_.mutex_);
    if (gone()) return {UsbStatus::failed, 0};
    if (request != ANCHOR_LOAD_REQUEST) return {UsbStatus::refused, 0};
    // Tested before the memory range: the register at 0x7F92 lies above the 0x2000 bytes of memory
    // and would be refused there.
    if (value == CPU_CONTROL_REGISTER) return cpu_control(data);
    // A piece may end exactly at the limit: 64 bytes at 0x1FC0 reach 0x2000 and are taken.
    if (!adapter_.held_ || value + data.size() > CONTROLLER_MEMORY) return {UsbStatus::refused, 0};
    if (adapter_.failing(SimulatedFault::download)) return {UsbStatus::failed, 0};
    // Only which addresses were written is noted, not the data; bytes beyond the firmware's length
    // are accepted without a mark.
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (value + i < adapter_.loaded_.size()) adapter_.loaded_[value + i] = true;
    }
    return {UsbStatus::ok, data.size()};
  }

  UsbResult string_descriptor(uint8_t index, uint16_t, std::span<uint8_t> buffer) override {
    const std::lock_guard lock(adapter_.mutex_);
    if (gone() || adapter_.failing(SimulatedFault::descriptors)) return {UsbStatus::failed, 0};
    // The controller's own descriptors have no strings; only the firmware names itself.
    if (!adapter_.running_ || (index != NAME_DESCRIPTOR && index != VERSION_DESCRIPTOR)) {
      return {UsbStatus::refused, 0};
    }
    const std::string& text = index == NAME_DESCRIPTOR ? adapter_.name_ : adapter_.version_;
    // The length byte counts the header and two bytes per character, so 10 for a name of four. It
    // is not lowered when the buffer cuts the descriptor.
    std::vector<uint8_t> descriptor{static_cast<uint8_t>(2 + 2 * text.size()), STRING_DESCRIPTOR_TYPE};
    for (const char c : text) descriptor.insert(descriptor.end(), {static_cast<uint8_t>(c), 0});
    const std::size_t length = std::min(descriptor.size(), buffer.size());
    std::copy_n(descriptor.begin(), length, buffer.begin());
    return {UsbStatus::ok, length};
  }

  UsbResult bulk_out(int pipe, std::span<const uint8_t> bytes) override {
    const std::lock_guard lock(adapter_.mutex_);
    if (const auto refused = bulk_refusal(pipe, false, bytes.size(), SimulatedFault::bulk_write)) return *refused;
    if (pipe != COMMAND_PIPE) return protocol_error("bulk write to pipe " + std::to_string(pipe));
    // Bytes gather across requests, so a command or its write data may be split over several bulk
    // writes. The request counts as fully moved even when its last command is still incomplete.
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    if (!take_commands()) return {UsbStatus::failed, 0};
    return {UsbStatus::ok, bytes.size()};
  }

  UsbResult bulk_in(int pipe, std::span<uint8_t> buffer) override {
    const std::lock_guard lock(adapter_.mutex_);
    if (const auto refused = bulk_refusal(pipe, true, buffer.size(), SimulatedFault::bulk_read)) return *refused;
    if (pipe != DATA_PIPE) return protocol_error("bulk read from pipe " + std::to_string(pipe));
    const bool short_read = adapter_.failing(SimulatedFault::short_read);
    if (!reading_ && !read_end_) {
      adapter_.errors_.push_back("bulk read with nothing to read");
      return {UsbStatus::timed_out, 0};
    }
    // Bytes past the end of the flash, and the frame after a read end, stay 0xFF.
    std::fill(buffer.begin(), buffer.end(), ERASED);
    if (reading_) {
      for (std::size_t i = 0; i < buffer.size() && read_address_ + i < FLASH_LENGTH; ++i) {
        buffer[i] = adapter_.flash_[read_address_ + i];
      }
      // Moves on by the full buffer even when short_read reports only half of it.
      read_address_ += static_cast<uint32_t>(buffer.size());
    } else {
      read_end_ = false;
    }
    return {UsbStatus::ok, short_read ? buffer.size() / 2 : buffer.size()};
  }

 private:
  // A completed download raises the adapter's generation, so a handle opened before it fails from
  // then on and the caller has to open a new one.
  bool gone() const { return generation_ != adapter_.generation_; }

  UsbResult protocol_error(std::string what) {
    adapter_.errors_.push_back(std::move(what));
    return {UsbStatus::failed, 0};
  }

  // Releasing a held 8051 starts the new firmware only if every byte of its place was written;
  // otherwise the release succeeds and the device stays on the bus as it was.
  UsbResult cpu_control(std::span<const uint8_t> data) {
    if (data.size() != 1) return {UsbStatus::refused, 0};
    const bool hold = (data[0] & CPU_HELD_BIT) != 0;
    if (adapter_.failing(hold ? SimulatedFault::hold : SimulatedFault::run)) return {UsbStatus::failed, 0};
    const bool was_held = adapter_.held_;
    adapter_.held_ = hold;
    if (hold) return {UsbStatus::ok, 1};
    if (was_held && std::all_of(adapter_.loaded_.begin(), adapter_.loaded_.end(), [](bool b) { return b; })) {
      // The new firmware starts, and the controller leaves the bus to come back as the adapter.
      ++adapter_.downloads_;
      adapter_.running_ = true;
      adapter_.name_ = ADAPTER_NAME;
      adapter_.version_ = ADAPTER_VERSION;
      ++adapter_.generation_;
      adapter_.refused_opens_ = adapter_.failing(SimulatedFault::no_return) ? -1 : adapter_.return_delay_;
    }
    // A release that goes through forgets the marks, so the next download has to write all the
    // bytes again.
    std::fill(adapter_.loaded_.begin(), adapter_.loaded_.end(), false);
    return {UsbStatus::ok, 1};
  }

  // Why a bulk request gets no normal answer, if it does not.
  std::optional<UsbResult> bulk_refusal(int pipe, bool in, std::size_t length, SimulatedFault fault) {
    if (gone()) return UsbResult{UsbStatus::failed, 0};
    // Logged before the checks that follow, so requests() also lists requests that are refused,
    // fail or time out, but none made on a handle that is gone.
    adapter_.requests_.push_back({pipe, in, length});
    if (length > USB_REQUEST_LIMIT) return protocol_error("bulk request of " + std::to_string(length) + " bytes");
    if (adapter_.failing(fault)) return UsbResult{UsbStatus::failed, 0};
    // One count serves both directions: with a bulk write and then a bulk read, silent@2 hits the
    // read.
    if (adapter_.failing(SimulatedFault::silent)) return UsbResult{UsbStatus::timed_out, 0};
    if (!adapter_.running_) return UsbResult{UsbStatus::timed_out, 0};
    return std::nullopt;
  }

  // Takes every whole command (and write data) received so far; false on one the firmware cannot take.
  bool take_commands() {
    std::size_t at = 0;
    while (at < pending_.size()) {
      // Write data goes first: while some is due, a byte that equals a command byte is still data.
      if (write_left_ > 0) {
        const std::size_t take = std::min<std::size_t>(write_left_, pending_.size() - at);
        for (std::size_t i = 0; i < take; ++i, ++write_address_) {
          // Writing 0x3C over 0xF0 leaves 0x30. Data past the end of the flash is used up without
          // effect.
          if (write_address_ < FLASH_LENGTH) adapter_.flash_[write_address_] &= pending_[at + i];
        }
        adapter_.dirty_ = true;
        write_left_ -= static_cast<uint32_t>(take);
        at += take;
        continue;
      }
      const std::size_t length = command_length(pending_[at]);
      if (length == 0) return bad_command("unknown command byte " + std::to_string(pending_[at]));
      // The start of a command stays in pending_ until a later bulk write brings the rest.
      if (pending_.size() - at < length) break;
      // A refused command has already emptied pending_, so this leaves before the erase below,
      // which could reach past its end.
      if (!take_command(&pending_[at])) return false;
      at += length;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
  }

  bool bad_command(std::string what) {
    adapter_.errors_.push_back(std::move(what));
    pending_.clear();
    return false;
  }

  bool take_command(const uint8_t* command) {
    if (command[0] == CMD_PORT) {
      if (command[1] == PORT_CONTROL && (command[2] & PORT_CARTRIDGE) != 0) initialised_ = true;
      return true;
    }
    // The init belongs to the handle, so a new connection has to set the cartridge bit again
    // before its first flash command.
    if (!initialised_) return bad_command("flash command before the init");
    // The port command above is still taken during the erase. The end time sits in the adapter, so
    // closing and reopening does not shorten the wait.
    if (adapter_.clock_->now() < adapter_.erase_done_) return bad_command("flash command while the erase runs");
    switch (command[0]) {
      case CMD_ERASE:
        // The bytes change at once; the erase time shows only in the refusal of flash commands
        // until erase_done_.
        std::fill(adapter_.flash_.begin(), adapter_.flash_.end(), ERASED);
        adapter_.dirty_ = true;
        adapter_.erase_done_ = adapter_.clock_->now() + ERASE_WAIT;
        return true;
      case CMD_READ:
        reading_ = true;
        read_address_ = get_24(command + 3);
        return true;
      case CMD_READ_END:
        if (!reading_) return bad_command("read end without a read");
        reading_ = false;
        // Lets one more bulk read through, filled with 0xFF; another one without a new read is a
        // protocol error.
        read_end_ = true;
        return true;
      // command_length lets no other byte through. A command added there needs its own case here,
      // or it would be taken as a write.
      default:  // CMD_WRITE
        write_address_ = get_24(command + 3);
        write_left_ = get_24(command + 6);
        return true;
    }
  }

  SimulatedAdapter& adapter_;
  int generation_;
  std::vector<uint8_t> pending_;
  bool initialised_ = false;
  bool reading_ = false;
  bool read_end_ = false;  // one frame still follows the read end
  uint32_t read_address_ = 0;
  uint32_t write_address_ = 0;
  uint32_t write_left_ = 0;
};

SimulatedAdapter::SimulatedAdapter(std::filesystem::path flash_file, std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)),
      flash_file_(std::move(flash_file)),
      flash_(FLASH_LENGTH, ERASED),
      loaded_(ADAPTER_FIRMWARE_LENGTH, false),
      calls_(static_cast<std::size_t>(SimulatedFault::silent) + 1, 0) {
  const FileContent content = read_whole_file(flash_file_, FLASH_LENGTH);
  if (content.error == FileError::none) {
    std::copy(content.bytes.begin(), content.bytes.end(), flash_.begin());
  } else {
    std::error_code ignored;
    // Only a failed open with no file found at the path counts as a new chip; after other read
    // errors open_device gives null.
    usable_ = content.error == FileError::open_failed && !std::filesystem::exists(flash_file_, ignored);
  }
}

SimulatedAdapter::~SimulatedAdapter() {
  const std::lock_guard lock(mutex_);
  persist();
}

// dirty_ stays set after a failed write, so the next handle to close tries again.
void SimulatedAdapter::persist() {
  if (!dirty_) return;
  if (write_whole_file(flash_file_, flash_) != FileError::none) {
    errors_.push_back("the flash file could not be written");
    return;
  }
  dirty_ = false;
}

// Calls count from the adapter's construction, whether or not a failure is set: after two bulk
// writes, a bulk_write failure needs at = 3 to hit the next. Ask once per event, since an extra
// call shifts the later counts.
bool SimulatedAdapter::failing(SimulatedFault fault) {
  const int call = ++calls_[static_cast<std::size_t>(fault)];
  return std::any_of(failures_.begin(), failures_.end(), [&](const SimulatedFailure& failure) {
    if (failure.fault != fault) return false;
    return fault == SimulatedFault::absent || fault == SimulatedFault::no_return || failure.at == call;
  });
}

std::unique_ptr<UsbDevice> SimulatedAdapter::open_device() {
  const std::lock_guard lock(mutex_);
  ++opens_;
  // The order matters to the counts: an absent device adds nothing to the open count, while an
  // open refused below for the return delay does.
  if (!usable_ || failing(SimulatedFault::absent) || failing(SimulatedFault::open)) return nullptr;
  if (refused_opens_ != 0) {
    // A delay of 2 gives null twice and a handle the third time.
    if (refused_opens_ > 0) --refused_opens_;
    return nullptr;
  }
  return std::make_unique<Device>(*this, generation_);
}

void SimulatedAdapter::fail(SimulatedFailure failure) {
  const std::lock_guard lock(mutex_);
  failures_.push_back(failure);
}

// Leaves the generation alone, so handles already open stay valid and report the new name.
void SimulatedAdapter::run_firmware(std::string name, std::string version) {
  const std::lock_guard lock(mutex_);
  running_ = true;
  name_ = std::move(name);
  version_ = std::move(version);
}

// Copied when a download completes, so it has to be set before then to affect that return.
void SimulatedAdapter::set_return_delay(int refused_opens) {
  const std::lock_guard lock(mutex_);
  return_delay_ = refused_opens;
}

int SimulatedAdapter::opens() const {
  const std::lock_guard lock(mutex_);
  return opens_;
}

int SimulatedAdapter::downloads() const {
  const std::lock_guard lock(mutex_);
  return downloads_;
}

std::vector<SimulatedRequest> SimulatedAdapter::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> SimulatedAdapter::protocol_errors() const {
  const std::lock_guard lock(mutex_);
  return errors_;
}

std::vector<uint8_t> SimulatedAdapter::flash() const {
  const std::lock_guard lock(mutex_);
  return flash_;
}

// Keeps the open and download counts and those of failing(), so a failure's number still counts
// from the start.
void SimulatedAdapter::clear_log() {
  const std::lock_guard lock(mutex_);
  requests_.clear();
  errors_.clear();
}

}  // namespace tanager

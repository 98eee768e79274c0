/*
 * Runs the erase, read and write phases against the adapter's firmware. run_phase opens an
 * AdapterConnection, hands it to one operation and closes it, so no handle or port value passes
 * from phase to phase. Commands and written data go out on COMMAND_PIPE, and read frames come in
 * on DATA_PIPE. Each operation dereferences handle_, so adapter_open must have succeeded first.
 * Failures travel back as a TransferResult naming the step, the fault and the bytes moved.
 */
#include "link/flash_transfer.h"

#include <algorithm>
#include <array>

#include "link/adapter_connect.h"
#include "link/flash_commands.h"
#include "save/save_image.h"

namespace tanager {
namespace {

// Keeps the low 24 bits only: 0x012345 is stored as 01 23 45, and higher bits are dropped.
void put_24(uint8_t* at, uint32_t value) {
  at[0] = static_cast<uint8_t>(value >> 16);
  at[1] = static_cast<uint8_t>(value >> 8);
  at[2] = static_cast<uint8_t>(value);
}

// Callers come here after a bad status or a wrong byte count, so an ok status can only mean that
// the request fell short.
TransferFault fault_of(const UsbResult& result) {
  switch (result.status) {
    case UsbStatus::ok: return TransferFault::short_request;
    case UsbStatus::timed_out: return TransferFault::timed_out;
    default: return TransferFault::request_failed;
  }
}

TransferResult failed(TransferStep step, TransferFault fault, uint32_t moved, uint32_t length) {
  return {step, fault, moved, length};
}

// Hold, download and run failures are reported under the download step, the others under connect.
// The return after the switch answers a value outside the enumeration.
TransferResult connect_result(ConnectFailure failure, uint32_t length) {
  switch (failure) {
    case ConnectFailure::none: return {TransferStep::connect, TransferFault::none, 0, length};
    case ConnectFailure::cannot_open: return failed(TransferStep::connect, TransferFault::cannot_open, 0, length);
    case ConnectFailure::descriptors: return failed(TransferStep::connect, TransferFault::descriptors, 0, length);
    case ConnectFailure::hold: return failed(TransferStep::download, TransferFault::hold, 0, length);
    case ConnectFailure::download: return failed(TransferStep::download, TransferFault::download, 0, length);
    case ConnectFailure::run: return failed(TransferStep::download, TransferFault::run, 0, length);
    case ConnectFailure::no_return: return failed(TransferStep::connect, TransferFault::no_return, 0, length);
  }
  return failed(TransferStep::connect, TransferFault::cannot_open, 0, length);
}

// The percentage of count reached after `done` bytes, in whole hundredths of the count; small counts
// (never a save's) are spread over the hundred steps directly.
class ProgressSteps {
 public:
  // Reporting 0 here matches the initial last_, so advance does not report 0 a second time.
  ProgressSteps(uint32_t count, ProgressSink& sink) : count_(count), step_(count / 100), sink_(sink) {
    sink_.progress(0);
  }
  void advance(uint32_t done) {
    // For a count of 524288 step_ is 5242, so 5248 bytes give 1. For a count of 50 step_ is 0, and
    // 25 bytes give 50. Rounding step_ down can overshoot: with a count of 199 it is 1, and 150
    // bytes would give 150, hence the cap at 100.
    const uint64_t p = step_ > 0 ? done / step_ : (count_ > 0 ? uint64_t{done} * 100 / count_ : 100);
    const int percent = static_cast<int>(std::min<uint64_t>(p, 100));
    if (percent != last_) sink_.progress(percent);
    last_ = percent;
  }
  void finish() {
    // A complete non-empty transfer has already reached 100 in advance. An empty one never enters
    // its loop, so its 100 comes from here.
    if (last_ != 100) sink_.progress(100);
  }

 private:
  uint32_t count_;
  uint32_t step_;
  ProgressSink& sink_;
  int last_ = 0;
};

// One connection: open, the operation, close. A failed open ends the phase before the operation.
template <typename Operation>
TransferResult run_phase(const AdapterAccess& access, uint32_t length, Operation operation) {
  AdapterConnection connection(access);
  TransferResult result = connection.adapter_open();
  // adapter_open reports a length of 0; the phase's own length is filled in so that a failed open
  // carries it too.
  result.length = length;
  if (result.ok()) result = operation(connection);
  // The destructor closes once more, so adapter_close has to tolerate a handle that is already
  // closed.
  connection.adapter_close();
  return result;
}

}  // namespace

// A size between HALF_LENGTH and IMAGE_LENGTH_512K is cut to HALF_LENGTH; one of at most
// HALF_LENGTH is moved as it is.
uint32_t transfer_length(uint32_t size) {
  if (size >= IMAGE_LENGTH_512K) return IMAGE_LENGTH_512K;
  if (size > HALF_LENGTH) return HALF_LENGTH;
  return size;
}

TransferResult AdapterConnection::send(std::span<const uint8_t> command, TransferStep step, uint32_t moved,
                                       uint32_t length) {
  const UsbResult sent = usb_bulk_write(*handle_, COMMAND_PIPE, command);
  if (sent.ok() && sent.bytes == command.size()) return {step, TransferFault::none, moved, length};
  return failed(step, fault_of(sent), moved, length);
}

TransferResult AdapterConnection::adapter_open() {
  handle_.reset();
  port_ = 0;
  const ConnectFailure failure =
      adapter_connect(access_.transport, access_.clock, handle_, access_.firmware, ADAPTER_NAME, ADAPTER_VERSION);
  if (failure != ConnectFailure::none) return connect_result(failure, 0);
  // The four port settings travel as a single 12-byte request, ahead of the cartridge port bit.
  if (TransferResult sent = send(INIT_COMMANDS, TransferStep::connect, 0, 0); !sent.ok()) return sent;
  // port_ was cleared above, so the command sent is 02 97 04.
  port_ |= PORT_CARTRIDGE;
  const std::array<uint8_t, 3> port_command{CMD_PORT, PORT_CONTROL, port_};
  return send(port_command, TransferStep::connect, 0, 0);
}

void AdapterConnection::adapter_close() { usb_close_device(handle_); }

TransferResult AdapterConnection::flash_erase() {
  const std::array<uint8_t, 2> command{CMD_ERASE, PORT_CONTROL};
  TransferResult result = send(command, TransferStep::erase, 0, 0);
  // The wait runs with the connection still open, and is skipped when the command did not go out.
  // Success therefore means that the command was sent and the time has passed, not that the chip
  // confirmed anything.
  if (result.ok()) access_.clock.wait(ERASE_WAIT);
  return result;
}

TransferResult AdapterConnection::flash_read(std::span<uint8_t> buffer, uint32_t address, ProgressSink& sink) {
  const auto count = static_cast<uint32_t>(buffer.size());
  ProgressSteps progress(count, sink);
  std::array<uint8_t, 7> command{CMD_READ, PORT_CONTROL, FLASH_SELECT, 0, 0, 0, READ_BLOCK_MODE};
  put_24(&command[3], address);
  if (TransferResult sent = send(command, TransferStep::read, 0, count); !sent.ok()) return sent;

  std::array<uint8_t, FLASH_FRAME> frame{};
  uint32_t done = 0;
  while (done < count) {
    const UsbResult received = usb_bulk_read(*handle_, DATA_PIPE, frame);
    // Every frame must be a full 64 bytes, the last one included, whatever the count.
    if (!received.ok() || received.bytes != frame.size()) {
      return failed(TransferStep::read, fault_of(received), done, count);
    }
    // A count of 100 takes 64 bytes from the first frame and 36 from the second; copying the whole
    // frame would run past the buffer.
    const uint32_t taken = std::min<uint32_t>(FLASH_FRAME, count - done);
    std::copy_n(frame.begin(), taken, buffer.begin() + done);
    done += taken;
    progress.advance(done);
  }

  const std::array<uint8_t, 1> end{CMD_READ_END};
  if (TransferResult sent = send(end, TransferStep::read, done, count); !sent.ok()) return sent;
  // The frame that follows the end command is read and dropped. If it fails, the phase fails too,
  // although the buffer is already full and done equals count.
  const UsbResult discarded = usb_bulk_read(*handle_, DATA_PIPE, frame);
  if (!discarded.ok() || discarded.bytes != frame.size()) {
    return failed(TransferStep::read, fault_of(discarded), done, count);
  }
  progress.finish();
  return {TransferStep::read, TransferFault::none, done, count};
}

TransferResult AdapterConnection::flash_write(std::span<const uint8_t> bytes, uint32_t address, ProgressSink& sink) {
  const auto count = static_cast<uint32_t>(bytes.size());
  ProgressSteps progress(count, sink);
  std::array<uint8_t, 9> command{CMD_WRITE, PORT_CONTROL, FLASH_SELECT, 0, 0, 0, 0, 0, 0};
  put_24(&command[3], address);
  // The count has 24 bits as well: 524288 bytes from address 0 are announced as 04 97 9B 00 00 00
  // 08 00 00.
  put_24(&command[6], count);
  if (TransferResult sent = send(command, TransferStep::write, 0, count); !sent.ok()) return sent;

  uint32_t done = 0;
  while (done < count) {
    // Unlike a read, the last request may be short: 100 bytes go out as 64 and then 36.
    const auto frame = bytes.subspan(done, std::min<std::size_t>(FLASH_FRAME, count - done));
    const UsbResult sent = usb_bulk_write(*handle_, COMMAND_PIPE, frame);
    // done covers whole frames only; the part of a frame that did go out is not counted.
    if (!sent.ok() || sent.bytes != frame.size()) return failed(TransferStep::write, fault_of(sent), done, count);
    done += static_cast<uint32_t>(frame.size());
    progress.advance(done);
  }
  progress.finish();
  return {TransferStep::write, TransferFault::none, done, count};
}

TransferResult run_erase_phase(const AdapterAccess& access) {
  return run_phase(access, 0, [](AdapterConnection& connection) { return connection.flash_erase(); });
}

TransferResult run_read_phase(const AdapterAccess& access, std::span<uint8_t> buffer, ProgressSink& progress) {
  return run_phase(access, static_cast<uint32_t>(buffer.size()),
                   [&](AdapterConnection& connection) { return connection.flash_read(buffer, 0, progress); });
}

TransferResult run_write_phase(const AdapterAccess& access, std::span<const uint8_t> bytes, ProgressSink& progress) {
  return run_phase(access, static_cast<uint32_t>(bytes.size()),
                   [&](AdapterConnection& connection) { return connection.flash_write(bytes, 0, progress); });
}

}  // namespace tanager

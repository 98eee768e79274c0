// cartridge read and cartridge write: the editor's cartridge transfer from a terminal, on the adapter the
// environment names (TANAGER_ADAPTER) with the same protocol and the same checks. A read writes OUT only
// when every byte has arrived; a write sends FILE as the editor sends the image on show (its checksums
// recomputed and the storage block linked, in memory: FILE itself is not changed).
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "base/file_io.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "link/adapter_connect.h"
#include "link/cartridge_link.h"
#include "link/flash_transfer.h"

namespace tanager::cli {
namespace {

// The percentage as a bar on standard error, redrawn in place, when standard error is a terminal.
class TerminalProgress : public ProgressSink {
 public:
  // The terminal is asked for once, here. The activity text is kept as a pointer, so it must
  // outlive the object; the callers pass literals.
  explicit TerminalProgress(const char* activity) : activity_(activity), shown_(isatty(STDERR_FILENO) == 1) {}
  // The bar is redrawn with a carriage return and leaves the cursor on its line; this ends that
  // line. If nothing was drawn, no blank line appears.
  ~TerminalProgress() override {
    if (drawn_) std::fputc('\n', stderr);
  }
  // A copy would print a second line feed when destroyed.
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  void progress(int percent) override {
    if (!shown_) return;
    constexpr int WIDTH = 40;
    // Expects 0 to 100, since a larger value would make the count of dots negative. Division
    // rounds down: 50 fills 20 of the 40 cells, and 99 fills 39, so the bar is full only at 100.
    const int filled = percent * WIDTH / 100;
    std::fprintf(stderr, "\r%s [%s%s] %3d%%", activity_, std::string(filled, '#').c_str(),
                 std::string(WIDTH - filled, '.').c_str(), percent);
    std::fflush(stderr);
    drawn_ = true;
  }
  // A line of its own for a phase that has no percentage.
  void note(const char* text) {
    // Leaves drawn_ alone, because the note ends its own line.
    if (!shown_) return;
    std::fprintf(stderr, "%s\n", text);
  }

 private:
  const char* activity_;
  bool shown_;
  bool drawn_ = false;
};

// The phrases are subjects for "... failed:" in failure_text. The switch has no default, so a
// compiler can warn about a step added to the enum but not here.
std::string step_text(TransferStep step) {
  switch (step) {
    case TransferStep::connect: return "connecting to the adapter";
    case TransferStep::download: return "the firmware download";
    case TransferStep::erase: return "the erase";
    case TransferStep::read: return "the read";
    case TransferStep::write: return "the write";
  }
  return {};
}

std::string fault_text(TransferFault fault) {
  switch (fault) {
    case TransferFault::none: return {};
    case TransferFault::cannot_open: return "the device cannot be opened";
    case TransferFault::descriptors: return "its name and version cannot be read";
    case TransferFault::hold: return "the 8051 cannot be held";
    case TransferFault::download: return "the firmware did not reach the controller";
    case TransferFault::run: return "the 8051 cannot be started";
    case TransferFault::no_return:
      // The count is divided as a whole number, so a wait of 1500 would be printed as 1 s.
      return "the device did not come back after the download (" + std::to_string(REOPEN_ATTEMPTS) + " tries, " +
             std::to_string(REOPEN_WAIT.count() / 1000) + " s apart)";
    case TransferFault::request_failed: return "a USB transfer failed";
    case TransferFault::timed_out: return "the device did not answer in time";
    case TransferFault::short_request: return "a USB transfer came back short";
    case TransferFault::no_worker: return "no thread for it";
  }
  return {};
}

// "the read failed: ... after N of M bytes; <what it left>".
std::string failure_text(TransferPhase phase, const TransferResult& result, const std::string& file) {
  std::string text = step_text(result.step) + " failed: " + fault_text(result.fault);
  // Only these two steps move save data, so a phase that stopped while connecting gives no byte
  // count. A read can end as "the read failed: a USB transfer came back short after 4096 of 524288
  // bytes; out.sav is not written".
  if (result.step == TransferStep::read || result.step == TransferStep::write) {
    text += " after " + std::to_string(result.moved) + " of " + std::to_string(result.length) + " bytes";
  }
  if (phase == TransferPhase::read) return text + "; " + file + " is not written";
  // The phase matters beside the result: cartridge_write starts the write phase only after a
  // successful erase, so the same fault can leave the cartridge in a different state in each
  // phase.
  switch (cartridge_after(phase, result)) {
    case CartridgeState::untouched: return text + "; the cartridge is unchanged";
    case CartridgeState::maybe_erased:
      return text + "; the cartridge's save may be erased; " + file + " is unchanged and can be written again";
    case CartridgeState::erased_or_partly_written:
      return text + "; the cartridge's save is now erased or partly written; " + file +
             " is unchanged and can be written again";
  }
  return text;
}

std::string firmware_problem(const Firmware& firmware) {
  switch (firmware.problem) {
    case FirmwareProblem::none: return {};
    case FirmwareProblem::not_given: return "no firmware file given (--firmware FILE or TANAGER_ADAPTER_FIRMWARE)";
    case FirmwareProblem::missing: return firmware.path.string() + ": no such firmware file";
    case FirmwareProblem::unreadable: return firmware.path.string() + ": cannot read the firmware file";
    case FirmwareProblem::wrong_length:
      return firmware.path.string() + ": the firmware file has " + std::to_string(firmware.length) + " bytes, not " +
             std::to_string(ADAPTER_FIRMWARE_LENGTH);
  }
  return {};
}

// The default also catches LinkSettingProblem::none, so the caller must rule that out first, as
// ready_adapter does.
std::string setting_problem(const CartridgeLink& link) {
  switch (link.problem) {
    case LinkSettingProblem::unknown_fault:
      return "TANAGER_ADAPTER_FAULT=" + link.problem_value + " is not understood (a step such as download or bulk_read@3)";
    case LinkSettingProblem::unknown_time:
      return "TANAGER_ADAPTER_TIME=" + link.problem_value + " is not understood (simulated)";
    default:
      return "TANAGER_ADAPTER=" + link.problem_value + " is not understood (usb, usb:VVVV:PPPP or simulated:FILE)";
  }
}

// The adapter the environment names, there and with a usable firmware; nothing after an error line.
// Nothing has been sent to the adapter either way.
struct ReadyAdapter {
  CartridgeLink link;
  Firmware firmware;
  // Built from this object's own transport, clock and firmware bytes, so use the result only while
  // the ReadyAdapter lives.
  AdapterAccess access() const { return {*link.transport, *link.clock, firmware.bytes}; }
};

std::optional<ReadyAdapter> ready_adapter(const Arguments& arguments) {
  ReadyAdapter ready{cartridge_link_from_environment(), {}};
  if (const auto chosen = arguments.options.find("--firmware"); chosen != arguments.options.end()) {
    // Must be stored before firmware_path reads the setting below; later it would have no effect
    // on the file that is loaded.
    ready.link.firmware.chosen = chosen->second;
  }
  // Comes before the transport is used, so a misspelt variable is reported as such and not as an
  // absent adapter.
  if (ready.link.problem != LinkSettingProblem::none) {
    report(setting_problem(ready.link));
    return std::nullopt;
  }
  if (!adapter_present(*ready.link.transport)) {
    report("the DRAVO-IF adapter is not connected to the computer");
    return std::nullopt;
  }
  // Loaded before a phase can start, so a missing file or one of the wrong length stops the
  // command while the adapter is still untouched.
  ready.firmware = load_firmware(firmware_path(ready.link.firmware));
  if (ready.firmware.problem != FirmwareProblem::none) {
    report(firmware_problem(ready.firmware) + "; nothing was sent to the adapter");
    return std::nullopt;
  }
  return ready;
}

int cartridge_read(const Arguments& arguments) {
  const auto out = arguments.options.find("-o");
  if (!arguments.positional.empty() || out == arguments.options.end()) {
    report("cartridge read takes -o OUT");
    return EXIT_ERROR;
  }
  const auto ready = ready_adapter(arguments);
  if (!ready) return EXIT_ERROR;
  // The request is for the full 512 KB whatever the cartridge holds, so OUT gets that length.
  std::vector<uint8_t> bytes(IMAGE_LENGTH_512K);
  TransferResult result;
  {
    // The inner block destroys the bar, and so ends its line, before an error line can be printed
    // below.
    TerminalProgress progress("reading");
    result = run_read_phase(ready->access(), bytes, progress);
  }
  if (!result.ok()) {
    report(failure_text(TransferPhase::read, result, out->second));
    return EXIT_ERROR;
  }
  // OUT is first touched here, so a failed transfer leaves an existing file of that name as it
  // was.
  if (write_whole_file(out->second, bytes) != FileError::none) {
    report(out->second + ": cannot write");
    return EXIT_ERROR;
  }
  return EXIT_OK;
}

int cartridge_write(const Arguments& arguments) {
  // parse_arguments accepts -o for both actions, so a write has to refuse it here. There is no
  // --half either, and load_save runs with its automatic choice.
  if (arguments.positional.size() != 1 || arguments.options.count("-o")) {
    report("cartridge write takes one FILE");
    return EXIT_ERROR;
  }
  const std::string& file = arguments.positional[0];
  auto image = load_save(file);
  if (!image) return EXIT_ERROR;
  // Done before the bytes are taken and before the erase, so what is sent already carries the
  // recomputed checksums.
  image_prepare_write(*image);
  const auto ready = ready_adapter(arguments);
  if (!ready) return EXIT_ERROR;
  // A view into the image, not a copy: the image must stay alive and keep its size until the write
  // phase returns. The transfer length must not exceed the data.
  const std::span<const uint8_t> bytes = std::span(image->data).first(transfer_length(image->size));

  TerminalProgress progress("writing");
  progress.note("erasing the cartridge's flash ROM...");
  // The first step that can change the cartridge; the words, FILE, the adapter and the firmware
  // have been checked by now. Flash has to be erased before it is programmed, so the write phase
  // runs only if this succeeds.
  TransferResult result = run_erase_phase(ready->access());
  if (!result.ok()) {
    report(failure_text(TransferPhase::erase, result, file));
    return EXIT_ERROR;
  }
  result = run_write_phase(ready->access(), bytes, progress);
  if (!result.ok()) {
    report(failure_text(TransferPhase::write, result, file));
    return EXIT_ERROR;
  }
  return EXIT_OK;
}

}  // namespace

// An empty list gives an empty action, which is refused, so the begin() + 1 below is reached only
// with at least one word.
int command_cartridge(const std::vector<std::string>& words) {
  const std::string action = words.empty() ? "" : words[0];
  if (action != "read" && action != "write") {
    report("cartridge takes read -o OUT or write FILE");
    return EXIT_ERROR;
  }
  // One set of options serves both actions, and each function then refuses what does not fit it.
  // No flags are accepted, so "--json" is reported as an unknown option.
  const auto arguments = parse_arguments({words.begin() + 1, words.end()}, {"-o", "--firmware"}, {});
  if (!arguments) return EXIT_ERROR;
  return action == "read" ? cartridge_read(*arguments) : cartridge_write(*arguments);
}

}  // namespace tanager::cli

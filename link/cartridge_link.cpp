/*
 * Turns environment settings into a link: a transport to a real or simulated device, a clock and
 * the places for the firmware. The adapter setting picks the transport, with plain USB when it is
 * unset; the fault and time settings are looked at only on the simulated path. A setting that
 * cannot be understood comes back inside the link, as a problem with the offending text and no
 * transport.
 */
#include "link/cartridge_link.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "link/libusb_transport.h"
#include "link/simulated_adapter.h"

namespace tanager {
namespace {

constexpr std::string_view USB = "usb";
constexpr std::string_view USB_WITH_IDS = "usb:";
constexpr std::string_view SIMULATED = "simulated:";
constexpr std::string_view SIMULATED_TIME = "simulated";

std::optional<uint16_t> hex_id(std::string_view text) {
  uint16_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, 16);
  // from_chars stops at the first character that is no hex digit, so end must reach the end of the
  // text: "1a2b" gives 0x1A2B, "4g" and "0x4" are refused.
  if (text.empty() || text.size() > 4 || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

std::optional<std::vector<SimulatedFailure>> failures_of(std::string_view text) {
  std::vector<SimulatedFailure> failures;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const auto failure = parse_simulated_failure(text.substr(0, comma));
    if (!failure) return std::nullopt;
    failures.push_back(*failure);
    // A trailing comma leaves an empty rest and ends the loop just as no comma does.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return failures;
}

CartridgeLink with_problem(CartridgeLink link, LinkSettingProblem problem, const char* value) {
  link.problem = problem;
  link.problem_value = value;
  link.transport.reset();
  return link;
}

}  // namespace

CartridgeLink make_cartridge_link(const LinkEnvironment& environment) {
  CartridgeLink link;
  if (environment.firmware) link.firmware.environment = environment.firmware;
  link.firmware.default_place = default_firmware_place(environment.xdg_data_home, environment.home);

  const std::string_view adapter = environment.adapter ? environment.adapter : USB;
  if (adapter == USB) {
    link.transport = std::make_shared<LibusbTransport>(EZUSB_VENDOR, EZUSB_PRODUCT);
    return link;
  }
  if (adapter.starts_with(USB_WITH_IDS)) {
    const std::string_view ids = adapter.substr(USB_WITH_IDS.size());
    const std::size_t colon = ids.find(':');
    const auto vendor = hex_id(ids.substr(0, colon));
    // The npos test is needed: npos + 1 wraps to 0, which would read the vendor's digits again as
    // the product.
    const auto product = colon == std::string_view::npos ? std::nullopt : hex_id(ids.substr(colon + 1));
    if (!vendor || !product) return with_problem(std::move(link), LinkSettingProblem::unknown_adapter, environment.adapter);
    link.transport = std::make_shared<LibusbTransport>(*vendor, *product);
    return link;
  }
  if (!adapter.starts_with(SIMULATED) || adapter.size() == SIMULATED.size()) {
    return with_problem(std::move(link), LinkSettingProblem::unknown_adapter, environment.adapter);
  }

  // Faults and simulated time only ever reach the simulated adapter: a real one always gets its waits.
  const auto failures = failures_of(environment.fault ? environment.fault : "");
  // An unset fault gives an empty list, not a failure, so environment.fault is non-null when this
  // returns.
  if (!failures) return with_problem(std::move(link), LinkSettingProblem::unknown_fault, environment.fault);
  if (environment.time) {
    if (environment.time != SIMULATED_TIME) {
      return with_problem(std::move(link), LinkSettingProblem::unknown_time, environment.time);
    }
    link.clock = std::make_shared<SimulatedClock>();
  }
  // The adapter is handed link.clock here, so a simulated clock has to be in place before this.
  auto simulated = std::make_shared<SimulatedAdapter>(std::filesystem::path(adapter.substr(SIMULATED.size())), link.clock);
  for (const SimulatedFailure& failure : *failures) simulated->fail(failure);
  link.transport = std::move(simulated);
  return link;
}

// Unset variables stay null, which differs from set but empty: an empty TANAGER_ADAPTER is refused
// as unknown, not taken as USB.
CartridgeLink cartridge_link_from_environment() {
  LinkEnvironment environment;
  environment.adapter = std::getenv("TANAGER_ADAPTER");
  environment.fault = std::getenv("TANAGER_ADAPTER_FAULT");
  environment.time = std::getenv("TANAGER_ADAPTER_TIME");
  environment.firmware = std::getenv("TANAGER_ADAPTER_FIRMWARE");
  environment.xdg_data_home = std::getenv("XDG_DATA_HOME");
  environment.home = std::getenv("HOME");
  return make_cartridge_link(environment);
}

}  // namespace tanager

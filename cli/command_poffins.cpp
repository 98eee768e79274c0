// poffins: the 98 places of the poffin case.
#include <array>
#include <string>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/place_report.h"
#include "monster/name_tables.h"
#include "save/poffin_case.h"

namespace tanager::cli {
namespace {

// Both printers pair these words with `Poffin::values` by index, so their order must be the order
// of the stored values. A list shorter than POFFIN_VALUES would still compile and leave null
// pointers at its end.
constexpr std::array<const char*, POFFIN_VALUES> VALUE_KEYS = {"spicy", "dry", "sweet", "bitter", "sour", "smoothness"};

std::string kind_name(const Poffin& poffin) { return display_name(name_of(poffin_flavour_names(), poffin.kind)); }

// The whole document is built in memory and printed once. No place is skipped, so the entry at
// index i of the array is place i + 1.
void print_json(std::span<const uint8_t> general) {
  JsonWriter json;
  json.begin_object();
  json.key("poffins").begin_array();
  for (uint32_t place = 0; place < POFFIN_CASE_PLACES; ++place) {
    const Poffin poffin = read_poffin(general, place);
    json.begin_object();
    // Places are read from 0 and shown from 1: the poffin read at 2 is printed as place 3.
    json.key("place").value(place + 1);
    json.key("kind").value(uint32_t{poffin.kind});
    json.key("kind_name").value(kind_name(poffin));
    for (std::size_t v = 0; v < POFFIN_VALUES; ++v) json.key(VALUE_KEYS[v]).value(uint32_t{poffin.values[v]});
    json.end_object();
  }
  json.end_array();
  json.end_object();
  print(json.text());
}

// "3: 辣的 (kind 0) spicy 10, dry 0, sweet 0, bitter 0, sour 0, smoothness 5"
void print_lines(std::span<const uint8_t> general) {
  for (uint32_t place = 0; place < POFFIN_CASE_PLACES; ++place) {
    const Poffin poffin = read_poffin(general, place);
    std::string line =
        std::to_string(place + 1) + ": " + kind_name(poffin) + " (kind " + std::to_string(poffin.kind) + ")";
    // A space parts the first value from the closing bracket of the kind and a comma parts the
    // later ones, so the line ends without a separator.
    for (std::size_t v = 0; v < POFFIN_VALUES; ++v)
      line += std::string(v == 0 ? " " : ", ") + VALUE_KEYS[v] + " " + std::to_string(poffin.values[v]);
    print(line);
  }
}

}  // namespace

int command_poffins(const std::vector<std::string>& words) {
  const auto save = load_reported_save(words, "poffins");
  if (!save) return EXIT_ERROR;
  if (save->json) {
    print_json(save->image.general());
  } else {
    print_lines(save->image.general());
  }
  return EXIT_OK;
}

}  // namespace tanager::cli

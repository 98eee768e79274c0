// poketch: the watch's flags, the application on show and the applications owned.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/place_report.h"
#include "monster/name_tables.h"
#include "save/poketch.h"

namespace tanager::cli {
namespace {

// The callers pass a byte of the save or an index below POKETCH_APPS, so the cast to a signed
// number keeps the value.
std::string app_name(uint32_t app) { return display_name(name_of(poketch_app_names(), static_cast<int32_t>(app))); }

}  // namespace

int command_poketch(const std::vector<std::string>& words) {
  const auto save = load_reported_save(words, "poketch");
  if (!save) return EXIT_ERROR;
  const auto general = save->image.general();
  const uint8_t flags = general[POKETCH_FLAGS];
  // The byte is taken as stored and not held against POKETCH_APPS, so a number past the last
  // application is still printed.
  const uint32_t current = general[POKETCH_CURRENT_APP];
  // This is the count the save stores. The list below is gathered application by application and
  // the two are not compared, so the output can show them disagreeing.
  const uint32_t count = general[POKETCH_OWNED_COUNT];
  std::vector<uint32_t> owned;
  for (uint32_t app = 0; app < POKETCH_APPS; ++app) {
    if (poketch_app_owned(general, app)) owned.push_back(app);
  }
  if (save->json) {
    JsonWriter json;
    json.begin_object();
    json.key("usable").value(poketch_usable(flags));
    json.key("flags").value(uint32_t{flags});
    json.key("current_app").value(current);
    json.key("current_app_name").value(app_name(current));
    json.key("owned_count").value(count);
    json.key("owned").begin_array();
    for (uint32_t app : owned) json.value(app);
    json.end_array();
    json.end_object();
    print(json.text());
    return EXIT_OK;
  }
  // One byte gives at most "0xFF", four characters and the terminator, so eight are enough; flags
  // of 5 print as "0x05". The JSON gives the same byte in decimal.
  char flag_text[8];
  std::snprintf(flag_text, sizeof flag_text, "0x%02X", flags);
  print(std::string("usable: ") + (poketch_usable(flags) ? "yes" : "no") + " (flags " + flag_text + ")");
  print("current application: " + std::to_string(current) + " " + app_name(current));
  print("owned count: " + std::to_string(count));
  // With nothing owned the loop adds nothing and the line stays "owned:".
  std::string line = "owned:";
  for (std::size_t i = 0; i < owned.size(); ++i)
    line += (i == 0 ? " " : ", ") + std::to_string(owned[i]) + " " + app_name(owned[i]);
  print(line);
  return EXIT_OK;
}

}  // namespace tanager::cli

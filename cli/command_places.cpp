// party and box: the monster places of the active blocks.
#include "cli/box_listing.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/save_inspection.h"
#include "cli/trainer_report.h"
#include "save/trainer_fields.h"

namespace tanager::cli {
namespace {

// A save of another game loads all the same, and its places are whatever its bytes say: the line on
// standard error says so without changing what standard output holds.
void warn_unless_platinum(const std::string& path, const SaveImage& image) {
  if (!platinum_footer_found(inspect_save(image))) report(path + ": warning: " + NOT_PLATINUM);
}

void print_places(const std::vector<PlaceReport>& places, bool as_json) {
  if (!as_json) {
    for (const PlaceReport& place : places) print(place_line(place));
    return;
  }
  JsonWriter json;
  json.begin_object();
  json.key("places").begin_array();
  for (const PlaceReport& place : places) write_place_json(json, place);
  json.end_array();
  json.end_object();
  print(json.text());
}

}  // namespace

int command_party(const std::vector<std::string>& words) {
  const auto save = load_reported_save(words, "party");
  if (!save) return EXIT_ERROR;
  warn_unless_platinum(save->image.path.string(), save->image);
  print_places(party_places(save->image), save->json);
  return EXIT_OK;
}

int command_box(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {"--half"}, {"--json"});
  if (!arguments) return EXIT_ERROR;
  if (arguments->positional.size() != 2) {
    report("box takes FILE N[,N...]|all (N from 1 to " + std::to_string(BOX_COUNT) + ")");
    return EXIT_ERROR;
  }
  const std::string& asked = arguments->positional[1];
  const auto boxes = box_numbers(asked);
  if (!boxes) return EXIT_ERROR;
  const auto half = half_option(*arguments);
  if (!half) return EXIT_ERROR;
  const auto image = load_save(arguments->positional[0], *half);
  if (!image) return EXIT_ERROR;
  warn_unless_platinum(arguments->positional[0], *image);
  // One box keeps the form `party` prints; a list or "all" is one document of boxes.
  const bool several = asked == "all" || asked.find(',') != std::string::npos;
  if (arguments->flags.count("--json")) {
    JsonWriter json;
    write_boxes_json(json, *image, *boxes, several);
    print(json.text());
  } else {
    for (const std::string& line : boxes_lines(*image, *boxes, several)) print(line);
  }
  return EXIT_OK;
}

}  // namespace tanager::cli

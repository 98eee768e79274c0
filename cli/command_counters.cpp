// accessories and seals: every row of their field tables with its count and most.
#include <span>
#include <string>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "save/counter_fields.h"

namespace tanager::cli {
namespace {

// The two commands differ only in the command word and the field table they hand to
// print_counters. It loads the save once and passes its general block, with the table, to one of
// the two printers. Both printers walk the table in order and read each count through
// read_counter_field, so the JSON and the text form agree on row numbers and counts.
void print_json(std::span<const uint8_t> general, std::span<const CounterField> fields) {
  JsonWriter json;
  json.begin_object();
  json.key("rows").begin_array();
  for (std::size_t row = 0; row < fields.size(); ++row) {
    json.begin_object();
    // A row number is the position in the table, counted from 0 as in the text form.
    json.key("row").value(static_cast<uint32_t>(row));
    json.key("name").value(fields[row].caption);
    json.key("count").value(read_counter_field(general, fields[row]));
    json.key("max").value(fields[row].max);
    json.end_object();
  }
  json.end_array();
  json.end_object();
  print(json.text());
}

// "6: 滚圆的石头 3/12", rows counted from 0.
void print_lines(std::span<const uint8_t> general, std::span<const CounterField> fields) {
  for (std::size_t row = 0; row < fields.size(); ++row) {
    print(std::to_string(row) + ": " + fields[row].caption + " " +
          std::to_string(read_counter_field(general, fields[row])) + "/" + std::to_string(fields[row].max));
  }
}

int print_counters(const std::vector<std::string>& words, const std::string& command,
                   std::span<const CounterField> fields) {
  const auto save = load_reported_save(words, command);
  // A failed load ends the command before either printer has written a line.
  if (!save) return EXIT_ERROR;
  if (save->json) {
    print_json(save->image.general(), fields);
  } else {
    print_lines(save->image.general(), fields);
  }
  return EXIT_OK;
}

}  // namespace

int command_accessories(const std::vector<std::string>& words) {
  return print_counters(words, "accessories", accessory_fields());
}

int command_seals(const std::vector<std::string>& words) { return print_counters(words, "seals", seal_fields()); }

}  // namespace tanager::cli

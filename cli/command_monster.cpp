// monster: the fields of one monster file, and its conversion between the plain and the stored form.
#include "base/file_io.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/place_report.h"
#include "monster/monster_file_kind.h"
#include "monster/monster_record.h"
#include "monster/name_tables.h"

namespace tanager::cli {
namespace {

// Prints the fields of one monster file and, if asked, writes the record out as plain or stored.
// command_monster checks the length, then lets monster_file_is_plain judge the form from the path
// alone; that answer picks the reader, is shown in the report and decides what converted has to
// do. The report comes before the writing, so it appears even when the output file then fails.
void print_report(const PlaceReport& place, std::size_t length, bool plain, bool as_json) {
  const std::string nature = display_name(nature_name_of(place.nature));
  if (as_json) {
    JsonWriter json;
    json.begin_object();
    write_place_keys(json, place);
    json.key("nature").value(nature);
    json.key("nature_number").value(place.nature);
    json.key("length").value(static_cast<uint32_t>(length));
    json.key("form").value(plain ? "plain" : "stored");
    json.end_object();
    print(json.text());
    return;
  }
  print(place_line(place));
  print(std::string("form: ") + (plain ? "plain" : "stored") + ", " + std::to_string(length) + " bytes, nature " +
        nature + ", checksum " + (place.checksum_ok ? "ok" : "MISMATCH"));
}

// The record converted to the asked form; a plain record gets its checksum recomputed before it is
// encoded, as an import of a plain file does.
std::vector<uint8_t> converted(std::vector<uint8_t> record, bool plain, bool to_plain) {
  // A record already in the asked form is returned as it is, without a new checksum, so the output
  // is a byte for byte copy even when the report says MISMATCH.
  if (plain == to_plain) return record;
  // This has to come before the encoding, because the checksum is computed over the plain record.
  if (plain) monster_update_checksum(record);
  // The same record is source and destination, so the conversion happens in place on this
  // function's own copy.
  monster_crypt(record, record, to_plain ? MONSTER_DECODE : MONSTER_ENCODE);
  return record;
}

}  // namespace

int command_monster(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {"--to-plain", "--to-stored"}, {"--json"});
  if (!arguments) return EXIT_ERROR;
  if (arguments->positional.size() != 1 ||
      (arguments->options.count("--to-plain") && arguments->options.count("--to-stored"))) {
    report("monster takes one FILE and at most one of --to-plain OUT, --to-stored OUT");
    return EXIT_ERROR;
  }
  const std::string& path = arguments->positional[0];
  // The limit is one byte above the longest record. Passing it is not enough: the length test
  // below still refuses sizes between the two records, such as 200 bytes.
  FileContent content = read_whole_file(path, MONSTER_PARTY_SIZE + 1);
  if (content.error == FileError::too_long) {
    report(path + ": not a monster file (longer than " + std::to_string(MONSTER_PARTY_SIZE) + " bytes)");
    return EXIT_ERROR;
  }
  if (content.error == FileError::open_failed) {
    report(path + ": " + open_failure(path));
    return EXIT_ERROR;
  }
  if (content.error != FileError::none) {
    report(path + ": cannot read");
    return EXIT_ERROR;
  }
  if (!monster_length_valid(content.bytes.size())) {
    report(path + ": not a monster file (" + std::to_string(content.bytes.size()) + " bytes; 136 or 236 expected)");
    return EXIT_ERROR;
  }
  const bool plain = monster_file_is_plain(path);
  const auto place = plain ? report_plain_record(content.bytes, 1) : report_stored_record(content.bytes, 1);
  print_report(*place, content.bytes.size(), plain, arguments->flags.count("--json") > 0);

  // Each option is paired with the form it asks for. The usage check above refuses both together,
  // so at most one file is written.
  for (const auto& [option, to_plain] : {std::pair{"--to-plain", true}, std::pair{"--to-stored", false}}) {
    const auto out = arguments->options.find(option);
    if (out == arguments->options.end()) continue;
    const FileWrite written = write_whole_file(out->second, converted(content.bytes, plain, to_plain));
    if (written != FileError::none) {
      // The system's reason is added only when there is an error number to explain.
      report(out->second + ": cannot write" + (written.system_error != 0 ? ": " + written.reason() : ""));
      return EXIT_ERROR;
    }
  }
  return EXIT_OK;
}

}  // namespace tanager::cli

// export, import and clear-box: monster places of a save to and from monster files, on the editor's own
// file operations, so a script gets the editor's bytes. A save is written only when every file went in,
// through the editor's save path.
#include <optional>
#include <span>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "editors/monster_place.h"
#include "monster/monster_file_kind.h"
#include "monster/monster_files.h"
#include "save/trainer_fields.h"

namespace tanager::cli {
namespace {

// The places the options name: --party N or --box B --place P give that place and those after it in the
// party or the box (for several files), --box B alone the whole box.
struct Places {
  std::span<uint8_t> from_chosen;  // the chosen place and the rest of its party or box
  std::size_t length = 0;          // of one place: 236 or 136
  // Set only for --box without --place, the case in which command_export writes a numbered series
  // of files instead of one.
  bool whole_box = false;
  std::string name;  // "party place 2", "box 3 place 4", "box 3"
};

// Checks the options, then turns the numbers given from 1 into a span of the image's own memory.
// Writing through that span changes the image, which has to outlive the result. Nothing is
// returned when the options do not fit together or a number is refused.
std::optional<Places> chosen_places(SaveImage& image, const Arguments& arguments, bool box_allowed) {
  const auto option = [&](const char* name) {
    const auto found = arguments.options.find(name);
    return found == arguments.options.end() ? std::optional<std::string>() : found->second;
  };
  const auto party = option("--party"), box = option("--box"), place = option("--place");
  // The first test catches both --party and --box as well as neither. --place goes only with
  // --box, and --box alone is accepted only if the caller can deal with a whole box.
  if (party.has_value() == box.has_value() || (party && place) || (box && !place && !box_allowed)) {
    report(box_allowed ? "name one place: --party N, --box B --place P, or a whole box: --box B"
                       : "name one place: --party N or --box B --place P");
    return std::nullopt;
  }
  if (party) {
    const auto number = number_in_range(*party, PARTY_PLACES, "party place");
    if (!number) return std::nullopt;
    const uint32_t first = PARTY_FIRST + PARTY_STRIDE * (*number - 1);
    // The span runs to the end of the party: --party 1 covers every place, and --party 2 starts
    // one stride later and covers one place fewer.
    return Places{image.general().subspan(first, PARTY_STRIDE * (PARTY_PLACES - *number + 1)), MONSTER_PARTY_SIZE,
                  false, "party place " + *party};
  }
  const auto box_number = number_in_range(*box, BOX_COUNT, "box");
  if (!box_number) return std::nullopt;
  const std::span<uint8_t> places = whole_box(image.storage(), *box_number - 1);
  if (!place) return Places{places, MONSTER_STORED_SIZE, true, "box " + *box};
  const auto place_number = number_in_range(*place, BOX_SLOTS, "place");
  if (!place_number) return std::nullopt;
  // Place 4 skips three strides, and the rest of the box stays in the span so that further files
  // can follow.
  return Places{places.subspan(BOX_SLOT_STRIDE * (*place_number - 1)), MONSTER_STORED_SIZE, false,
                "box " + *box + " place " + *place};
}

// Callers rule out MONSTER_FILE_DONE first, since any code without a case of its own gets the
// memory message.
std::string export_failure(int code) {
  switch (code) {
    case MONSTER_FILE_OPEN_FAILED: return "cannot create (no such folder, not writable, or a folder)";
    case MONSTER_FILE_TRANSFER_FAILED: return "cannot write";
    default: return "no memory to decode the record";
  }
}

std::string import_failure(int code, const std::filesystem::path& file, std::size_t length) {
  switch (code) {
    case MONSTER_FILE_OPEN_FAILED: return open_failure(file);
    case MONSTER_FILE_TRANSFER_FAILED: {
      std::error_code error;
      // The size is asked for again to tell a short file from a failed read; with the error
      // argument a failure here does not throw. For a 136-byte place, a file of 100 bytes gives
      // "100 bytes, 136 needed", while one of 136 bytes or more gives "cannot read".
      const auto size = std::filesystem::file_size(file, error);
      if (error || size >= length) return "cannot read";
      return "shorter than the place (" + std::to_string(size) + " bytes, " + std::to_string(length) + " needed)";
    }
    default: return "no memory to encode the record";
  }
}

}  // namespace

int command_export(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {"--party", "--box", "--place", "--half", "-o"}, {});
  if (!arguments) return EXIT_ERROR;
  const auto out = arguments->options.find("-o");
  if (arguments->positional.size() != 1 || out == arguments->options.end()) {
    report("export takes FILE (--party N | --box B --place P | --box B) -o OUT");
    return EXIT_ERROR;
  }
  const auto half = half_option(*arguments);
  if (!half) return EXIT_ERROR;
  auto image = load_save(arguments->positional[0], *half);
  if (!image) return EXIT_ERROR;
  const auto places = chosen_places(*image, *arguments, true);
  if (!places) return EXIT_ERROR;

  const std::filesystem::path target = out->second;
  if (!places->whole_box) {
    // The span reaches past the chosen place, so it is cut to one record. The name of the output
    // file decides whether that record is written plain or stored.
    const int code = write_monster_file(target, places->from_chosen.first(places->length), monster_file_is_plain(target));
    if (code == MONSTER_FILE_DONE) return EXIT_OK;
    report(out->second + ": " + export_failure(code));
    return EXIT_ERROR;
  }
  const BoxFilesResult result = write_box_files(target, places->from_chosen, places->length);
  if (result.code == MONSTER_FILE_DONE) return EXIT_OK;
  // result.files counts the files finished before the failure, and the names are numbered from 1:
  // after 3 files the one that failed is number 4.
  const auto failed = numbered_file_name(target, static_cast<unsigned>(result.files + 1));
  report(failed.string() + ": " + export_failure(result.code) + " (" + std::to_string(result.files) +
         " files of " + places->name + " written before it)");
  return EXIT_ERROR;
}

int command_import(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {"--party", "--box", "--place", "-o"}, {});
  if (!arguments) return EXIT_ERROR;
  if (arguments->positional.size() < 2) {
    report("import takes FILE (--party N | --box B --place P) MONSTER_FILE... [-o OUT]");
    return EXIT_ERROR;
  }
  const std::string& source = arguments->positional[0];
  auto image = load_save(source);
  if (!image) return EXIT_ERROR;
  // A whole box is not accepted here, so an import needs a starting place; --place 1 reaches the
  // entire box.
  const auto places = chosen_places(*image, *arguments, false);
  if (!places) return EXIT_ERROR;
  const std::vector<std::filesystem::path> files(arguments->positional.begin() + 1, arguments->positional.end());
  // With 408 bytes left and 136 for each place there is room for 3, and a fourth file is refused
  // before any file is read.
  const std::size_t room = places->from_chosen.size() / places->length;
  if (files.size() > room) {
    report(std::to_string(files.size()) + " files do not fit: from " + places->name + " on there is room for " +
           std::to_string(room));
    return EXIT_ERROR;
  }
  const BoxFilesResult result = read_box_files(files, places->from_chosen, places->length);
  if (result.code != MONSTER_FILE_DONE) {
    // The count of files that went in is also the index of the one that failed: after 2 good files
    // it is files[2], the third.
    const std::filesystem::path& failed = files[result.files];
    // Earlier files may already be in the image in memory. Returning here without write_save is
    // what keeps a partial import out of the save file.
    report(failed.string() + ": " + import_failure(result.code, failed, places->length) + "; the save is unchanged");
    return EXIT_ERROR;
  }
  return write_save(*image, source, *arguments);
}

int command_clear_box(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {"-o"}, {});
  if (!arguments) return EXIT_ERROR;
  if (arguments->positional.size() != 2) {
    report("clear-box takes FILE B (B from 1 to " + std::to_string(BOX_COUNT) + ") [-o OUT]");
    return EXIT_ERROR;
  }
  // The number is checked before the save is loaded, so a wrong one costs no file access.
  const auto box = number_in_range(arguments->positional[1], BOX_COUNT, "box");
  if (!box) return EXIT_ERROR;
  auto image = load_save(arguments->positional[0]);
  if (!image) return EXIT_ERROR;
  // whole_box counts boxes from 0. The clearing changes only the image in memory until write_save
  // puts it in a file.
  clear_box(whole_box(image->storage(), *box - 1));
  return write_save(*image, arguments->positional[0], *arguments);
}

}  // namespace tanager::cli

// par: the code export of the editor for scripts. The rows are named by their number in the export
// table's order (1-120), by their names, by ranges of numbers, or "all" for every row that can be ticked;
// the file is the dialog's, byte for byte, for the same rows, box and style.
#include <optional>
#include <span>

#include "base/file_io.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "codes/par_codes.h"
#include "codes/par_export_table.h"

namespace tanager::cli {
namespace {

// Builds one tick per export row from a typed list and writes the codes a save gives for the
// ticked rows. command_par settles the style, the box and the rows before it loads the save, so a
// typing mistake ends it early, and the output is opened only once the whole text exists.
// ticked_rows splits the list and tries each word as "all", then as a number or range, then as a
// name. Numbers are typed from 1, and row_number turns them into indexes from 0 for the rest of
// the code.
std::optional<std::size_t> row_number(const std::string& word) {
  // With one to three characters, all of them digits, stoul can neither throw nor overflow.
  // Leading zeros are accepted, so "007" is row 7.
  if (word.empty() || word.size() > 3 || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const std::size_t number = std::stoul(word);
  if (number < 1 || number > par_export_rows().size()) return std::nullopt;
  return number - 1;
}

// The ticks of a comma-separated list: numbers, FIRST-LAST ranges, names and "all".
std::optional<std::vector<bool>> ticked_rows(const std::string& list) {
  const std::vector<ParExportRow>& rows = par_export_rows();
  std::vector<bool> ticked(rows.size(), false);
  // Refuses a greyed row and quotes the word it came from, which helps when the row was reached
  // through a range.
  const auto tick = [&](std::size_t row, const std::string& word) {
    if (rows[row].greyed()) {
      report("row " + std::to_string(row + 1) + " (" + rows[row].name + ", from \"" + word + "\") cannot be exported");
      return false;
    }
    ticked[row] = true;
    return true;
  };
  std::size_t start = 0;
  while (start <= list.size()) {
    // Without a further comma the word runs to the end and start moves past the size, which ends
    // the loop. For "3,all" the words end at 1 and 5, and start goes from 0 to 2 to 6. A trailing
    // comma leaves one empty word, which is still looked up.
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string word = list.substr(start, comma - start);
    start = comma + 1;
    if (word == "all") {
      // Greyed rows are passed over silently here, whereas a number, range or name that reaches
      // one fails the whole list.
      for (std::size_t row = 0; row < rows.size(); ++row) ticked[row] = ticked[row] || !rows[row].greyed();
      continue;
    }
    const std::size_t dash = word.find('-');
    const auto first = row_number(word.substr(0, dash));
    // A single number is treated as a range of one. "54-59" gives the indexes 53 to 58, six rows.
    const auto last = dash == std::string::npos ? first : row_number(word.substr(dash + 1));
    // A word that is no valid range, such as "59-54" or a row name containing a dash, goes on to
    // the search by name.
    if (first && last && *first <= *last) {
      for (std::size_t row = *first; row <= *last; ++row) {
        if (!tick(row, word)) return std::nullopt;
      }
      continue;
    }
    const auto named = par_row_named(word);
    if (!named) {
      report("no export row \"" + word + "\" (give numbers 1-120, ranges like 54-59, row names, or all)");
      return std::nullopt;
    }
    if (!tick(*named, word)) return std::nullopt;
  }
  return ticked;
}

}  // namespace

int command_par(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {"--rows", "--box", "--style", "-o"}, {});
  if (!arguments) return EXIT_ERROR;
  const auto option = [&](const char* name) {
    const auto found = arguments->options.find(name);
    return found == arguments->options.end() ? std::optional<std::string>() : found->second;
  };
  const auto rows = option("--rows"), out = option("-o");
  if (arguments->positional.size() != 1 || !rows || !out) {
    report("par takes SAVE --rows LIST [--box N] [--style block|xml|words] -o OUT");
    return EXIT_ERROR;
  }
  const std::string style = option("--style").value_or("block");
  if (style != "block" && style != "xml" && style != "words") {
    report("--style takes block, xml or words, not " + style);
    return EXIT_ERROR;
  }
  ParChoice choice;
  // Without --box the choice keeps the box number that ParChoice starts with.
  if (const auto box = option("--box")) {
    const auto number = number_in_range(*box, PAR_LAST_BOX, "box");
    if (!number) return EXIT_ERROR;
    choice.box_number = *number;
  }
  auto ticked = ticked_rows(*rows);
  if (!ticked) return EXIT_ERROR;
  choice.ticked = std::move(*ticked);
  const auto image = load_save(arguments->positional[0]);
  if (!image) return EXIT_ERROR;

  const std::string text = style == "xml"     ? par_xml(*image, choice)
                           : style == "words" ? par_codes(*image, choice, ParStyle::words)
                                              : par_codes(*image, choice, ParStyle::block);
  // The text is viewed as bytes without a copy, and its size is passed along, so exactly its
  // characters are written with no closing zero.
  if (write_whole_file(*out, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())) != FileError::none) {
    report(*out + ": cannot write");
    return EXIT_ERROR;
  }
  return EXIT_OK;
}

}  // namespace tanager::cli

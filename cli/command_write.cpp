// fix and convert: the save written back as it is or in the other size class, through the editor's own
// save path (block checksums, storage link, a copy of the file it overwrites in the backups folder, atomic
// write).
#include "cli/checksum_fix.h"
#include "cli/cli_support.h"
#include "cli/commands.h"

namespace tanager::cli {

int command_fix(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {"-o"}, {});
  if (!arguments) return EXIT_ERROR;
  if (arguments->positional.size() != 1) {
    report("fix takes one FILE");
    return EXIT_ERROR;
  }
  auto image = load_save(arguments->positional[0]);
  if (!image) return EXIT_ERROR;
  const std::vector<std::string> changes = fix_checksums(*image);
  const int status = write_save(*image, arguments->positional[0], *arguments);
  if (status != EXIT_OK) return status;
  for (const std::string& change : changes) print(change);
  return EXIT_OK;
}

int command_convert(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {"-o", "--to"}, {});
  if (!arguments) return EXIT_ERROR;
  const auto to = arguments->options.find("--to");
  if (arguments->positional.size() != 1 || to == arguments->options.end() || !arguments->options.count("-o")) {
    report("convert takes FILE --to 256k|512k -o OUT");
    return EXIT_ERROR;
  }
  if (to->second != "256k" && to->second != "512k") {
    report("--to takes 256k or 512k, not " + to->second);
    return EXIT_ERROR;
  }
  auto image = load_save(arguments->positional[0]);
  if (!image) return EXIT_ERROR;
  StderrErrors errors(arguments->positional[0]);
  image->errors = &errors;
  const bool to_512k = to->second == "512k";
  if (to_512k && !image->is512k && expand_to_512k(*image) != 0) return EXIT_ERROR;
  if (!to_512k && image->is512k && shrink_to_256k(*image) != 0) return EXIT_ERROR;
  return write_save(*image, arguments->positional[0], *arguments);
}

}  // namespace tanager::cli

// fix and convert: the save written back as it is or in the other size class, through the editor's own
// save path (block checksums, storage link, atomic write).
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "save/save_blocks.h"

namespace tanager::cli {

// Unlike the editor's save, which leaves a damaged copy the game skips as it is, fix makes every block's
// checksum the one its data gives (a save edited by hand needs that), and says which it changed. Once
// every sum holds the game may load another copy than before, so the blocks are chosen again and the
// storage block is linked to that copy: a second fix then finds nothing to change.
int command_fix(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {"-o"}, {});
  if (!arguments) return EXIT_ERROR;
  if (arguments->positional.size() != 1) {
    report("fix takes one FILE");
    return EXIT_ERROR;
  }
  auto image = load_save(arguments->positional[0]);
  if (!image) return EXIT_ERROR;
  std::vector<uint16_t> before;
  for (std::size_t block = 0; block < block_count(*image); ++block) {
    before.push_back(stored_block_crc(image->data, block));
  }
  trust_every_block(*image);
  update_checksums(*image);
  note_loaded_blocks(*image);
  select_blocks(*image);
  const int status = write_save(*image, arguments->positional[0], *arguments);
  if (status != EXIT_OK) return status;
  for (std::size_t block = 0; block < before.size(); ++block) {
    const uint16_t after = stored_block_crc(image->data, block);
    if (after == before[block]) continue;
    print("half " + std::to_string(block_half(block) / HALF_LENGTH + 1) + " " + block_layout(block).name +
          " block checksum " + hex16(before[block]) + " -> " + hex16(after));
  }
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

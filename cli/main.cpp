// tanager-cli: the editor's core from a terminal. It changes a file only when a command says so, always
// with the core's atomic write; only the cartridge commands read settings, from the environment.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "save/save_image.h"

namespace {

// One text serves two cases: when asked for, it goes to standard output with status 0; when no
// command is given, main sends it to standard error with the error status. fputs prints it as it
// stands and adds no line end, so each line must carry its own newline. The commands described
// here are the words run_command compares with, so a change to one belongs in both.
const char* USAGE =
    "usage: tanager-cli COMMAND ...\n"
    "\n"
    "  info FILE [--half auto|1|2] [--json]   size class, both halves' footers and checksums, the block\n"
    "                                         choice and why, trainer, party\n"
    "  check FILE...                          one line per file: OK or what is wrong; exit 0 only when\n"
    "                                         every file is sound\n"
    "  fix FILE [-o OUT]                      recompute the checksums and link the storage block as the\n"
    "                                         editor's save does; in place, or into OUT\n"
    "  convert FILE --to 256k|512k -o OUT     the size-class conversion of the editor\n"
    "  party FILE [--half auto|1|2] [--json]  the six party places\n"
    "  box FILE N[,N...]|all [--half auto|1|2] [--json]\n"
    "                                         the 30 places of box N (1-18), or of each box listed\n"
    "                                         (all: every box) in one document\n"
    "  monster FILE [--json] [--to-plain OUT | --to-stored OUT]\n"
    "                                         one monster file (136 or 236 bytes; plain when its name\n"
    "                                         ends in .pkm, stored otherwise) and its conversion\n"
    "  export FILE (--party N | --box B --place P | --box B) [--half auto|1|2] -o OUT\n"
    "                                         one place to the monster file OUT (plain when OUT ends in\n"
    "                                         .pkm), or a whole box to OUT's numbered names (box_01.pkm...)\n"
    "  import FILE (--party N | --box B --place P) MONSTER_FILE... [-o OUT]\n"
    "                                         monster files into that place and the ones after it; the\n"
    "                                         save is written as the editor saves, in place or into OUT\n"
    "  clear-box FILE B [-o OUT]              the blank record into every place of box B (1-18)\n"
    "  par FILE --rows LIST [--box N] [--style block|xml|words] -o OUT\n"
    "                                         PAR codes of the export rows in LIST (numbers 1-120,\n"
    "                                         ranges 54-59, row names, all), as the editor writes them\n"
    "  poffins FILE [--half auto|1|2] [--json]\n"
    "                                         the 98 places of the poffin case\n"
    "  poketch FILE [--half auto|1|2] [--json]\n"
    "                                         the watch: usable, the application on show,\n"
    "                                         the applications owned\n"
    "  accessories FILE [--half auto|1|2] [--json]\n"
    "                                         every accessory with its count and its most\n"
    "  seals FILE [--half auto|1|2] [--json]\n"
    "                                         every ball seal with its count and its most\n"
    "  gift FILE.pgt|FILE.pcd [--json]        one gift or card file: type, parameter, card number, a\n"
    "                                         card's face, the monster it carries\n"
    "  gifts FILE [--half auto|1|2] [--json]  the save's received card IDs, 8 gift and 3 card slots\n"
    "  cartridge read -o OUT [--firmware FILE]\n"
    "                                         read the cartridge's 512 KB save chip into OUT\n"
    "  cartridge write FILE [--firmware FILE] erase the chip and write FILE into it (its checksums\n"
    "                                         recomputed, as the editor writes)\n"
    "                                         The adapter is TANAGER_ADAPTER's (usb, usb:VVVV:PPPP,\n"
    "                                         simulated:FLASHFILE); its firmware: TANAGER_ADAPTER_FIRMWARE,\n"
    "                                         then --firmware, then $XDG_DATA_HOME/tanager/adapter-firmware.bin\n"
    "\n"
    "Exit status: 0 done, 1 a checked save is unsound, 2 the command could not do its work.\n";

// Picks the handler by the exact, case-sensitive word and hands back its status untouched. The
// handler gets what followed the command: for "box my.sav 3 --json", words holds my.sav, 3 and
// --json, without "box" itself.
int run_command(const std::string& command, const std::vector<std::string>& words) {
  using namespace tanager::cli;
  // Help is known by the first word alone: "help box" prints the whole text and ignores "box",
  // while "info --help" goes to command_info with --help among its words.
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(USAGE, stdout);
    return EXIT_OK;
  }
  if (command == "info") return command_info(words);
  if (command == "check") return command_check(words);
  if (command == "fix") return command_fix(words);
  if (command == "convert") return command_convert(words);
  if (command == "party") return command_party(words);
  if (command == "box") return command_box(words);
  if (command == "monster") return command_monster(words);
  if (command == "export") return command_export(words);
  if (command == "import") return command_import(words);
  if (command == "clear-box") return command_clear_box(words);
  if (command == "par") return command_par(words);
  if (command == "poffins") return command_poffins(words);
  if (command == "poketch") return command_poketch(words);
  if (command == "accessories") return command_accessories(words);
  if (command == "seals") return command_seals(words);
  // The whole word is compared, not its beginning, so "gift" does not catch "gifts" and the order
  // of these lines does not matter.
  if (command == "gift") return command_gift(words);
  if (command == "gifts") return command_gifts(words);
  if (command == "cartridge") return command_cartridge(words);
  // Reached by whatever matched nothing above, an empty first argument included. No handler has
  // run by then, so no save was touched.
  report("unknown command " + command + " (tanager-cli --help lists them)");
  return EXIT_ERROR;
}

}  // namespace

int main(int argc, char** argv) {
  // Ahead of the dispatch, so that it has run whichever command goes on to compute a checksum.
  tanager::crc16_init();
  // Guards the argument arithmetic below: with argc 1 there is no command in argv[1], and argv + 2
  // would lie past argv + argc, an invalid range for the vector.
  if (argc < 2) {
    std::fputs(USAGE, stderr);
    return tanager::cli::EXIT_ERROR;
  }
  // With argc 2 both iterators are equal and words is empty, so a handler must expect to get no
  // file name. The status is kept rather than returned at once because the output still has to be
  // flushed and checked.
  const int status = run_command(argv[1], std::vector<std::string>(argv + 2, argv + argc));
  // A report that did not reach its file (a full disk) must not pass for one that did.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    // The flush brings out what is still buffered, and the stream's error flag remembers a write
    // that failed earlier, so both are asked. This failure overrides the command's own status: a
    // check that found an unsound save, status 1, ends with 2 when its report was lost.
    tanager::cli::report("cannot write the output");
    return tanager::cli::EXIT_ERROR;
  }
  return status;
}

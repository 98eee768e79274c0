// The commands of tanager-cli; each takes the words after its name and returns the exit status.
#pragma once

#include <string>
#include <vector>

namespace tanager::cli {

int command_info(const std::vector<std::string>& words);
int command_check(const std::vector<std::string>& words);
// The list of changes is printed only after write_save has returned EXIT_OK, so a failed write
// prints none of them.
int command_fix(const std::vector<std::string>& words);
// Both --to and -o are required. A save already in the size asked for skips the resizing and is
// still written out.
int command_convert(const std::vector<std::string>& words);
int command_party(const std::vector<std::string>& words);
// The form follows the text of the request, not the number of boxes found: "3" prints a single
// box, "3,4" or "all" a document of boxes.
int command_box(const std::vector<std::string>& words);
int command_monster(const std::vector<std::string>& words);
int command_export(const std::vector<std::string>& words);
int command_import(const std::vector<std::string>& words);
int command_clear_box(const std::vector<std::string>& words);
int command_par(const std::vector<std::string>& words);
int command_poffins(const std::vector<std::string>& words);
int command_poketch(const std::vector<std::string>& words);
int command_accessories(const std::vector<std::string>& words);
int command_seals(const std::vector<std::string>& words);
int command_gift(const std::vector<std::string>& words);
int command_gifts(const std::vector<std::string>& words);
int command_cartridge(const std::vector<std::string>& words);

}  // namespace tanager::cli

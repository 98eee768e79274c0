// What every command of the command-line tool shares: its arguments, loading a save without touching
// it, and the one-line errors on standard error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "save/save_image.h"

namespace tanager::cli {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_PROBLEM = 1;  // the command ran and found a save unsound
inline constexpr int EXIT_ERROR = 2;    // the command could not do its work

struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // "--half" -> "2"
  std::set<std::string> flags;                 // "--json"
};

// Splits the words after the command. `valued` options take the next word; `flags` stand alone; any
// other word starting with "-" is an unknown option (reported, then nothing).
std::optional<Arguments> parse_arguments(const std::vector<std::string>& words, const std::set<std::string>& valued,
                                         const std::set<std::string>& flags);

// Why a file could not be opened: missing, a folder, or not readable.
std::string open_failure(const std::filesystem::path& path);

// One line "tanager-cli: <text>" on standard error. Here and in print, control characters in the text
// are shown as escapes (\n, \r, \xNN), so a line is always one line.
void report(const std::string& text);

// The text of one of the core's messages (GBK) in UTF-8, without the blanks and the full stop that only
// align it in the editor's box.
std::string message_text(const std::string& gbk_text);

// Collects the core's messages (GBK) and prints them as UTF-8 lines on standard error; a failure about a
// file is one line "FILE: message: the system's reason".
class StderrErrors : public ErrorSink {
 public:
  explicit StderrErrors(std::string context) : context_(std::move(context)) {}
  void show_error(const std::string& gbk_text) override;
  void show_file_error(const std::string& gbk_text, const std::filesystem::path& file,
                       const std::string& reason) override;
  bool any() const { return count_ > 0; }

 private:
  std::string context_;
  int count_ = 0;
};

// A save read whole and loaded with the chosen half preference, its blocks selected, or why it could not
// be, in the phrase `check` prints: "no such file", "too large to be a save (N bytes)", ... Whatever the
// core reports while loading counts as a failure, so no command ever goes on with the blank image a
// failed load leaves. A file longer than LONGEST_SAVE_FILE is not read. The file is read into `buffer`
// (see read_whole_file_into), which the image then takes over; a caller reading many files gives the
// image's bytes back to it.
struct SaveRead {
  std::optional<SaveImage> image;
  std::string problem;  // empty when there is an image
};
SaveRead read_save(const std::filesystem::path& path, std::vector<uint8_t>& buffer, int half_preference = HALF_AUTO);

// read_save for a command: nothing, after one error line "FILE: problem", when there is no save.
std::optional<SaveImage> load_save(const std::string& path, int half_preference = HALF_AUTO);

// Writes the image through the editor's save path (block checksums, storage link, atomic write) to the
// file of the -o option, or over `source` without one; EXIT_ERROR after the error lines when it failed.
int write_save(SaveImage& image, const std::string& source, const Arguments& arguments);

// A number from 1 to `count` (a box, a place); nothing after the line "WHAT number WORD is out of range
// (1 to COUNT)" for any other word.
std::optional<uint32_t> number_in_range(const std::string& word, uint32_t count, const std::string& what);

// "--half auto|1|2" (absent: auto); nothing after an error line for any other word.
std::optional<int> half_option(const Arguments& arguments);

// For the commands that take one FILE, [--half auto|1|2] and [--json]: the save with its blocks
// selected, and whether JSON was asked for. Nothing, after one error line, for any other words or a
// file that cannot be loaded.
struct ReportedSave {
  SaveImage image;
  bool json = false;
};
std::optional<ReportedSave> load_reported_save(const std::vector<std::string>& words, const std::string& command);

void print(std::string_view text);  // to standard output, with a line feed

// "0x1A2B": a checksum as every report writes it.
std::string hex16(uint16_t value);

}  // namespace tanager::cli

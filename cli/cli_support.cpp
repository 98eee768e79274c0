/*
 * Turns a command's words into arguments, loads a save into an image or a phrase saying why not,
 * writes an image back and prints the tool's lines. load_reported_save shows the usual path:
 * parse_arguments, half_option, then load_save, which wraps read_save. A failing helper mostly
 * prints its line through report and returns an empty optional, so a caller just stops; read_save
 * hands the phrase back instead. The core's messages arrive in GBK and go through message_text,
 * and both report and print pass their text through one_line.
 */
#include "cli/cli_support.h"

#include <cstdio>
#include <filesystem>

#include "base/file_io.h"
#include "base/gbk.h"

namespace tanager::cli {

std::optional<Arguments> parse_arguments(const std::vector<std::string>& words, const std::set<std::string>& valued,
                                         const std::set<std::string>& flags) {
  Arguments arguments;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // An empty word or a lone "-" is positional; anything longer that starts with "-" must be in
    // one of the two sets.
    if (word.size() < 2 || word[0] != '-') {
      arguments.positional.push_back(word);
    } else if (flags.count(word)) {
      arguments.flags.insert(word);
    } else if (valued.count(word)) {
      if (i + 1 >= words.size()) {
        report("option " + word + " needs a value");
        return std::nullopt;
      }
      // The increment consumes the value, which is taken unchecked: "-o --json" stores "--json" as
      // the value of -o. A repeated option keeps its last value.
      arguments.options[word] = words[++i];
    } else {
      report("unknown option " + word);
      return std::nullopt;
    }
  }
  return arguments;
}

// Asks the file system only after the open has failed. The overload with an error code does not
// throw, so a status that cannot be read ends in "cannot open".
std::string open_failure(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return "no such file";
  if (status.type() == std::filesystem::file_type::directory) return "is a folder, not a save";
  return "cannot open";
}

namespace {

// The byte must be unsigned: a negative char would be widened to an int and print as FFFFFFC2
// instead of C2.
void append_escape(std::string& line, unsigned char byte) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  line += escaped;
}

// A control character inside a line (the game's line break in a nickname, a line feed in a file name)
// would split the line or steer the terminal, and so would a C1 control; bytes that are no UTF-8 (a file
// name is any bytes) would garble it. Each is shown as an escape, so every line stays one readable line.
std::string one_line(std::string_view text) {
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == '\n' || c == '\r') {
      line += c == '\n' ? "\\n" : "\\r";
      ++at;
      continue;
    }
    const Utf8Step step = next_utf8(text, at);
    // A step without a code point is a stretch that is not UTF-8. The whole step is escaped byte
    // by byte, so the C1 control U+0085 shows as \xC2\x85.
    const bool control = !step.code_point || is_control_character(*step.code_point);
    for (std::size_t i = at; i < at + step.length; ++i) {
      if (control) {
        append_escape(line, static_cast<unsigned char>(text[i]));
      } else {
        line += text[i];
      }
    }
    at += step.length;
  }
  return line;
}

}  // namespace

void report(const std::string& text) { std::fprintf(stderr, "tanager-cli: %s\n", one_line(text).c_str()); }

void print(std::string_view text) { std::printf("%s\n", one_line(text).c_str()); }

std::string hex16(uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", value);
  return text;
}

// Trimming after the conversion is sound byte by byte, because every byte of a multi-byte UTF-8
// character is 0x80 or above and so never equals a full stop or a blank.
std::string message_text(const std::string& gbk_text) {
  std::string text = gbk_to_utf8(gbk_text);
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  return text;
}

void StderrErrors::show_error(const std::string& gbk_text) {
  ++count_;
  report(context_ + ": " + message_text(gbk_text));
}

// Names the file that failed instead of context_, and counts like show_error, so any() reports
// both kinds.
void StderrErrors::show_file_error(const std::string& gbk_text, const std::filesystem::path& file,
                                   const std::string& reason) {
  ++count_;
  report(file.string() + ": " + message_text(gbk_text) + (reason.empty() ? "" : ": " + reason));
}

namespace {

// Keeps the first of the core's messages.
class FirstError : public ErrorSink {
 public:
  void show_error(const std::string& gbk_text) override {
    if (text.empty()) text = message_text(gbk_text);
  }
  // Path and reason are dropped because load_save puts the path in front of the problem itself.
  void show_file_error(const std::string& gbk_text, const std::filesystem::path&, const std::string&) override {
    show_error(gbk_text);
  }
  std::string text;
};

// The file was not read, so its length comes from the file system; if that fails too, the text
// falls back on the limit.
std::string too_large(const std::filesystem::path& path) {
  std::error_code error;
  const auto length = std::filesystem::file_size(path, error);
  return "too large to be a save (" + (error ? std::string("more than ") + std::to_string(LONGEST_SAVE_FILE)
                                             : std::to_string(length)) +
         " bytes)";
}

}  // namespace

SaveRead read_save(const std::filesystem::path& path, std::vector<uint8_t>& buffer, int half_preference) {
  switch (read_whole_file_into(path, buffer, LONGEST_SAVE_FILE)) {
    case FileError::none: break;
    case FileError::open_failed: return {std::nullopt, open_failure(path)};
    case FileError::too_long: return {std::nullopt, too_large(path)};
    case FileError::no_memory: return {std::nullopt, "no memory for the file"};
    default: return {std::nullopt, "cannot read"};
  }
  // Checked while the buffer still holds the bytes, since the load below moves them out.
  if (buffer.size() < HALF_LENGTH) {
    return {std::nullopt, "shorter than a save (" + std::to_string(buffer.size()) + " bytes)"};
  }
  SaveImage image;
  FirstError errors;
  image.errors = &errors;
  // Set before the load, because loading also selects the blocks and needs the preference by then.
  image.halfPreference = half_preference;
  image_load_bytes(image, std::move(buffer), path);
  // The sink is a local of this function while the image is returned, so the pointer must not
  // leave with it.
  image.errors = nullptr;
  if (!errors.text.empty()) return {std::nullopt, "cannot load: " + errors.text};
  if (!image.present) return {std::nullopt, "cannot load"};
  return {std::move(image), ""};
}

std::optional<SaveImage> load_save(const std::string& path, int half_preference) {
  std::vector<uint8_t> buffer;
  SaveRead read = read_save(path, buffer, half_preference);
  if (!read.image) report(path + ": " + read.problem);
  // A member is not moved implicitly on return; without the move the whole image would be copied.
  return std::move(read.image);
}

int write_save(SaveImage& image, const std::string& source, const Arguments& arguments) {
  const auto out = arguments.options.find("-o");
  const std::string target = out == arguments.options.end() ? source : out->second;
  StderrErrors errors(target);
  RunBackups backups;
  image.errors = &errors;
  image.backups = &backups;
  // Success needs both a true result and no message, so a write that reported something still
  // gives EXIT_ERROR.
  return image_write(image, target) && !errors.any() ? EXIT_OK : EXIT_ERROR;
}

std::optional<uint32_t> number_in_range(const std::string& word, uint32_t count, const std::string& what) {
  // Two digits at most keep stoul within range and mean that count must not exceed 99. "07" gives
  // 7, while "007", "x" and "0" all end as a refusal, the first two through the substitute 0.
  const bool digits = !word.empty() && word.size() <= 2 && word.find_first_not_of("0123456789") == std::string::npos;
  const uint32_t number = digits ? static_cast<uint32_t>(std::stoul(word)) : 0;
  if (number < 1 || number > count) {
    report(what + " number " + word + " is out of range (1 to " + std::to_string(count) + ")");
    return std::nullopt;
  }
  return number;
}

std::optional<int> half_option(const Arguments& arguments) {
  const auto found = arguments.options.find("--half");
  if (found == arguments.options.end() || found->second == "auto") return HALF_AUTO;
  if (found->second == "1") return HALF_FIRST;
  if (found->second == "2") return HALF_SECOND;
  report("--half takes auto, 1 or 2, not " + found->second);
  return std::nullopt;
}

std::optional<ReportedSave> load_reported_save(const std::vector<std::string>& words, const std::string& command) {
  const auto arguments = parse_arguments(words, {"--half"}, {"--json"});
  if (!arguments) return std::nullopt;
  if (arguments->positional.size() != 1) {
    report(command + " takes one FILE");
    return std::nullopt;
  }
  const auto half = half_option(*arguments);
  if (!half) return std::nullopt;
  // The words are checked in full first, so a wrong option is reported without opening the file.
  // load_save prints its own error line.
  auto image = load_save(arguments->positional[0], *half);
  if (!image) return std::nullopt;
  return ReportedSave{std::move(*image), arguments->flags.count("--json") > 0};
}

}  // namespace tanager::cli

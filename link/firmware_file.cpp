/*
 * Picks the first non-empty firmware path and loads that file. Read errors come back as a
 * FirmwareProblem beside the path, and bytes is filled only when the length is exactly right.
 */
#include "link/firmware_file.h"

#include "base/file_io.h"
#include "link/adapter_connect.h"

namespace tanager {

std::filesystem::path default_firmware_place(const char* xdg_data_home, const char* home) {
  std::filesystem::path data_home;
  // An empty XDG_DATA_HOME is not absolute either, so it falls through to HOME as an unset one
  // does.
  if (xdg_data_home && std::filesystem::path(xdg_data_home).is_absolute()) {
    data_home = xdg_data_home;
  } else if (home && *home) {
    data_home = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return data_home / "tanager" / "adapter-firmware.bin";
}

std::filesystem::path firmware_path(const FirmwareSources& sources) {
  for (const std::filesystem::path* source : {&sources.environment, &sources.chosen, &sources.default_place}) {
    if (!source->empty()) return *source;
  }
  return {};
}

Firmware load_firmware(const std::filesystem::path& path) {
  Firmware firmware;
  firmware.path = path;
  if (path.empty()) {
    firmware.problem = FirmwareProblem::not_given;
    return firmware;
  }
  FileContent content = read_whole_file(path, ADAPTER_FIRMWARE_LENGTH);
  std::error_code error;
  switch (content.error) {
    case FileError::none:
      firmware.length = content.bytes.size();
      // The limit given to the read only stops longer files, so a shorter one arrives here without
      // an error.
      if (content.bytes.size() != ADAPTER_FIRMWARE_LENGTH) {
        firmware.problem = FirmwareProblem::wrong_length;
      } else {
        firmware.bytes = std::move(content.bytes);
      }
      return firmware;
    case FileError::too_long:
      firmware.problem = FirmwareProblem::wrong_length;
      // The length is asked of the file system; if that fails, wrong_length stands with length 0.
      firmware.length = std::filesystem::file_size(path, error);
      if (error) firmware.length = 0;
      return firmware;
    case FileError::open_failed:
      // This overload returns false when the check itself fails, so that case counts as missing.
      firmware.problem =
          std::filesystem::exists(path, error) ? FirmwareProblem::unreadable : FirmwareProblem::missing;
      return firmware;
    default:
      firmware.problem = FirmwareProblem::unreadable;
      return firmware;
  }
}

}  // namespace tanager

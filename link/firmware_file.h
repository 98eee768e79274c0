// The adapter's firmware image: its own 8051 code, which does not come with this system. The person
// names its file; the first of these that is given is used: the environment's TANAGER_ADAPTER_FIRMWARE,
// the file chosen in the editor's setting or given to tanager-cli's --firmware, and the default place
// $XDG_DATA_HOME/tanager/adapter-firmware.bin (~/.local/share when XDG_DATA_HOME is not set).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tanager {

struct FirmwareSources {
  std::filesystem::path environment;    // TANAGER_ADAPTER_FIRMWARE
  std::filesystem::path chosen;         // the editor's setting, tanager-cli's --firmware
  std::filesystem::path default_place;  // empty when neither XDG_DATA_HOME nor HOME is set
};

// The default place from the values of XDG_DATA_HOME and HOME (null: not set). A relative
// XDG_DATA_HOME is ignored, as the base directory rules say.
std::filesystem::path default_firmware_place(const char* xdg_data_home, const char* home);

// The file to use; empty when no source names one.
std::filesystem::path firmware_path(const FirmwareSources& sources);

enum class FirmwareProblem { none, not_given, missing, unreadable, wrong_length };

struct Firmware {
  FirmwareProblem problem = FirmwareProblem::none;
  std::filesystem::path path;
  std::vector<uint8_t> bytes;  // ADAPTER_FIRMWARE_LENGTH bytes when there is no problem
  uintmax_t length = 0;        // the file's length, for wrong_length
};

// Reads the firmware file whole; nothing of it is looked at beyond its length.
Firmware load_firmware(const std::filesystem::path& path);

}  // namespace tanager

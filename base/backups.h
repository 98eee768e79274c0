// Copies of files as they were before the editor or tanager-cli wrote over them. They live in one folder,
// $XDG_DATA_HOME/tanager/backups (~/.local/share/tanager/backups when XDG_DATA_HOME is not set), each named
// after its file with the local date and time it was made ("Platinum.sav.2024-05-01_12-30-05", and
// "...-2" and on for more in the same second); at most BACKUPS_PER_NAME are kept per file name, the oldest
// going first. Restoring one is copying it back under the file's name.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "base/file_io.h"

namespace tanager {

inline constexpr std::size_t BACKUPS_PER_NAME = 20;

// The backups folder the environment names now; the system's temporary folder holds it when neither
// XDG_DATA_HOME nor HOME is set.
std::filesystem::path backup_folder();

struct Backup {
  FileWrite result;            // none when the copy is complete and on the disk
  std::filesystem::path copy;  // the copy made; empty when none was
};

// Copies the file as it is now into the folder (made when missing) and lets only the newest
// BACKUPS_PER_NAME copies of its name stay. A failure to copy leaves the folder as it was; a failure to
// remove an old copy is no failure of the copy.
Backup back_up_file(const std::filesystem::path& file, const std::filesystem::path& folder = backup_folder());

// The copies of one file name in the folder, oldest first.
std::vector<std::filesystem::path> backups_of(const std::filesystem::path& file_name,
                                              const std::filesystem::path& folder = backup_folder());

// The backups of one run of the editor or of one tanager-cli command: a file is copied before this run
// first writes over it, and again whenever it no longer holds what this run last found or wrote there
// (another program wrote it meanwhile); never twice for the same content.
class RunBackups {
 public:
  // The folder is read from the environment at each copy when none is given.
  explicit RunBackups(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

  // Before the file is written over; a missing file needs no copy. A failure means the file must not
  // be written.
  Backup before_overwrite(const std::filesystem::path& file);
  // After the bytes were written to the file.
  void written(const std::filesystem::path& file, std::span<const uint8_t> bytes);

 private:
  std::map<std::filesystem::path, std::size_t> known_;  // file (links resolved) -> hash of what it holds
  std::filesystem::path folder_;
};

}  // namespace tanager

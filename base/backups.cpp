/*
 * Keeps dated copies of files in one folder and tells from their names alone which are oldest. The
 * bytes first go into a temporary file in that folder, which is linked to its final name once
 * complete, so no half-written copy gets a backup's name. Old copies are removed only after the
 * new one has its name. RunBackups remembers a hash per file; written() must follow each write, or
 * the run's own output would be copied at the next overwrite.
 */
#include "base/backups.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>
#include <tuple>

#include "base/temporary_file.h"

namespace tanager {

namespace {

constexpr std::string_view STAMP_SHAPE = "0000-00-00_00-00-00";  // 0: a digit, else that very character
constexpr int MOST_COPIES_IN_ONE_SECOND = 10000;

std::string stamp_of_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // One character more than the shape, for the terminating zero.
  char stamp[STAMP_SHAPE.size() + 1];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  return stamp;
}

bool has_stamp_shape(std::string_view text) {
  if (text.size() != STAMP_SHAPE.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (STAMP_SHAPE[i] == '0' ? !digit : text[i] != STAMP_SHAPE[i]) return false;
  }
  return true;
}

// Where a copy of the name stands among the others: its stamp, then its number within that second.
struct CopyOrder {
  // Fixed width with the largest unit first, so comparing stamps as text orders them by local
  // time.
  std::string stamp;
  // Kept as a number so that 10 sorts after 2, which text would turn round.
  unsigned number = 1;
  std::filesystem::path path;
  bool operator<(const CopyOrder& other) const {
    return std::tie(stamp, number) < std::tie(other.stamp, other.number);
  }
};

// Takes a copy's name apart: for "a.sav", the name "a.sav.2024-05-01_12-30-05-2" gives that stamp
// and number 2, and without the "-2" number 1. A name of another form gives nothing, so pruning
// leaves it alone.
std::optional<CopyOrder> copy_order(std::string_view copy_name, std::string_view file_name,
                                    const std::filesystem::path& path) {
  if (copy_name.size() <= file_name.size() + 1 || !copy_name.starts_with(file_name) ||
      copy_name[file_name.size()] != '.') {
    return std::nullopt;
  }
  copy_name.remove_prefix(file_name.size() + 1);
  CopyOrder order{std::string(copy_name.substr(0, STAMP_SHAPE.size())), 1, path};
  // Keeps out copies of files whose names begin alike: for "a", the rest of
  // "a.sav.2024-05-01_12-30-05" starts with "sav." and fails here.
  if (!has_stamp_shape(order.stamp)) return std::nullopt;
  copy_name.remove_prefix(STAMP_SHAPE.size());
  if (copy_name.empty()) return order;
  // A dash and one to five digits: enough for 10000, too few to overflow the number.
  if (copy_name.size() < 2 || copy_name.size() > 6 || copy_name[0] != '-') return std::nullopt;
  order.number = 0;
  for (const char c : copy_name.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    order.number = order.number * 10 + static_cast<unsigned>(c - '0');
  }
  return order;
}

std::string copy_name(const std::string& file_name, const std::string& stamp, int number) {
  return file_name + "." + stamp + (number > 1 ? "-" + std::to_string(number) : std::string());
}

Backup back_up_bytes(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                     const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return {{FileError::open_failed, error.value()}, {}};
  TemporaryFile temporary(folder);
  if (!temporary.write(bytes)) {
    // A temporary that was never created points to the folder, one that was created to the
    // writing.
    return {{temporary.created() ? FileError::write_failed : FileError::open_failed, temporary.system_error()}, {}};
  }
  const std::string name = file.filename().native();
  const std::string stamp = stamp_of_now();
  for (int number = 1; number <= MOST_COPIES_IN_ONE_SECOND; ++number) {
    const std::filesystem::path copy = folder / copy_name(name, stamp, number);
    if (temporary.link_as_new(copy)) {
      std::vector<std::filesystem::path> copies = backups_of(name, folder);
      // The list runs oldest first, so 22 copies lose the entries 0 and 1. The sum avoids a
      // subtraction that would wrap with fewer than 20 copies.
      for (std::size_t i = 0; i + BACKUPS_PER_NAME < copies.size(); ++i) std::filesystem::remove(copies[i], error);
      return {{}, copy};
    }
    // Only a name already taken is worth trying the next number.
    if (temporary.system_error() != EEXIST) break;
  }
  return {{FileError::write_failed, temporary.system_error()}, {}};
}

// Errors other than a failed read, such as too little memory, are reported as a failed open.
FileWrite read_failure(const FileContent& content) {
  return {content.error == FileError::read_failed ? FileError::read_failed : FileError::open_failed,
          content.system_error};
}

std::size_t hash_of(std::span<const uint8_t> bytes) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Makes different spellings of a path, and links to it, share one entry in known_.
std::filesystem::path identity_of(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
  return error ? file : resolved;
}

}  // namespace

std::filesystem::path backup_folder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // The base directory rules ignore a relative XDG_DATA_HOME.
  if (data_home && std::filesystem::path(data_home).is_absolute()) {
    return std::filesystem::path(data_home) / "tanager" / "backups";
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "tanager" / "backups";
  std::error_code error;
  return std::filesystem::temp_directory_path(error) / "tanager-backups";
}

Backup back_up_file(const std::filesystem::path& file, const std::filesystem::path& folder) {
  const FileContent old = read_whole_file(file);
  if (old.error != FileError::none) return {read_failure(old), {}};
  return back_up_bytes(file, old.bytes, folder);
}

std::vector<std::filesystem::path> backups_of(const std::filesystem::path& file_name,
                                              const std::filesystem::path& folder) {
  const std::string name = file_name.filename().native();
  std::vector<CopyOrder> copies;
  std::error_code error;
  // A folder that cannot be opened gives an empty loop, and so an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (auto order = copy_order(entry.path().filename().native(), name, entry.path())) copies.push_back(*order);
  }
  std::sort(copies.begin(), copies.end());
  std::vector<std::filesystem::path> paths;
  for (CopyOrder& copy : copies) paths.push_back(std::move(copy.path));
  return paths;
}

Backup RunBackups::before_overwrite(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  const FileContent now = read_whole_file(file);
  if (now.error != FileError::none) return {read_failure(now), {}};
  const std::filesystem::path identity = identity_of(file);
  const std::size_t hash = hash_of(now.bytes);
  const auto known = known_.find(identity);
  if (known != known_.end() && known->second == hash) return {};
  Backup made = back_up_bytes(file, now.bytes, folder_.empty() ? backup_folder() : folder_);
  // Recorded only after success, so a failed copy is tried again next time.
  if (made.result == FileError::none) known_[identity] = hash;
  return made;
}

void RunBackups::written(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  known_[identity_of(file)] = hash_of(bytes);
}

}  // namespace tanager

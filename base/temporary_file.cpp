#include "base/temporary_file.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <system_error>

#include "base/file_io.h"  // FILE_PIECE

namespace tanager {

namespace {

constexpr std::string_view TEMPORARY_PREFIX = ".tanager-";
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

std::string temporary_name(const std::string& folder) {
  static std::atomic<unsigned> sequence{0};
  return folder + "/" + std::string(TEMPORARY_PREFIX) + std::to_string(::getpid()) + "-" +
         std::to_string(sequence++) + std::string(TEMPORARY_SUFFIX);
}

// The process that made a temporary of ours, from its name; 0 for a name of any other shape.
pid_t maker_of(std::string_view name) {
  if (!name.starts_with(TEMPORARY_PREFIX) || !name.ends_with(TEMPORARY_SUFFIX)) return 0;
  name.remove_prefix(TEMPORARY_PREFIX.size());
  name.remove_suffix(TEMPORARY_SUFFIX.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return 0;
  for (const char c : name) {
    if ((c < '0' || c > '9') && c != '-') return 0;
  }
  if (name.find('-', dash + 1) != std::string_view::npos) return 0;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
  return error == std::errc() && end == name.data() + dash ? pid : 0;
}

// Makes a new or renamed entry survive a crash; the content is already on the disk either way.
void flush_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string folder_of(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path();
  return folder.empty() ? std::string(".") : folder.native();
}

}  // namespace

bool write_all(int fd, std::span<const uint8_t> bytes) {
  for (std::size_t offset = 0; offset < bytes.size();) {
    const std::size_t piece = bytes.size() - offset < FILE_PIECE ? bytes.size() - offset : FILE_PIECE;
    const ssize_t put = ::write(fd, bytes.data() + offset, piece);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    if (put == 0) {
      errno = EIO;
      return false;
    }
    offset += static_cast<std::size_t>(put);
  }
  return true;
}

TemporaryFile::TemporaryFile(const std::filesystem::path& folder, Kind kind, unsigned mode)
    : folder_(folder.empty() ? std::string(".") : folder.native()) {
#ifdef O_TMPFILE
  if (kind == Kind::unnamed_if_offered) {
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd_ >= 0) return;
  }
#else
  (void)kind;
#endif
  for (;;) {
    std::string name = temporary_name(folder_);
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd_ >= 0) {
      name_ = std::move(name);
      return;
    }
    if (errno != EEXIST) {
      fail();
      return;
    }
  }
}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (named() && !placed_) ::unlink(name_.c_str());
}

bool TemporaryFile::fail() {
  system_error_ = errno;
  return false;
}

bool TemporaryFile::write(std::span<const uint8_t> bytes) {
  if (!created()) return false;
  if (!write_all(fd_, bytes) || ::fsync(fd_) != 0) return fail();
  return true;
}

bool TemporaryFile::give_name(const std::string& name) {
  // The empty path names the open file itself; without the capability for it, /proc names it too.
  if (::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
  if (errno == EEXIST) return false;
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool TemporaryFile::replace(const std::filesystem::path& target) {
  if (!created()) return false;
  // No call links a file over an existing name, so the unnamed file gets a name of ours for the rename.
  while (!named()) {
    std::string name = temporary_name(folder_);
    if (give_name(name)) {
      name_ = std::move(name);
    } else if (errno != EEXIST) {
      return fail();
    }
  }
  if (::rename(name_.c_str(), target.c_str()) != 0) return fail();
  placed_ = true;
  flush_folder(folder_of(target));
  return true;
}

bool TemporaryFile::link_as_new(const std::filesystem::path& target) {
  if (!created()) return false;
  if (!named()) {
    if (!give_name(target.native())) return fail();
  } else if (::renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
    // File systems without the flag still take a hard link, which never replaces a name either.
    if (errno != EINVAL || ::link(name_.c_str(), target.c_str()) != 0) return fail();
    ::unlink(name_.c_str());
  }
  placed_ = true;
  flush_folder(folder_of(target));
  return true;
}

void remove_stale_temporaries(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
    const pid_t maker = maker_of(entry.path().filename().native());
    if (maker <= 0 || maker == ::getpid()) continue;
    // A temporary of a process that still runs may be a write in progress.
    if (::kill(maker, 0) == 0 || errno != ESRCH) continue;
    if (entry.is_regular_file(error) && !entry.is_symlink(error)) ::unlink(entry.path().c_str());
  }
}

}  // namespace tanager

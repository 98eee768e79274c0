#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <new>
#include <stdexcept>
#include <system_error>

#include "base/backups.h"
#include "base/temporary_file.h"

namespace tanager {

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }
  // Closing reports the last deferred write errors of some file systems, so a write checks it.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The system calls may hand over fewer bytes than asked or be interrupted; a piece counts as whole
// only when every byte of it has gone through.
bool read_piece(int fd, uint8_t* piece, std::size_t length) {
  while (length > 0) {
    const ssize_t got = ::read(fd, piece, length);
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) errno = EIO;  // the file ended before its length: it shrank while being read
    if (got <= 0) return false;
    piece += got;
    length -= static_cast<std::size_t>(got);
  }
  return true;
}

template <typename Piece>
bool for_each_piece(std::size_t length, Piece piece) {
  for (std::size_t offset = 0; offset < length; offset += FILE_PIECE) {
    const std::size_t piece_length = length - offset < FILE_PIECE ? length - offset : FILE_PIECE;
    if (!piece(offset, piece_length)) return false;
  }
  return true;
}

constexpr int MOST_LINKS_FOLLOWED = 40;  // as the system itself follows them before giving ELOOP

struct Resolved {
  std::filesystem::path path;
  int system_error = 0;
};

// Writing through a link must write the file the link names, not put a plain file in its place; a link
// that names no file yet names the file to create.
Resolved follow_links(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int hop = 0; hop < MOST_LINKS_FOLLOWED; ++hop) {
    struct stat info;
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {current};
    std::string named(PATH_MAX, '\0');
    const ssize_t length = ::readlink(current.c_str(), named.data(), named.size());
    if (length < 0) return {{}, errno};
    if (static_cast<std::size_t>(length) == named.size()) return {{}, ENAMETOOLONG};
    named.resize(static_cast<std::size_t>(length));
    const std::filesystem::path next(named);
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return {{}, ELOOP};
}

FileWrite failure(FileError error, int system_error) { return {error, system_error}; }

// The new file takes the old one's place for everyone who used it: same owner and group (a user who may
// not give a file away still keeps its group where it is one of theirs), same permission bits. Neither
// is a reason to refuse the write.
void keep_owner_and_mode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  (void)::fchmod(fd, old.st_mode & 07777);
}

// Overwrites the file itself, which an interruption would leave half written: so not before a complete
// copy of what it holds is on the disk elsewhere.
FileWrite write_in_place(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
  const Backup copy = back_up_file(target);
  if (copy.result != FileError::none) return failure(FileError::backup_failed, copy.result.system_error);
  FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
  if (!fd.is_open()) return failure(FileError::open_failed, errno);
  if (!write_all(fd.get(), bytes) || ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0 ||
      ::fsync(fd.get()) != 0 || !fd.close()) {
    return failure(FileError::write_failed, errno);
  }
  return {};
}

FileError failed_with(FileError error, int errno_value, int& system_error) {
  system_error = errno_value;
  return error;
}

// What a read does with a file longer than its limit: refuse it, or take its start.
enum class Longer { refused, cut };

FileError read_into(const std::filesystem::path& file, std::vector<uint8_t>& buffer, std::size_t max_length,
                    Longer longer, int& system_error) {
  const std::string& path = file.native();
  // Opening a named pipe would otherwise wait for a writer that never comes; on a plain file the flag
  // changes nothing.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.is_open()) return failed_with(FileError::open_failed, errno, system_error);
  struct stat info;
  if (::fstat(fd.get(), &info) != 0) return failed_with(FileError::open_failed, errno, system_error);
  // A folder, a pipe or a device has no length to read; dropping a folder on the window lands here.
  if (!S_ISREG(info.st_mode)) {
    return failed_with(FileError::open_failed, S_ISDIR(info.st_mode) ? EISDIR : EINVAL, system_error);
  }
  auto length = static_cast<uint64_t>(info.st_size);
  if (length > max_length) {
    if (longer == Longer::refused) return FileError::too_long;
    length = max_length;
  }

  try {
    buffer.resize(static_cast<std::size_t>(length));
  } catch (const std::bad_alloc&) {
    return FileError::no_memory;
  } catch (const std::length_error&) {
    return FileError::no_memory;
  }
  const bool whole = for_each_piece(buffer.size(), [&](std::size_t offset, std::size_t piece_length) {
    return read_piece(fd.get(), buffer.data() + offset, piece_length);
  });
  return whole ? FileError::none : failed_with(FileError::read_failed, errno, system_error);
}

}  // namespace

FileError read_whole_file_into(const std::filesystem::path& path, std::vector<uint8_t>& buffer, std::size_t max_length) {
  int ignored = 0;
  const FileError error = read_into(path, buffer, max_length, Longer::refused, ignored);
  if (error != FileError::none) buffer.clear();
  return error;
}

namespace {

FileContent read_file(const std::filesystem::path& path, std::size_t max_length, Longer longer) {
  FileContent content;
  content.error = read_into(path, content.bytes, max_length, longer, content.system_error);
  if (content.error != FileError::none) content.bytes.clear();
  return content;
}

}  // namespace

FileContent read_whole_file(const std::filesystem::path& path, std::size_t max_length) {
  return read_file(path, max_length, Longer::refused);
}

FileContent read_file_start(const std::filesystem::path& path, std::size_t length) {
  return read_file(path, length, Longer::cut);
}

std::string system_reason(int system_error) {
  return system_error == 0 ? std::string() : std::generic_category().message(system_error);
}

FileWrite write_whole_file(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  const Resolved resolved = follow_links(file);
  if (resolved.system_error != 0) return failure(FileError::open_failed, resolved.system_error);
  const std::filesystem::path& target = resolved.path;
  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // The rename would replace a read-only file or a folder; they refuse the write as opening them would.
  if (exists && !S_ISREG(existing.st_mode)) {
    return failure(FileError::open_failed, S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
  }
  if (exists && ::access(target.c_str(), W_OK) != 0) return failure(FileError::open_failed, errno);

  const std::filesystem::path folder = target.parent_path();
  remove_stale_temporaries(folder);
  if (exists && existing.st_nlink > 1) return write_in_place(target, bytes);
  TemporaryFile temporary(folder);
  if (!temporary.created()) {
    if (exists) return write_in_place(target, bytes);
    return failure(FileError::open_failed, temporary.system_error());
  }
  if (exists) keep_owner_and_mode(temporary.fd(), existing);
  if (!temporary.write(bytes) || !temporary.replace(target)) {
    return failure(FileError::write_failed, temporary.system_error());
  }
  return {};
}

}  // namespace tanager

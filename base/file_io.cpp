#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>
#include <stdexcept>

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
    if (got <= 0) return false;
    piece += got;
    length -= static_cast<std::size_t>(got);
  }
  return true;
}

bool write_piece(int fd, const uint8_t* piece, std::size_t length) {
  while (length > 0) {
    const ssize_t put = ::write(fd, piece, length);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    piece += put;
    length -= static_cast<std::size_t>(put);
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

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writing through a link must update the file the link names, not put a plain file in its place.
std::string resolve_link(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// A new short name in the target's folder (so the rename stays within one file system) that no other
// file has; O_EXCL makes the claim atomic.
int create_temporary(const std::string& folder, std::string& temporary) {
  static std::atomic<unsigned> sequence{0};
  for (;;) {
    temporary = folder + "/.tanager-" + std::to_string(::getpid()) + "-" + std::to_string(sequence++) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// Makes the rename itself survive a crash; the new content is already in place either way.
void flush_folder(const std::string& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.is_open()) ::fsync(fd.get());
}

FileError read_into(const std::filesystem::path& file, std::vector<uint8_t>& buffer, std::size_t max_length) {
  const std::string& path = file.native();
  // Opening a named pipe would otherwise wait for a writer that never comes; on a plain file the flag
  // changes nothing.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.is_open()) return FileError::open_failed;
  struct stat info;
  // A folder, a pipe or a device has no length to read; dropping a folder on the window lands here.
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return FileError::open_failed;
  const auto length = static_cast<uint64_t>(info.st_size);
  if (length > max_length) return FileError::too_long;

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
  return whole ? FileError::none : FileError::read_failed;
}

}  // namespace

FileError read_whole_file_into(const std::filesystem::path& path, std::vector<uint8_t>& buffer, std::size_t max_length) {
  const FileError error = read_into(path, buffer, max_length);
  if (error != FileError::none) buffer.clear();
  return error;
}

FileContent read_whole_file(const std::filesystem::path& path, std::size_t max_length) {
  FileContent content;
  content.error = read_whole_file_into(path, content.bytes, max_length);
  return content;
}

FileError write_whole_file(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  const std::string target = resolve_link(file.native());
  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // The rename would replace a read-only file or a folder; they refuse the write as opening them would.
  if (exists && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) return FileError::open_failed;

  const std::string folder = folder_of(target);
  std::string temporary;
  FileDescriptor fd(create_temporary(folder, temporary));
  if (!fd.is_open()) return FileError::open_failed;
  // Keeping the permissions is a courtesy; a file that cannot take them is still written.
  if (exists) (void)::fchmod(fd.get(), existing.st_mode & 07777);

  const bool written = for_each_piece(bytes.size(), [&](std::size_t offset, std::size_t piece_length) {
    return write_piece(fd.get(), bytes.data() + offset, piece_length);
  });
  if (!written || ::fsync(fd.get()) != 0 || !fd.close() || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return FileError::write_failed;
  }
  flush_folder(folder);
  return FileError::none;
}

}  // namespace tanager

// A new file written beside its target that takes the target's name only once it is complete. Where the
// file system offers it (Linux O_TMPFILE), the file has no name at all while it is written, so a process
// killed midway leaves nothing behind; elsewhere it is a hidden ".tanager-PID-N.tmp" of our own, which a
// later write in the same folder removes once its process has gone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tanager {

class TemporaryFile {
 public:
  enum class Kind {
    unnamed_if_offered,  // O_TMPFILE, or a named file where the file system lacks it
    named,
  };

  // Creates the file in the folder with the permission bits `mode` (less the umask); check created().
  TemporaryFile(const std::filesystem::path& folder, Kind kind = Kind::unnamed_if_offered, unsigned mode = 0666);
  ~TemporaryFile();  // a file never put into place goes
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool created() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  bool named() const { return !name_.empty(); }
  // The errno of the call that failed last; 0 when none did.
  int system_error() const { return system_error_; }

  // The whole content, in pieces of FILE_PIECE bytes, then flushed to the disk.
  bool write(std::span<const uint8_t> bytes);
  // Takes the target's name, replacing whatever file had it; the folder's entry is flushed as well.
  bool replace(const std::filesystem::path& target);
  // Takes the name only when no file has it (EEXIST otherwise); the folder's entry is flushed as well.
  bool link_as_new(const std::filesystem::path& target);

 private:
  bool fail();
  bool give_name(const std::string& name);  // links an unnamed file under the name

  std::string folder_;
  std::string name_;  // the named file's path; empty while the file has no name
  int fd_ = -1;
  int system_error_ = 0;
  bool placed_ = false;
};

// Removes the named temporary files of ours in the folder whose process no longer runs: what a write
// killed between creating and renaming its file left behind.
void remove_stale_temporaries(const std::filesystem::path& folder);

// Every piece of the bytes through write(2), retried where the system hands over less; false with errno set.
bool write_all(int fd, std::span<const uint8_t> bytes);

}  // namespace tanager

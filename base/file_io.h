// Whole files read into memory and written back whole. Paths are the operating system's own
// (std::filesystem::path), exactly as the file dialog, a drop or the command line gave them: a file name is
// not the system's text, so any file the platform can name can be read and written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace tanager {

inline constexpr uint32_t FILE_PIECE = 32767;  // files are read and written in pieces of this size

// What went wrong with a file; the caller that talks to the user turns it into a message.
enum class FileError {
  none,
  open_failed,    // missing, not a plain file, not writable, or the folder takes no new file
  no_memory,      // no buffer for the content
  too_long,       // longer than the caller accepts
  read_failed,    // a piece did not arrive whole
  write_failed,   // a piece, the flush or the final rename failed; the target is as it was (one written in
                  // place may be half written, and its copy in the backups folder holds what it was)
  backup_failed,  // a file that had to be written in place could not be copied first, so it was not written
};

// The system's words for an errno ("No space left on device"); empty for 0.
std::string system_reason(int system_error);

// How a write went. It converts to its FileError, so callers may switch on it or compare it; the
// system's own reason comes with every failure.
struct FileWrite {
  FileError error = FileError::none;
  int system_error = 0;  // errno of the call that failed; 0 when none did

  operator FileError() const { return error; }
  std::string reason() const { return system_reason(system_error); }
};

struct FileContent {
  FileError error = FileError::none;
  std::vector<uint8_t> bytes;  // the whole file when error is none, else empty
  int system_error = 0;        // errno of the call that failed; 0 when none did
};

// Reads the whole file in pieces of FILE_PIECE bytes. A file longer than max_length is not read.
FileContent read_whole_file(const std::filesystem::path& path,
                            std::size_t max_length = std::numeric_limits<std::size_t>::max());

// The first `length` bytes of the file, or the whole file when it is shorter: a record file of any length
// may be chosen, and only the record's bytes are read from it.
FileContent read_file_start(const std::filesystem::path& path, std::size_t length);

// read_whole_file into a buffer that a caller reading many files hands in for each: it keeps its memory, and
// when it already has the file's length it is not cleared before the read. It holds the whole file when
// the result is none, and is empty after any other result.
FileError read_whole_file_into(const std::filesystem::path& path, std::vector<uint8_t>& buffer,
                               std::size_t max_length = std::numeric_limits<std::size_t>::max());

// Writes the bytes as the whole new content of the file. They go to a temporary file beside the target
// (see temporary_file.h), in pieces of FILE_PIECE bytes, are flushed to the disk and only then renamed
// over the target, so a failed or interrupted write leaves the file that was there untouched. A file that
// is replaced keeps its permission bits, and its owner and group where the system allows it. A target that
// is a symbolic link, even one naming no file yet, has the file it names written.
// Two files cannot be replaced: one with other hard links (they would keep the old content) and one in a
// folder that takes no new file. They are written in place, and only after a complete copy of the old
// content has reached the backups folder (backups.h); without that copy they are not written.
FileWrite write_whole_file(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace tanager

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
  open_failed,   // missing, not a plain file, not writable, or the folder takes no new file
  no_memory,     // no buffer for the content
  too_long,      // longer than the caller accepts
  read_failed,   // a piece did not arrive whole
  write_failed,  // a piece, the flush or the final rename failed; the target is as it was
};

struct FileContent {
  FileError error = FileError::none;
  std::vector<uint8_t> bytes;  // the whole file when error is none, else empty
};

// Reads the whole file in pieces of FILE_PIECE bytes. A file longer than max_length is not read.
FileContent read_whole_file(const std::filesystem::path& path,
                            std::size_t max_length = std::numeric_limits<std::size_t>::max());

// The same into a buffer that a caller reading many files hands in for each: it keeps its memory, and
// when it already has the file's length it is not cleared before the read. It holds the whole file when
// the result is none, and is empty after any other result.
FileError read_whole_file_into(const std::filesystem::path& path, std::vector<uint8_t>& buffer,
                               std::size_t max_length = std::numeric_limits<std::size_t>::max());

// Writes the bytes as the whole new content of the file. They go to a temporary file beside the target,
// in pieces of FILE_PIECE bytes, are flushed to the disk and only then renamed over the target, so a
// failed or interrupted write leaves the file that was there untouched. A target that exists keeps its
// permissions; a target that is a symbolic link has the file it points to replaced.
FileError write_whole_file(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace tanager

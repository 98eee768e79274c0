/*
 * Compares sizes before copying, because copy_n would otherwise read past the end of a buffer that
 * came back shorter than the record.
 */
#include "save/gift_files.h"

#include <algorithm>

namespace tanager {

FileError read_gift_file(const std::filesystem::path& path, std::span<uint8_t> record) {
  FileContent content = read_file_start(path, record.size());
  if (content.error != FileError::none) return content.error;
  if (content.bytes.size() < record.size()) return FileError::read_failed;
  std::copy_n(content.bytes.begin(), record.size(), record.begin());
  return FileError::none;
}

}  // namespace tanager

// Gift files (.pgt) and card files (.pcd): one gift or card record byte for byte, without a header,
// length or checksum of their own. They are written whole with write_whole_file; this reads one back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "base/file_io.h"

namespace tanager {

// Reads the first record.size() bytes of the file into the record: a longer file is accepted, a shorter
// one refused (read_failed). Nothing in the content is checked. The file goes through a buffer first, so
// on any failure the record is as it was.
FileError read_gift_file(const std::filesystem::path& path, std::span<uint8_t> record);

}  // namespace tanager

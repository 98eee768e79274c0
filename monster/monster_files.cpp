/*
 * Moves single monster records between save places and files, and builds whole-box transfers by
 * looping over those single-record functions. An export hands over the record itself or a decoded
 * copy, while an import does its work in the buffer the file was read into and copies to the place
 * last. A box export takes one kind from the chosen name, but a box import decides it for each
 * file. In both loops the running file count also selects the next name or place, so it grows only
 * after a success.
 */
#include "monster/monster_files.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/file_io.h"
#include "monster/monster_file_kind.h"
#include "monster/monster_record.h"

namespace tanager {

int write_monster_file(const std::filesystem::path& path, std::span<const uint8_t> record, bool plain) {
  // Declared outside the branch because the span passed to write_whole_file points into it.
  std::optional<std::vector<uint8_t>> decoded;
  if (plain) {
    decoded = monster_crypt(record, MONSTER_DECODE);
    if (!decoded) return MONSTER_FILE_CODEC_FAILED;
  }
  switch (write_whole_file(path, plain ? std::span<const uint8_t>(*decoded) : record)) {
    case FileError::none: return MONSTER_FILE_DONE;
    case FileError::open_failed: return MONSTER_FILE_OPEN_FAILED;
    default: return MONSTER_FILE_TRANSFER_FAILED;
  }
}

int read_monster_file(const std::filesystem::path& path, std::span<uint8_t> place, bool plain) {
  FileContent content = read_file_start(path, place.size());
  switch (content.error) {
    case FileError::none: break;
    case FileError::open_failed: return MONSTER_FILE_OPEN_FAILED;
    case FileError::no_memory: return MONSTER_FILE_CODEC_FAILED;
    default: return MONSTER_FILE_TRANSFER_FAILED;
  }
  // A short file can arrive without an error, and the span below would then reach past the buffer.
  if (content.bytes.size() < place.size()) return MONSTER_FILE_TRANSFER_FAILED;
  const std::span<uint8_t> record(content.bytes.data(), place.size());
  if (plain) {
    // A 236-byte file read into a box place loses its tail, so the checksum is taken over what stays.
    monster_update_checksum(record);
    // Encodes in place, so the checksum over the plain bytes has to come first.
    if (monster_crypt(record, record, MONSTER_ENCODE) != 0) return MONSTER_FILE_CODEC_FAILED;
  }
  std::copy(record.begin(), record.end(), place.begin());
  return MONSTER_FILE_DONE;
}

std::filesystem::path numbered_file_name(const std::filesystem::path& chosen, unsigned number) {
  using Name = std::filesystem::path::string_type;
  const Name name = chosen.filename().native();
  const std::size_t dot = name.rfind(static_cast<std::filesystem::path::value_type>('.'));
  const std::string digits = std::to_string(number);
  const std::size_t width = dot == Name::npos ? 3 : 2;
  std::filesystem::path numbered(dot == Name::npos ? name : name.substr(0, dot));
  // The comparison guards an unsigned subtraction: number 100 with an extension has 3 digits
  // against width 2, so it gets no padding and gives "box_100.pkm".
  numbered += "_" + std::string(digits.size() < width ? width - digits.size() : 0, '0') + digits;
  if (dot != Name::npos) numbered += name.substr(dot);
  std::filesystem::path result = chosen;
  result.replace_filename(numbered);
  return result;
}

BoxFilesResult write_box_files(const std::filesystem::path& chosen, std::span<const uint8_t> places,
                               std::size_t length) {
  const bool plain = monster_file_is_plain(chosen);
  BoxFilesResult result;
  // A zero length would never advance the offset, and the loop would not end.
  if (length == 0) return result;
  for (std::size_t offset = 0; offset + length <= places.size(); offset += length) {
    const auto name = numbered_file_name(chosen, static_cast<unsigned>(result.files + 1));
    result.code = write_monster_file(name, places.subspan(offset, length), plain);
    if (result.code < 0) return result;
    ++result.files;
  }
  return result;
}

BoxFilesResult read_box_files(const std::vector<std::filesystem::path>& files, std::span<uint8_t> places,
                              std::size_t length) {
  BoxFilesResult result;
  if (length == 0) return result;
  for (const std::filesystem::path& file : files) {
    const std::size_t offset = result.files * length;
    // Running out of places ends the import with the code still MONSTER_FILE_DONE.
    if (offset + length > places.size()) break;
    result.code = read_monster_file(file, places.subspan(offset, length), monster_file_is_plain(file));
    if (result.code < 0) return result;
    ++result.files;
  }
  return result;
}

void clear_box(std::span<uint8_t> box) {
  // A tail shorter than one record stays unchanged.
  for (std::size_t offset = 0; offset + MONSTER_STORED_SIZE <= box.size(); offset += MONSTER_STORED_SIZE) {
    monster_store_blank(box.subspan(offset, MONSTER_STORED_SIZE));
  }
}

}  // namespace tanager

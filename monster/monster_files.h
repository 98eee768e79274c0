// Monster files: one record per file and nothing else, as long as the place it came from (136 bytes for
// a box place, 236 for every other). A plain file (named *.pkm, see monster_file_kind.h) holds the plain
// form, any other the stored form byte for byte. A whole box goes to and comes from numbered files.
// These operations show nothing; the command that calls them turns a negative code into its message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace tanager {

inline constexpr int MONSTER_FILE_DONE = 0;
inline constexpr int MONSTER_FILE_OPEN_FAILED = -1;
// Export: the file could not be written. Import: the file is shorter than the place, or could not be read.
inline constexpr int MONSTER_FILE_TRANSFER_FAILED = -2;
// Export: the record could not be decoded. Import: it could not be encoded, or the file found no buffer.
inline constexpr int MONSTER_FILE_CODEC_FAILED = -3;

// Writes the record of a place (its whole length) as the whole new content of the file, decoded first
// when plain. The file is replaced only once it is complete; the place is never changed.
int write_monster_file(const std::filesystem::path& path, std::span<const uint8_t> record, bool plain);

// Reads the first place-length bytes of the file into the place; a longer file is accepted, a shorter
// one refused. A plain record gets its checksum recomputed and is encoded. Nothing in the record is
// checked. The file is read into a buffer first, so on any failure the place is as it was.
int read_monster_file(const std::filesystem::path& path, std::span<uint8_t> place, bool plain);

// The name of file `number` of a whole-box export to `chosen`: "box.pkm" gives "box_01.pkm", a name
// without an extension "box_001". The extension is what follows the last '.' of the file name.
std::filesystem::path numbered_file_name(const std::filesystem::path& chosen, unsigned number);

// What a whole-box transfer did: its code, and how many files went through before it stopped.
struct BoxFilesResult {
  int code = MONSTER_FILE_DONE;
  std::size_t files = 0;
};

// Writes each record of the consecutive places (of `length` bytes each) to its numbered name, of the kind
// the chosen name gives; the chosen name itself is not written. At the first failure it stops: the files
// before it stay written.
BoxFilesResult write_box_files(const std::filesystem::path& chosen, std::span<const uint8_t> places,
                               std::size_t length);

// Reads the files in their order into consecutive places, each by the kind of its own name; files beyond
// the last place are ignored. At the first failure it stops: the places before keep what was read, the
// failing place and those after keep their records.
BoxFilesResult read_box_files(const std::vector<std::filesystem::path>& files, std::span<uint8_t> places,
                              std::size_t length);

// Puts the stored blank record into every box place (136 bytes each) of the span.
void clear_box(std::span<uint8_t> box);

}  // namespace tanager

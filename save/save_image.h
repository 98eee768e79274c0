// The one save file the editor works on: the raw save memory of the cartridge, its size class, the
// active half and the current storage block, block checksums, the blank image and the size-class
// conversions. The whole file is held in one byte buffer; every other part of the system reads and
// writes fields in it at general block or storage block offsets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/backups.h"
#include "base/error_sink.h"
#include "base/file_io.h"  // FILE_PIECE

namespace tanager {

inline constexpr uint32_t HALF_LENGTH = 0x40000;        // one copy of the game's data
inline constexpr uint32_t IMAGE_LENGTH_512K = 0x80000;  // two halves
inline constexpr uint32_t GENERAL_BLOCK_LENGTH = 0xCF2C;
inline constexpr uint32_t GENERAL_CHECKED_LENGTH = 0xCF18;
inline constexpr uint32_t GENERAL_SAVE_COUNTER = 0xCF18;   // general footer word 0
inline constexpr uint32_t GENERAL_BLOCK_COUNTER = 0xCF1C;  // general footer word 1
inline constexpr uint32_t GENERAL_CRC = 0xCF2A;
inline constexpr uint32_t STORAGE_BLOCK_START = 0xCF2C;  // within a half
inline constexpr uint32_t STORAGE_BLOCK_LENGTH = 0x121E4;
inline constexpr uint32_t STORAGE_CHECKED_LENGTH = 0x121D0;
inline constexpr uint32_t STORAGE_SAVE_COUNTER = 0x121D0;  // storage block offset of the footer word
inline constexpr uint32_t STORAGE_CRC = 0x121E2;           // storage block offset
inline constexpr uint32_t STORAGE_AREA_LENGTH = 0x330D4;   // storage block and the rest of its half
inline constexpr uint32_t START_TIME = 0x34;               // 0xFFFFFFFF marks a blank half
inline constexpr uint32_t BLANK_HALF_MARK = 0xFFFFFFFF;
inline constexpr uint32_t CARD_ID_BITS_LAST_BYTE = 0xB5BF;
// A save is a raw image, or one with an emulator's or an adapter's few hundred bytes around it; a longer
// file is no save and is not read at all (it would take as much memory as it is long).
inline constexpr std::size_t LONGEST_SAVE_FILE = 16 * 1024 * 1024;

enum HalfPreference : int { HALF_AUTO = 0, HALF_FIRST = 1, HALF_SECOND = 2 };

// The blocks of an image in file order: the general and the storage block of the first half, then those
// of the second (a 256 KB image has the first two).
inline constexpr std::size_t BLOCK_COUNT = 4;

// What the game's own test said of a block when the image was loaded: whether its CRC-16 held, and
// whether its whole footer (size, signature, block id) did too.
struct BlockVerdict {
  bool checksumHeld = false;
  bool valid = false;
};

class SaveImage;

// The trainer form of the main window, which the image fills, clears and reads back at fixed moments.
// The application supplies it; without one nothing is done.
class FormHooks {
 public:
  virtual ~FormHooks() = default;
  virtual void reset_main_form(SaveImage&) = 0;
  virtual void show_main_form(SaveImage&) = 0;
  virtual void commit_main_form(SaveImage&) = 0;
  // Whether a commit now would store anything else than a commit right after the form was last shown:
  // a change the person made in the form and has not saved. Without a form there is none.
  virtual bool main_form_changed(const SaveImage&) { return false; }
};

class SaveImage {
 public:
  // The buffer is present once an image exists; `data.size() == size` then.
  bool present = false;
  std::vector<uint8_t> data;
  uint32_t size = 0;
  bool is512k = false;
  uint32_t generalBase = 0;
  uint32_t storageOffset = STORAGE_BLOCK_START;
  int halfPreference = HALF_AUTO;
  std::filesystem::path path;  // the file it was loaded from or written to; empty for a blank image or a cartridge read
  // Recorded once at load (see save/save_blocks.h): the block choice and the checksums a save writes
  // follow what the file held, not what the editors have changed since.
  std::array<BlockVerdict, BLOCK_COUNT> loadedBlocks{};
  // The bytes as they were last loaded, made blank or written: the image has unsaved changes while
  // `data` differs from them.
  std::vector<uint8_t> last_stored;

  FormHooks* hooks = nullptr;  // not owned
  ErrorSink* errors = nullptr;  // not owned
  // Not owned; a write makes its copy of the file it overwrites through them. Without them none is made.
  RunBackups* backups = nullptr;

  // The active general block and the current storage area; empty spans without an image.
  std::span<uint8_t> general();
  std::span<const uint8_t> general() const;
  std::span<uint8_t> storage();  // STORAGE_AREA_LENGTH bytes from storageOffset
  std::span<const uint8_t> storage() const;
};

void crc16_init();
uint16_t crc16(std::span<const uint8_t> bytes);

// Replaces the image by the file, only once it has been read whole and is of a save's length: a file
// shorter than a half or longer than LONGEST_SAVE_FILE (read no further than the limit) is refused with
// "无法识别的存档。    .". A file that does not load leaves the image (its unsaved changes too) as it was,
// after its message. True when the file replaced the image.
bool image_load(SaveImage& image, const std::filesystem::path& path);
// Whether image_load would take the file: it can be read whole and is long enough to be a save. Nothing
// is reported and nothing changes.
bool image_file_loads(const std::filesystem::path& path);
// The load of image_load for content already in memory (path empty for a cartridge read): everything
// after the file has been read.
bool image_load_bytes(SaveImage& image, std::vector<uint8_t> bytes, const std::filesystem::path& path);
void image_new_blank(SaveImage& image);
// A zeroed image of 0x40000 or 0x80000 bytes with the blank card-ID mark; empty for any other size and
// when there is no memory for it.
std::vector<uint8_t> make_blank_image(uint32_t size);
// Chooses the active half and the current storage block. Under HALF_AUTO it does what the game does: a
// half whose general block failed the game's test at load loses to one that passed, and the storage
// block is chosen among the storage blocks that passed; between equals the blank marks and the counters
// decide. A preferred half is taken as it is.
void select_blocks(SaveImage& image);
// Which rule took the half (and, where the newer storage block was damaged, the storage block).
enum class HalfReason {
  single_half,
  preference,
  both_blank,
  first_blank,
  second_blank,
  newer_counter,
  equal_counters,
  newest_damaged,   // the half the counters chose failed the game's test; the other, sound one is taken
  storage_damaged,  // the storage block the counters chose failed it; the sound one is taken
};
struct BlockChoice {
  uint32_t generalBase = 0;
  uint32_t storageOffset = STORAGE_BLOCK_START;
  HalfReason reason = HalfReason::single_half;
};
// The choice select_blocks makes under the image's preference, without making it.
BlockChoice block_choice(const SaveImage& image);
HalfReason half_choice_reason(const SaveImage& image);
// The copy the game itself loads: the automatic choice, whatever the preference. The editor warns when
// the copy it shows is another one (a preferred half), or when the game would skip the newest copy.
BlockChoice game_choice(const SaveImage& image);
// True when the general block and the storage block on show are the ones the game loads (always for a
// 256 KB image and for an absent one).
bool shows_game_copy(const SaveImage& image);
int compare_halves(uint32_t first_block_counter, uint32_t first_save_counter, uint32_t second_block_counter,
                   uint32_t second_save_counter);
// Recomputes the CRC-16 of the current general and storage block, and of every other block whose
// checksum held at load. A block that failed on load and is not on show keeps its bytes, so a damaged
// copy never comes to look sound.
void update_checksums(SaveImage& image);
void link_storage_block(SaveImage& image);
// Commits the form, sums, links and writes the whole image; before it overwrites a file, the backups
// get their copy, and a copy that fails stops the write. True when the file was written.
bool image_write(SaveImage& image, const std::filesystem::path& path);
// What every write of the image does before its bytes leave: the form is committed, the checksums of
// every block recomputed and the storage block linked to the active half.
void image_prepare_write(SaveImage& image);
// Whether the bytes differ from what was last loaded, made blank or written. (The trainer form's
// fields are not in the bytes until a commit; the main window asks about them.)
bool image_changed(const SaveImage& image);
// The bytes as they are now count as stored: after a load, a blank image, a write or a cartridge read.
void image_mark_stored(SaveImage& image);
int expand_to_512k(SaveImage& image);
int shrink_to_256k(SaveImage& image);
// Leaving the main window: the buffer goes and the image becomes absent.
void image_release(SaveImage& image);

}  // namespace tanager

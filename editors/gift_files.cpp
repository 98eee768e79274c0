/*
 * Moves the raw bytes of one slot between the general block and a file the person picks. A
 * GiftFileKind record holds the captions, the pattern and the place of the slots, so one import
 * and one export routine serve both kinds, and the public functions merely choose the record. Each
 * routine asks for a path, cuts the slot out of the block, and passes the outcome to report, which
 * turns it into a return code and shows a message on failure.
 */
#include "editors/gift_files.h"

#include <string>
#include <string_view>

#include "base/file_io.h"
#include "base/gbk.h"
#include "save/gift_files.h"
#include "save/image_messages.h"
#include "save/mystery_gifts.h"

namespace tanager {
namespace {

// What tells the two kinds of file apart: their dialogs and the slots they go to.
struct GiftFileKind {
  std::string_view import_title;
  std::string_view export_title;
  std::string_view filter;
  const char* pattern;
  const char* extension;
  // Byte offsets into the general block: slot i starts at first + stride * i and runs for length
  // bytes, so slot 2 starts two strides after first.
  uint32_t first, stride, length;
};

constexpr GiftFileKind GIFT_FILES{"神秘的礼物，捕捉档案                ",
                                  "神秘的礼物，汇出档案                ",
                                  "神秘的礼物        (*.pgt)",
                                  "*.pgt",
                                  "pgt",
                                  GIFT_FIRST,
                                  GIFT_STRIDE,
                                  GIFT_RECORD_SIZE};
constexpr GiftFileKind CARD_FILES{"神秘的撷取卡档案                ",
                                  "神秘的卡文件写                  ",
                                  "神秘的卡      (*.pcd)",
                                  "*.pcd",
                                  "pcd",
                                  CARD_FIRST,
                                  CARD_STRIDE,
                                  CARD_RECORD_SIZE};
constexpr std::string_view ALL_FILES = "所有档案      (*.*)";

// What a failed transfer says: opening and memory fail alike both ways; any other fault is the transfer's own.
std::string_view failure(FileError error, std::string_view transfer_failed) {
  switch (error) {
    case FileError::open_failed:
      return MESSAGE_CANNOT_OPEN;
    case FileError::no_memory:
      return MESSAGE_NO_MEMORY;
    default:
      return transfer_failed;
  }
}

int report(const PlaceCommandWindow& window, FileError error, std::string_view transfer_failed) {
  if (error == FileError::none) return GIFT_FILE_DONE;
  window.errors.show_error(gbk(failure(error, transfer_failed)));
  return GIFT_FILE_FAILED;
}

int import_file(const PlaceCommandWindow& window, const GiftFileKind& kind, std::span<uint8_t> general, uint32_t i) {
  // An empty block counts as cancelled before any dialog opens, so no message appears.
  if (general.empty()) return GIFT_FILE_CANCELLED;
  ui::FileDialogOptions options;
  options.title = gbk(kind.import_title);
  options.filters = {{gbk(kind.filter), kind.pattern}, {gbk(ALL_FILES), "*.*"}};
  options.default_extension = kind.extension;
  options.must_exist = true;
  const auto chosen = window.shell.open_files(window.owner, options);
  if (!chosen || chosen->empty()) return GIFT_FILE_CANCELLED;
  // subspan does not check its bounds, so i must be a valid slot of this kind. The result is a
  // view, and a successful read therefore changes the caller's block directly.
  const auto slot = general.subspan(kind.first + kind.stride * i, kind.length);
  return report(window, read_gift_file(chosen->front(), slot), MESSAGE_CANNOT_READ);
}

int export_file(const PlaceCommandWindow& window, const GiftFileKind& kind, std::span<const uint8_t> general,
                uint32_t i) {
  if (general.empty()) return GIFT_FILE_CANCELLED;
  ui::FileDialogOptions options;
  options.title = gbk(kind.export_title);
  // Unlike the import, the export offers only the kind's own pattern and no entry for all files.
  options.filters = {{gbk(kind.filter), kind.pattern}};
  options.default_extension = kind.extension;
  options.overwrite_prompt = true;
  options.folder_must_exist = true;
  const auto chosen = window.shell.save_file(window.owner, options);
  if (!chosen || chosen->empty()) return GIFT_FILE_CANCELLED;
  const auto slot = general.subspan(kind.first + kind.stride * i, kind.length);
  // The file receives exactly length bytes of the slot as they stand in the block, so edits still
  // in the controls must be stored before the call.
  return report(window, write_whole_file(*chosen, slot), MESSAGE_CANNOT_WRITE);
}

}  // namespace

int import_gift_file(const PlaceCommandWindow& window, std::span<uint8_t> general, uint32_t i) {
  return import_file(window, GIFT_FILES, general, i);
}

int export_gift_file(const PlaceCommandWindow& window, std::span<const uint8_t> general, uint32_t i) {
  return export_file(window, GIFT_FILES, general, i);
}

int import_card_file(const PlaceCommandWindow& window, std::span<uint8_t> general, uint32_t i) {
  return import_file(window, CARD_FILES, general, i);
}

int export_card_file(const PlaceCommandWindow& window, std::span<const uint8_t> general, uint32_t i) {
  return export_file(window, CARD_FILES, general, i);
}

}  // namespace tanager

/*
 * Moves monster records between the caller's buffers and files that the person picks. A command
 * passes its span to the matching dialog function, which asks for a path and hands path and span
 * to the core's file operation. The resulting code travels back up, and a negative one becomes a
 * text that gbk() converts for the error sink, while zero stays silent. Nothing is kept between
 * calls, so the caller's span must stay valid until the command returns.
 */
#include "editors/monster_file_commands.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/gbk.h"
#include "monster/monster_file_kind.h"
#include "monster/monster_files.h"
#include "monster/monster_record.h"
#include "save/image_messages.h"

namespace tanager {
namespace {

constexpr std::string_view NOT_DECODED_TEXT = "没有解密档案                  .";
constexpr std::string_view NOT_ENCODED_TEXT = "没有文件加密                  .";
// The second line of a short file for a party, gift or card place: it names the likely cause, a box
// monster's 136-byte file.
constexpr std::string_view BOX_FILE_FOR_PARTY_TEXT =
    "箱内的口袋怪兽的开头数据              , 请携带箱内的口袋怪兽                      .";

std::vector<ui::FileFilter> monster_file_types() {
  return {{gbk("口袋怪兽恢复数据      (*.pkm)"), "*.pkm"},
          {gbk("口袋怪兽数据  (*.bin)"), "*.bin"},
          {gbk("所有文件      (*.*)"), "*.*"}};
}

// Only the prompt differs between the two exports: a single export writes to the chosen name
// itself, so it passes true.
ui::FileDialogOptions export_options(bool overwrite_prompt) {
  ui::FileDialogOptions options;
  options.title = gbk("选择输出口袋怪兽数据的文件夹    ");
  options.filters = monster_file_types();
  options.default_extension = "pkm";
  options.folder_must_exist = true;
  options.overwrite_prompt = overwrite_prompt;
  return options;
}

std::string export_failure_text(int code) {
  switch (code) {
    case MONSTER_FILE_OPEN_FAILED: return std::string(MESSAGE_CANNOT_OPEN);
    case MONSTER_FILE_TRANSFER_FAILED: return std::string(MESSAGE_CANNOT_WRITE);
    default: return std::string(NOT_DECODED_TEXT);
  }
}

std::string import_failure_text(int code, std::size_t place_length) {
  switch (code) {
    case MONSTER_FILE_OPEN_FAILED: return std::string(MESSAGE_CANNOT_OPEN);
    case MONSTER_FILE_TRANSFER_FAILED:
      // A box place is as long as a box monster's file, so the hint would not explain its failure.
      // A 236-byte party place gets both lines.
      if (place_length == MONSTER_STORED_SIZE) return std::string(MESSAGE_CANNOT_READ);
      return std::string(MESSAGE_CANNOT_READ) + "\n" + std::string(BOX_FILE_FOR_PARTY_TEXT);
    default: return std::string(NOT_ENCODED_TEXT);
  }
}

}  // namespace

int export_monster_file(ui::Shell& shell, ui::Dialog* owner, std::span<const uint8_t> place) {
  const auto chosen = shell.save_file(owner, export_options(true));
  if (!chosen || chosen->empty()) return MONSTER_FILE_DONE;
  return write_monster_file(*chosen, place, monster_file_is_plain(*chosen));
}

int import_monster_file(ui::Shell& shell, ui::Dialog* owner, MonsterPlace place) {
  ui::FileDialogOptions options;
  options.title = gbk("选择导入口袋怪兽数据的文件      ");
  options.filters = monster_file_types();
  options.must_exist = true;
  const auto chosen = shell.open_files(owner, options);
  // The emptiness test also guards front() below, which needs at least one path.
  if (!chosen || chosen->empty()) return MONSTER_FILE_DONE;
  return read_monster_file(chosen->front(), place, monster_file_is_plain(chosen->front()));
}

int export_box_files(ui::Shell& shell, ui::Dialog* owner, std::span<const uint8_t> box) {
  // The numbered files replace files of their names without asking, as the chosen name is never written.
  const auto chosen = shell.save_file(owner, export_options(false));
  if (!chosen || chosen->empty()) return MONSTER_FILE_DONE;
  // Only the code is passed on, as the command above needs nothing else to choose its message.
  return write_box_files(*chosen, box, MONSTER_STORED_SIZE).code;
}

int import_box_files(ui::Shell& shell, ui::Dialog* owner, std::span<uint8_t> box) {
  ui::FileDialogOptions options;
  options.title = gbk("口袋妖怪数据文件                ");
  options.filters = {{gbk("已解密口袋怪兽数据    (*.pkm)"), "*.pkm"},
                     {gbk("口袋妖怪数据  (*.bin)"), "*.bin"},
                     {gbk("所有文件      (*.*)"), "*.*"}};
  options.must_exist = true;
  options.multiple = true;
  const auto chosen = shell.open_files(owner, options);
  // An empty list may go on to read_box_files, since nothing here takes its first element.
  if (!chosen) return MONSTER_FILE_DONE;
  return read_box_files(*chosen, box, MONSTER_STORED_SIZE).code;
}

void export_place_command(const PlaceCommandWindow& window, std::span<const uint8_t> place) {
  // Leaving before the dialog opens spares the person from choosing a file for a record that does
  // not exist.
  if (place.empty()) return;
  const int code = export_monster_file(window.shell, window.owner, place);
  if (code < 0) window.errors.show_error(gbk(export_failure_text(code)));
}

void import_place_command(const PlaceCommandWindow& window, MonsterPlace place, const RelabelPlaces& relabel) {
  if (place.empty()) return;
  const int code = import_monster_file(window.shell, window.owner, place);
  if (code < 0) window.errors.show_error(gbk(import_failure_text(code, place.size())));
  // Calling an empty std::function throws, so the test lets a caller with nothing to relabel pass
  // one.
  if (relabel) relabel();
}

void export_box_command(const PlaceCommandWindow& window, std::span<const uint8_t> box) {
  if (box.empty()) return;
  const int code = export_box_files(window.shell, window.owner, box);
  if (code < 0) window.errors.show_error(gbk(export_failure_text(code)));
}

void import_box_command(const PlaceCommandWindow& window, std::span<uint8_t> box, const RelabelPlaces& relabel) {
  if (box.empty()) return;
  const int code = import_box_files(window.shell, window.owner, box);
  // Passes the length of one place, not box.size(): a whole box is longer than 136 bytes, so its
  // size would add the party hint to a failed box import.
  if (code < 0) window.errors.show_error(gbk(import_failure_text(code, MONSTER_STORED_SIZE)));
  if (relabel) relabel();
}

}  // namespace tanager

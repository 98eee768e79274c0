// Loading a save file whole and writing it back whole. The file is opened for reading only, so a save
// on read-only media opens, and it replaces the image only once it has been read and checked; a write
// replaces the file only once every byte has reached the disk, after the backups have their copy of it.
#include "base/file_io.h"
#include "save/image_events.h"
#include "save/image_messages.h"
#include "save/save_blocks.h"
#include "save/save_image.h"

namespace tanager {

namespace {

std::string_view load_failure_text(FileError error) {
  switch (error) {
    case FileError::open_failed:
      return MESSAGE_CANNOT_OPEN;
    case FileError::read_failed:
      return MESSAGE_CANNOT_READ;
    case FileError::too_long:
      return MESSAGE_UNRECOGNISED;
    default:
      return MESSAGE_NO_MEMORY;
  }
}

bool loadable_length(std::size_t length) { return length >= HALF_LENGTH && length <= LONGEST_SAVE_FILE; }

void begin_load(SaveImage& image, const std::filesystem::path& path) {
  reset_form(image);
  image_release(image);
  image.path = path;
}

}  // namespace

bool image_load(SaveImage& image, const std::filesystem::path& path) {
  FileContent content = read_whole_file(path, LONGEST_SAVE_FILE);
  if (content.error != FileError::none) {
    report_file_error(image, load_failure_text(content.error), path);
    return false;
  }
  return image_load_bytes(image, std::move(content.bytes), path);
}

bool image_file_loads(const std::filesystem::path& path) {
  const FileContent content = read_whole_file(path, LONGEST_SAVE_FILE);
  return content.error == FileError::none && loadable_length(content.bytes.size());
}

bool image_load_bytes(SaveImage& image, std::vector<uint8_t> bytes, const std::filesystem::path& path) {
  if (!loadable_length(bytes.size())) {
    report_file_error(image, MESSAGE_UNRECOGNISED, path);
    return false;
  }
  begin_load(image, path);
  image.data = std::move(bytes);
  image.present = true;
  image.size = static_cast<uint32_t>(image.data.size());
  image.is512k = image.size >= IMAGE_LENGTH_512K;
  image_mark_stored(image);
  note_loaded_blocks(image);
  select_blocks(image);
  show_form(image);
  return true;
}

void image_prepare_write(SaveImage& image) {
  commit_form(image);
  update_checksums(image);
  link_storage_block(image);
}

// The form is shown again after a failed write too, so the window shows what the image now holds
// (committed, clamped, perhaps converted) under the path of the file that still holds the old save.
bool image_write(SaveImage& image, const std::filesystem::path& path) {
  if (!image.present) return false;
  // First, so a copy that cannot be made leaves the image as it was too.
  if (image.backups) {
    const Backup kept = image.backups->before_overwrite(path);
    if (kept.result != FileError::none) {
      report_file_error(image, MESSAGE_CANNOT_BACK_UP, backup_folder(), kept.result.reason());
      return false;
    }
  }
  image_prepare_write(image);
  const FileWrite written = write_whole_file(path, image.data);
  switch (written.error) {
    case FileError::none:
      image.path = path;
      image_mark_stored(image);
      if (image.backups) image.backups->written(path, image.data);
      show_form(image);
      return true;
    case FileError::open_failed:
      report_file_error(image, MESSAGE_CANNOT_OPEN, path, written.reason());
      return false;
    case FileError::backup_failed:
      // A file written in place needs a copy of its own first; the message names where it failed.
      report_file_error(image, MESSAGE_CANNOT_BACK_UP, backup_folder(), written.reason());
      show_form(image);
      return false;
    default:
      report_file_error(image, MESSAGE_CANNOT_WRITE, path, written.reason());
      show_form(image);
      return false;
  }
}

}  // namespace tanager

// Loading a save file whole and writing it back whole. The file is opened for reading only, so a save
// on read-only media opens; a write replaces the file only once every byte has reached the disk.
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

void begin_load(SaveImage& image, const std::filesystem::path& path) {
  reset_form(image);
  image_release(image);
  image.path = path;
}

}  // namespace

void image_load(SaveImage& image, const std::filesystem::path& path) {
  FileContent content = read_whole_file(path, LONGEST_SAVE_FILE);
  if (content.error != FileError::none) {
    begin_load(image, path);
    report_error(image, load_failure_text(content.error));
    image_new_blank(image);
    return;
  }
  image_load_bytes(image, std::move(content.bytes), path);
}

void image_load_bytes(SaveImage& image, std::vector<uint8_t> bytes, const std::filesystem::path& path) {
  begin_load(image, path);
  if (bytes.size() < HALF_LENGTH || bytes.size() > LONGEST_SAVE_FILE) {
    report_error(image, MESSAGE_UNRECOGNISED);
    image_new_blank(image);
    return;
  }
  image.data = std::move(bytes);
  image.present = true;
  image.size = static_cast<uint32_t>(image.data.size());
  image.is512k = image.size >= IMAGE_LENGTH_512K;
  note_loaded_blocks(image);
  select_blocks(image);
  show_form(image);
}

void image_prepare_write(SaveImage& image) {
  commit_form(image);
  update_checksums(image);
  link_storage_block(image);
}

// The form is shown again after a failed write too, so the window shows what the image now holds
// (committed, clamped, perhaps converted) under the path of the file that still holds the old save.
void image_write(SaveImage& image, const std::filesystem::path& path) {
  if (!image.present) return;
  image_prepare_write(image);
  switch (write_whole_file(path, image.data)) {
    case FileError::none:
      image.path = path;
      break;
    case FileError::open_failed:
      report_error(image, MESSAGE_CANNOT_OPEN);
      return;
    default:
      report_error(image, MESSAGE_CANNOT_WRITE);
      break;
  }
  show_form(image);
}

}  // namespace tanager

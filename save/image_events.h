// How the image reaches the trainer form and the error box: through the hooks the application
// supplied, and not at all when it supplied none.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/gbk.h"
#include "save/save_image.h"

namespace tanager {

inline void reset_form(SaveImage& image) {
  if (image.hooks) image.hooks->reset_main_form(image);
}

inline void show_form(SaveImage& image) {
  if (image.hooks) image.hooks->show_main_form(image);
}

inline void commit_form(SaveImage& image) {
  if (image.hooks) image.hooks->commit_main_form(image);
}

inline void report_error(SaveImage& image, std::string_view utf8_text) {
  if (image.errors) image.errors->show_error(gbk(utf8_text));
}

// A failure about a file, with its name and the system's reason; without a file (a cartridge read) the
// message alone.
inline void report_file_error(SaveImage& image, std::string_view utf8_text, const std::filesystem::path& file,
                              const std::string& reason = {}) {
  if (!image.errors) return;
  if (file.empty()) {
    image.errors->show_error(gbk(utf8_text));
  } else {
    image.errors->show_file_error(gbk(utf8_text), file, reason);
  }
}

}  // namespace tanager

// Where failures go (the error box of the main window); texts in GBK. The core reports through it and
// never decides how a message is shown.
#pragma once

#include <filesystem>
#include <string>

#include "base/gbk.h"

namespace tanager {

class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  virtual void show_error(const std::string& gbk_text) = 0;
  // A failure about one file: the message, then the file's name on a second line and, when the system
  // gave one (UTF-8, as the system words it), its reason on a third.
  virtual void show_file_error(const std::string& gbk_text, const std::filesystem::path& file,
                               const std::string& reason) {
    show_error(gbk_text + "\n" + gbk_display_path(file) + (reason.empty() ? "" : "\n" + utf8_to_gbk(reason)));
  }
};

}  // namespace tanager

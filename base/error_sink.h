// Where failures go (the error box of the main window); texts in GBK. The core reports through it and
// never decides how a message is shown.
#pragma once

#include <string>

namespace tanager {

class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  virtual void show_error(const std::string& gbk_text) = 0;
};

}  // namespace tanager

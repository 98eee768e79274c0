#include "ui/shell.h"

#include "base/gbk.h"

namespace tanager::ui {

// The trail byte of a two-byte GBK character may be '\\', so the path is read character by character.
std::string with_default_extension(const std::string& path, const std::string& extension) {
  if (extension.empty()) return path;
  bool has_extension = false;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const char c = path[i];
    if (gbk_is_lead(static_cast<uint8_t>(c))) {
      ++i;
    } else if (c == '/' || c == '\\') {
      has_extension = false;
    } else if (c == '.') {
      has_extension = true;
    }
  }
  return has_extension ? path : path + "." + extension;
}

}  // namespace tanager::ui

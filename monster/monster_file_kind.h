// A monster file's kind is decided by its name alone: extension "pkm" exactly (lower case, after the
// last '.' of the file name) holds the plain form; any other name holds the stored form.
#pragma once

#include <string_view>

namespace tanager {

inline bool monster_file_is_plain(std::string_view path) {
  const std::size_t name_start = path.find_last_of("/\\");
  const std::string_view name = name_start == std::string_view::npos ? path : path.substr(name_start + 1);
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && name.substr(dot + 1) == "pkm";
}

}  // namespace tanager

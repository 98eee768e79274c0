// A monster file's kind is decided by its name alone: extension "pkm" exactly (lower case, after the
// last '.' of the file name) holds the plain form; any other name holds the stored form.
#pragma once

#include <filesystem>
#include <string>

namespace tanager {

inline bool monster_file_is_plain(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const std::size_t dot = name.rfind('.');
  return dot != std::string::npos && name.compare(dot + 1, std::string::npos, "pkm") == 0;
}

}  // namespace tanager

// A name of the tables as it is shown: without the blanks that pad some names to the width of their
// column. The constant rows hold theirs, worked out when the program is built, so showing one of their
// names measures nothing.
#pragma once

#include <string_view>

namespace tanager {

constexpr std::string_view shown_name(std::string_view padded) {
  const std::size_t end = padded.find_last_not_of(' ');
  return padded.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

}  // namespace tanager

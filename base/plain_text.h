// PlainText: a UTF-8 text of the program's own (a name of its constant tables), made only while the
// program is built. The compiler checks then that the text is whole characters none of which is a
// control (C0, DEL, C1), a quote or a backslash: a text no quoted form (JSON) needs to escape. So a writer
// may copy one as it stands without looking at it, and no text read at run time can pass for one.
#pragma once

#include <string_view>

#include "base/gbk.h"

namespace tanager {

class PlainText {
 public:
  constexpr PlainText() = default;
  consteval explicit PlainText(std::string_view text) : text_(text) {
    for (std::size_t at = 0; at < text.size();) {
      const Utf8Step step = next_utf8(text, at);
      // Not a constant expression, so a text that fails stops the build here.
      if (!step.code_point || !plain_character(*step.code_point)) throw "the text needs an escape";
      at += step.length;
    }
  }

  constexpr std::string_view view() const { return text_; }

 private:
  static constexpr bool plain_character(char32_t point) {
    return !is_control_character(point) && point != '"' && point != '\\';
  }

  std::string_view text_;
};

}  // namespace tanager

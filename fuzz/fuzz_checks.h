// What every fuzz target checks of its results: a failed check aborts, which libFuzzer reports with the
// input that caused it.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/gbk.h"

namespace tanager::fuzz {

// Gives fuzz targets a check that aborts and two validators, for UTF-8 and JSON, that return a
// bool instead. The JSON one is a recursive descent over a single position shared by its private
// methods: each starts reading at at_ and, on success, leaves it just past what it read. After a
// failure the position means nothing, and the false passes straight up to valid().
inline void check(bool condition) {
  if (!condition) std::abort();
}

// Valid UTF-8 throughout.
inline bool valid_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Step step = next_utf8(text, at);
    if (!step.code_point) return false;
    at += step.length;
  }
  return true;
}

// One JSON value with nothing after it: objects, arrays, strings (valid UTF-8, no raw control
// character, only JSON's escapes), numbers, true, false, null.
class JsonChecker {
 public:
  explicit JsonChecker(std::string_view text) : text_(text) {}
  bool valid() {
    // UTF-8 is tested over the whole text first, so string() can go byte by byte and look only at
    // ASCII.
    if (!valid_utf8(text_) || !value()) return false;
    return at_ == text_.size();
  }

 private:
  bool value() {
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{': return container('}', true);
      case '[': return container(']', false);
      case '"': return string();
      case 't': return word("true");
      case 'f': return word("false");
      case 'n': return word("null");
      default: return number();
    }
  }

  bool container(char close, bool keyed) {
    ++at_;
    // The empty container is taken here because the loop accepts a close only after a value: "[]"
    // passes, "[1,]" fails when value() meets the ']'.
    if (at_ < text_.size() && text_[at_] == close) return ++at_, true;
    for (;;) {
      if (keyed && (!string() || at_ >= text_.size() || text_[at_++] != ':')) return false;
      if (!value() || at_ >= text_.size()) return false;
      const char next = text_[at_++];
      if (next == close) return true;
      if (next != ',') return false;
    }
  }

  bool string() {
    if (at_ >= text_.size() || text_[at_] != '"') return false;
    for (++at_; at_ < text_.size(); ++at_) {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') return ++at_, true;
      if (c < 0x20) return false;
      if (c != '\\') continue;
      if (++at_ >= text_.size()) return false;
      const char escape = text_[at_];
      if (escape == 'u') {
        // Leaves at_ on the fourth digit; the outer loop's ++at_ then steps past it.
        for (int i = 0; i < 4; ++i) {
          if (++at_ >= text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[at_]))) return false;
        }
      } else if (std::string_view("\"\\/bfnrt").find(escape) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }

  bool word(std::string_view expected) {
    // Near the end substr gives a shorter piece, so "tr" is unequal to "true" and nothing is read
    // past the text.
    if (text_.substr(at_, expected.size()) != expected) return false;
    at_ += expected.size();
    return true;
  }

  bool number() {
    const std::size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    // The first test keeps at_ - 1 in range; a lone "-" ends on a non-digit and fails.
    return at_ > start && std::isdigit(static_cast<unsigned char>(text_[at_ - 1]));
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

inline bool valid_json(std::string_view text) { return JsonChecker(text).valid(); }

}  // namespace tanager::fuzz

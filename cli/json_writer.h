// A small streaming JSON writer: objects, arrays, keys and scalar values, with the commas and the
// escaping done here so the commands only say what they print.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace tanager::cli {

// The pieces a document is made of are short and many (a box summary is some thirty thousand), so each
// is written in place: one check that the room it needs at most is there, then its bytes, with no call
// into the library. All but strings are written here, where the compiler sees the constant lengths.
class JsonWriter {
 public:
  JsonWriter() = default;
  // The writing position points into the buffer, which a copy would not own.
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }
  // Keys are the commands' own ASCII words, which never need an escape.
  JsonWriter& key(std::string_view name) {
    char* at = room(name.size() + KEY_MARKS);
    *at++ = '"';
    at = copy(at, name);
    *at++ = '"';
    *at++ = ':';
    at_ = at;
    return *this;
  }
  // UTF-8. Quotes, backslashes and the controls (C0, DEL, C1) are escaped, and a byte that is no UTF-8
  // as U+FFFD.
  void value(std::string_view text);
  void value(const char* text) { value(std::string_view(text)); }
  void value(int64_t number) { number_value(number); }
  void value(uint32_t number) { number_value(number); }  // the most printed: 32-bit digits are quicker
  void value(int number) { number_value(number); }
  void value(bool flag) {
    if (flag)
      word_value("true");
    else
      word_value("false");
  }
  void null() { word_value("null"); }

  // The document, without the comma that follows it as it follows every value.
  std::string_view text() const {
    const auto length = static_cast<std::size_t>(at_ - buffer_.data());
    return {buffer_.data(), length > 0 && at_[-1] == ',' ? length - 1 : length};
  }
  void reserve(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - buffer_.data()) < bytes) move_to(bytes);
  }
  // Starts a new document in the memory of the last one.
  void clear() { at_ = buffer_.data(); }

 private:
  static constexpr std::size_t KEY_MARKS = 3;  // two quotes and the colon
  static constexpr std::size_t MOST_DIGITS = std::numeric_limits<int64_t>::digits10 + 2;  // and a minus sign

  // The document is [buffer_.data(), at_); [at_, end_) is room already had.
  char* room(std::size_t most) {
    if (static_cast<std::size_t>(end_ - at_) < most) grow(most);
    return at_;
  }
  void grow(std::size_t most);
  void move_to(std::size_t capacity);
  static char* copy(char* at, std::string_view bytes) {
    std::memcpy(at, bytes.data(), bytes.size());
    return at + bytes.size();
  }
  // Every value and every closed container is followed by a comma, so that nothing needs to know
  // whether another comes after it; a closing bracket takes the place of the comma after its last value.
  void open(char bracket) {
    char* at = room(1);
    *at++ = bracket;
    at_ = at;
  }
  void close(char bracket) {
    char* at = room(2);
    if (at != buffer_.data() && at[-1] == ',') --at;
    *at++ = bracket;
    *at++ = ',';
    at_ = at;
  }
  template <typename Number>
  void number_value(Number number) {
    char* at = room(MOST_DIGITS + 1);
    at = std::to_chars(at, at + MOST_DIGITS, number).ptr;
    *at++ = ',';
    at_ = at;
  }
  void word_value(std::string_view word) {
    char* at = copy(room(word.size() + 1), word);
    *at++ = ',';
    at_ = at;
  }

  std::vector<char> buffer_;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace tanager::cli

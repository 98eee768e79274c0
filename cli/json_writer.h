// A small streaming JSON writer: objects, arrays, keys and scalar values, with the commas and the
// escaping done here so the commands only say what they print.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/plain_text.h"

namespace tanager::cli {

// Every value and every closed container is followed by a comma, so that nothing needs to know whether
// another comes after it; a closing bracket takes the place of the comma after its last value.
inline constexpr std::size_t KEY_MARKS = 3;  // two quotes and the colon
inline constexpr std::size_t QUOTES_AND_COMMA = 3;
// The longest form of one byte of text: \u001f, or \ufffd for a byte that is no UTF-8.
inline constexpr std::size_t MOST_ESCAPED = 6;
inline constexpr std::size_t MOST_DIGITS = std::numeric_limits<int64_t>::digits10 + 2;  // and a minus sign
inline constexpr std::string_view JSON_TRUE = "true", JSON_FALSE = "false", JSON_NULL = "null";

// A number's decimal digits: its length found from its bit width and one comparison, then two digits at a
// time from the end, each pair from a table. Fewer steps than the library's conversion, which finds the
// length by dividing; a summary writes seven numbers per place.
namespace decimal {

inline constexpr std::size_t PAIRS = 100;
inline constexpr std::array<char, 2 * PAIRS> DIGIT_PAIRS = [] {
  std::array<char, 2 * PAIRS> pairs{};
  for (std::size_t pair = 0; pair < PAIRS; ++pair) {
    pairs[2 * pair] = static_cast<char>('0' + pair / 10);
    pairs[2 * pair + 1] = static_cast<char>('0' + pair % 10);
  }
  return pairs;
}();
inline constexpr std::size_t POWERS = std::numeric_limits<uint64_t>::digits10 + 1;  // 10^0 to 10^19
inline constexpr std::array<uint64_t, POWERS> POWERS_OF_TEN = [] {
  std::array<uint64_t, POWERS> powers{};
  uint64_t power = 1;
  for (uint64_t& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();
// 1233 / 4096 is log10(2) from below, close enough that bits * it is the number of digits or one more.
inline constexpr std::size_t LOG10_2_TIMES_4096 = 1233, BY_4096 = 12;

// The number of digits; 0 has one. A power of ten but 1 is even, so the number with its lowest bit set is
// below one exactly when the number is.
template <std::unsigned_integral Unsigned>
constexpr std::size_t length(Unsigned number) {
  const Unsigned odd = number | 1u;
  const std::size_t guess = static_cast<std::size_t>(std::bit_width(odd)) * LOG10_2_TIMES_4096 >> BY_4096;
  return guess + 1 - (odd < POWERS_OF_TEN[guess] ? 1 : 0);
}

// In the number's own width: a division by the hundred is then one multiplication of that width.
template <std::unsigned_integral Unsigned>
char* digits_at(char* at, Unsigned number) {
  constexpr auto pairs = static_cast<Unsigned>(PAIRS), ten = static_cast<Unsigned>(10);
  // Most numbers of a summary are below a hundred: their pair, from its second digit when there is one
  // digit (the byte after it is written over by what follows), needs no length.
  if (number < pairs) {
    const std::size_t one_digit = number < ten ? 1 : 0;
    std::memcpy(at, &DIGIT_PAIRS[static_cast<std::size_t>(number) * 2 + one_digit], 2);
    return at + 2 - one_digit;
  }
  char* const end = at + length(number);
  char* pair = end;
  while (number >= pairs) {
    const Unsigned rest = number / pairs;
    pair -= 2;
    std::memcpy(pair, &DIGIT_PAIRS[static_cast<std::size_t>(number - rest * pairs) * 2], 2);
    number = rest;
  }
  if (number >= ten)
    std::memcpy(pair - 2, &DIGIT_PAIRS[static_cast<std::size_t>(number) * 2], 2);
  else
    pair[-1] = static_cast<char>('0' + number);
  return end;
}

// A minus sign first for a negative number. Worked in 32 bits for every type that fits in them.
template <std::integral Number>
char* number_at(char* at, Number number) {
  using Unsigned = std::conditional_t<sizeof(Number) <= sizeof(uint32_t), uint32_t, uint64_t>;
  auto magnitude = static_cast<Unsigned>(number);
  if constexpr (std::is_signed_v<Number>) {
    if (number < 0) {
      *at++ = '-';
      magnitude = Unsigned{0} - magnitude;
    }
  }
  return digits_at(at, magnitude);
}

}  // namespace decimal

// Bytes copied as they are, in place: eight at a time while eight remain, then the last eight of the
// text, which may overlap bytes already copied; a text shorter than eight as its first and last four the
// same way, and one shorter than four as its first, middle and last byte (some of them the same).
namespace text_copy {

inline constexpr std::size_t WORD = sizeof(uint64_t), HALF_WORD = sizeof(uint32_t);

inline char* copy_few(char* at, std::string_view text) {
  const std::size_t size = text.size();
  if (size == 0) return at;
  at[0] = text[0];
  at[size / 2] = text[size / 2];
  at[size - 1] = text[size - 1];
  return at + size;
}

inline char* copy_plain(char* at, std::string_view text) {
  const std::size_t size = text.size();
  const char* const bytes = text.data();
  if (size < HALF_WORD) return copy_few(at, text);
  if (size < WORD) {
    std::memcpy(at, bytes, HALF_WORD);
    std::memcpy(at + size - HALF_WORD, bytes + size - HALF_WORD, HALF_WORD);
    return at + size;
  }
  for (std::size_t from = 0; size - from > WORD; from += WORD) std::memcpy(at + from, bytes + from, WORD);
  std::memcpy(at + size - WORD, bytes + size - WORD, WORD);
  return at + size;
}

}  // namespace text_copy

// The pieces a document is made of, each written from a position that has room for it; the writer below
// checks the room. Keys are the commands' own ASCII words, which never need an escape; texts are UTF-8,
// with quotes, backslashes and the controls (C0, DEL, C1) escaped, and a byte that is no UTF-8 as U+FFFD.
// A PlainText needs none of that, so it is copied as it stands, unread.
class JsonPieces {
 public:
  explicit JsonPieces(char* at) : at_(at) {}

  JsonPieces& key(std::string_view name) {
    *at_++ = '"';
    at_ = copy(at_, name);
    *at_++ = '"';
    *at_++ = ':';
    return *this;
  }
  void begin_object() { *at_++ = '{'; }
  void begin_array() { *at_++ = '['; }
  void value(std::string_view text) { at_ = text_at(at_, text); }
  void value(const char* text) { value(std::string_view(text)); }  // not taken for a bool
  void value(PlainText text) {
    *at_++ = '"';
    at_ = text_copy::copy_plain(at_, text.view());
    *at_++ = '"';
    *at_++ = ',';
  }
  template <std::integral Number>
  void value(Number number) {
    at_ = decimal::number_at(at_, number);
    *at_++ = ',';
  }
  // Each word at its own length, known to the compiler: a store or two, where a length chosen at run time
  // would be a copy.
  void value(bool flag) {
    if (flag)
      word(JSON_TRUE);
    else
      word(JSON_FALSE);
  }
  void null() { word(JSON_NULL); }

  char* at() const { return at_; }

 private:
  static char* copy(char* at, std::string_view bytes) {
    std::memcpy(at, bytes.data(), bytes.size());
    return at + bytes.size();
  }
  void word(std::string_view word) {
    at_ = copy(at_, word);
    *at_++ = ',';
  }
  // The text in quotes and its comma; the one piece not written here, where every call would copy it.
  static char* text_at(char* at, std::string_view text);

  char* at_;
};

// The most bytes the same pieces take.
class JsonRoom {
 public:
  JsonRoom& key(std::string_view name) {
    most_ += name.size() + KEY_MARKS;
    return *this;
  }
  void begin_object() { ++most_; }
  void begin_array() { ++most_; }
  void value(std::string_view text) { most_ += text.size() * MOST_ESCAPED + QUOTES_AND_COMMA; }
  void value(const char* text) { value(std::string_view(text)); }
  void value(PlainText text) { most_ += text.view().size() + QUOTES_AND_COMMA; }
  template <std::integral Number>
  void value(Number) {
    most_ += MOST_DIGITS + 1;
  }
  void value(bool) { most_ += JSON_FALSE.size() + 1; }
  void null() { most_ += JSON_NULL.size() + 1; }

  std::size_t most() const { return most_; }

 private:
  std::size_t most_ = 0;
};

// A document is some thousands of small pieces (a box summary some thirty thousand), so each is written
// in place: one check that the room it needs at most is there, then its bytes, with no call into the
// library.
class JsonWriter {
 public:
  JsonWriter() = default;
  // The writing position points into the buffer, which a copy would not own.
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  // Writes the pieces `pieces(out)` gives `out`, a JsonPieces, with one check of the room for them all.
  // `pieces` is called twice, first with a JsonRoom to add up that room, so it must give the same pieces
  // both times. A piece written through the writer's position would make the compiler store and reload
  // the position after every byte (a char may be any object); the pieces' own stays in a register, as
  // long as `pieces` is compiled into this function (flatten), not called with the pieces in memory.
  template <typename Pieces>
  [[gnu::flatten]] void write(Pieces pieces) {
    JsonRoom needed;
    pieces(needed);
    JsonPieces out(room(needed.most()));
    pieces(out);
    at_ = out.at();
  }

  void begin_object() {
    write([](auto& out) { out.begin_object(); });
  }
  void end_object() { close('}'); }
  void begin_array() {
    write([](auto& out) { out.begin_array(); });
  }
  void end_array() { close(']'); }
  JsonWriter& key(std::string_view name) {
    write([name](auto& out) { out.key(name); });
    return *this;
  }
  template <typename Value>
  void value(const Value& value) {
    write([&value](auto& out) { out.value(value); });
  }
  void null() {
    write([](auto& out) { out.null(); });
  }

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
  // The document is [buffer_.data(), at_); [at_, end_) is room already had.
  char* room(std::size_t most) {
    if (static_cast<std::size_t>(end_ - at_) < most) grow(most);
    return at_;
  }
  void grow(std::size_t most);
  void move_to(std::size_t capacity);
  void close(char bracket) {
    char* at = room(2);
    if (at != buffer_.data() && at[-1] == ',') --at;
    *at++ = bracket;
    *at++ = ',';
    at_ = at;
  }

  std::vector<char> buffer_;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace tanager::cli

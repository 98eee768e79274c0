#include "cli/json_writer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/gbk.h"

namespace tanager::cli {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char HEX_DIGITS[] = "0123456789abcdef";

// Writes the escape of a character that may not stand as it is.
char* escape(char* at, char32_t point) {
  *at++ = '\\';
  switch (point) {
    case '"': *at++ = '"'; break;
    case '\\': *at++ = '\\'; break;
    case '\n': *at++ = 'n'; break;
    case '\r': *at++ = 'r'; break;
    case '\t': *at++ = 't'; break;
    default:  // \uXXXX
      *at++ = 'u';
      for (int shift = 12; shift >= 0; shift -= 4) *at++ = HEX_DIGITS[(point >> shift) & 0xF];
  }
  return at;
}

// Eight bytes are looked at together while eight remain: each test below sets the top bit of the bytes
// it matches (and of none when none does), so any set bit says the word needs a closer look. Only plain
// ASCII passes whole; a byte from 0x80 up starts or continues a sequence to be checked.
constexpr std::size_t WORD = sizeof(uint64_t);
constexpr uint64_t EACH_BYTE = 0x0101010101010101;
constexpr uint64_t TOP_BITS = 0x8080808080808080;

constexpr uint64_t bytes_below(uint64_t word, uint8_t limit) { return (word - EACH_BYTE * limit) & ~word & TOP_BITS; }
constexpr uint64_t bytes_equal(uint64_t word, uint8_t byte) { return bytes_below(word ^ (EACH_BYTE * byte), 1); }
constexpr bool needs_a_look(uint64_t word) {
  return ((word & TOP_BITS) | bytes_below(word, 0x20) | bytes_equal(word, 0x7F) | bytes_equal(word, '"') |
          bytes_equal(word, '\\')) != 0;
}
// An ASCII byte that is escaped: a C0 control or DEL, which would steer a terminal showing the text, a quote
// or a backslash. One look-up in place of four comparisons.
constexpr std::array<bool, 0x80> NEEDS_ESCAPE = [] {
  std::array<bool, 0x80> needs{};
  for (std::size_t c = 0; c < needs.size(); ++c) needs[c] = c < 0x20 || c == 0x7F || c == '"' || c == '\\';
  return needs;
}();

static_assert(!needs_a_look(0x7E5D5B2321205A41) && needs_a_look(0x4141414141414122) &&
              needs_a_look(0x5C41414141414141) && needs_a_look(0x41414141411F4141) &&
              needs_a_look(0x414141417F414141) && needs_a_look(0x4141414141804141));

bool continues(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// The three bytes of a character from U+1000 to U+CFFF or from U+E000 (the names' Chinese characters and
// full-width forms among them), which are never overlong, a surrogate or a control: told at a glance, so
// that only other sequences need the full decoding.
bool plain_three_bytes(std::string_view text, std::size_t at) {
  if (text.size() - at < 3) return false;
  const auto lead = static_cast<unsigned char>(text[at]);
  return ((lead >= 0xE1 && lead <= 0xEC) || lead >= 0xEE) && lead <= 0xEF &&
         continues(static_cast<unsigned char>(text[at + 1])) && continues(static_cast<unsigned char>(text[at + 2]));
}

// The bytes from `from` on, each as it is or escaped; `at` has room for every one of them escaped. A
// character from U+0080 up stands as it is unless it is a C1 control (escaped by its code point); a byte
// that is no UTF-8 gives U+FFFD for the longest beginning of a sequence it makes.
char* copy_escaped(char* at, std::string_view text, std::size_t from) {
  while (from < text.size()) {
    const auto c = static_cast<unsigned char>(text[from]);
    if (c < 0x80) {
      if (NEEDS_ESCAPE[c])
        at = escape(at, c);
      else
        *at++ = static_cast<char>(c);
      ++from;
      continue;
    }
    if (plain_three_bytes(text, from)) {
      std::memcpy(at, text.data() + from, 3);
      at += 3;
      from += 3;
      continue;
    }
    const Utf8Step step = next_utf8(text, from);
    if (step.code_point && !is_control_character(*step.code_point)) {
      at = std::copy_n(text.data() + from, step.length, at);
    } else {
      at = escape(at, step.code_point.value_or(REPLACEMENT));
    }
    from += step.length;
  }
  return at;
}

// Eight bytes at once while eight remain and all are plain ASCII; from the first word that is not, the
// rest character by character.
char* copy_text(char* at, std::string_view text) {
  std::size_t from = 0;
  for (; text.size() - from >= WORD; from += WORD, at += WORD) {
    uint64_t word;
    std::memcpy(&word, text.data() + from, WORD);
    if (needs_a_look(word)) break;
    std::memcpy(at, &word, WORD);
  }
  return copy_escaped(at, text, from);
}

}  // namespace

void JsonWriter::grow(std::size_t most) {
  const auto capacity = static_cast<std::size_t>(end_ - buffer_.data());
  const auto used = static_cast<std::size_t>(at_ - buffer_.data());
  move_to(std::max(2 * capacity, used + most));
}

void JsonWriter::move_to(std::size_t capacity) {
  const auto used = static_cast<std::size_t>(at_ - buffer_.data());
  buffer_.resize(capacity);
  at_ = buffer_.data() + used;
  end_ = buffer_.data() + buffer_.size();
}

char* JsonPieces::text_at(char* at, std::string_view text) {
  *at++ = '"';
  at = copy_text(at, text);
  *at++ = '"';
  *at++ = ',';
  return at;
}

}  // namespace tanager::cli

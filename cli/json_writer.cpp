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

using text_copy::copy_few;
using text_copy::copy_plain;
using text_copy::HALF_WORD;
using text_copy::WORD;

// Eight bytes are looked at together while eight remain. Each term below sets the top bit of the bytes it
// matches: a byte from 0x80 up itself, DEL plus one, a C0 control less 0x20, a quote or a backslash less
// one once an exclusive or has made it 0. A term sets the top bit of no other byte except one from 0x80 up
// or one a carry or a borrow reaches, which only a matching byte below starts; so some top bit is set
// exactly when some byte needs a closer look. Only plain ASCII passes whole; a byte from 0x80 up starts or
// continues a sequence to be checked.
constexpr uint64_t EACH_BYTE = 0x0101010101010101;
constexpr uint64_t TOP_BITS = 0x8080808080808080;
constexpr uint8_t FIRST_PRINTABLE = 0x20;

constexpr bool needs_a_look(uint64_t word) {
  const uint64_t quotes_zero = word ^ (EACH_BYTE * '"'), backslashes_zero = word ^ (EACH_BYTE * '\\');
  const uint64_t marks = word | (word + EACH_BYTE) | (word - EACH_BYTE * FIRST_PRINTABLE) |
                         (quotes_zero - EACH_BYTE) | (backslashes_zero - EACH_BYTE);
  return (marks & TOP_BITS) != 0;
}
// An ASCII byte that is escaped: a C0 control or DEL, which would steer a terminal showing the text, a quote
// or a backslash. One look-up in place of four comparisons.
constexpr std::array<bool, 0x80> NEEDS_ESCAPE = [] {
  std::array<bool, 0x80> needs{};
  for (std::size_t c = 0; c < needs.size(); ++c) needs[c] = c < 0x20 || c == 0x7F || c == '"' || c == '\\';
  return needs;
}();

// The marks agree with the bytes where a carry or a borrow could reach from one byte to its neighbour:
// every byte beside each byte at a bound of a term, below and above it, at the bottom and at the top of a
// word of plain letters.
constexpr bool byte_needs_a_look(uint64_t byte) {
  return byte >= 0x80 || byte < FIRST_PRINTABLE || byte == 0x7F || byte == '"' || byte == '\\';
}
constexpr bool marks_agree_beside_every_bound() {
  constexpr uint64_t LETTERS = EACH_BYTE * 'x';
  constexpr uint8_t BOUNDS[] = {0x00, 0x01, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x5B, 0x5C, 0x5D, 0x7E,
                                0x7F, 0x80, 0x81, 0xA0, 0xA1, 0xA2, 0xDC, 0xDD, 0xFE, 0xFF};
  for (uint64_t any = 0; any < 0x100; ++any) {
    for (const uint64_t bound : BOUNDS) {
      const bool expected = byte_needs_a_look(any) || byte_needs_a_look(bound);
      for (const int shift : {0, 48}) {
        for (const uint64_t pair : {any | bound << 8, bound | any << 8}) {
          const uint64_t word = (LETTERS & ~(uint64_t{0xFFFF} << shift)) | pair << shift;
          if (needs_a_look(word) != expected) return false;
        }
      }
    }
  }
  return true;
}
static_assert(marks_agree_beside_every_bound());

static_assert(!needs_a_look(0x7E5D5B2321205A41) && needs_a_look(0x4141414141414122) &&
              needs_a_look(0x5C41414141414141) && needs_a_look(0x41414141411F4141) &&
              needs_a_look(0x414141417F414141) && needs_a_look(0x4141414141804141));

// The lead bytes of the characters below, in two ranges, and the top bits (10) of both continuation bytes
// of three bytes read as one little-endian number.
constexpr uint32_t PLAIN_LEAD_FIRST = 0xE1, PLAIN_LEADS = 0xEC - 0xE1 + 1;
constexpr uint32_t LATE_LEAD_FIRST = 0xEE, LATE_LEADS = 0xEF - 0xEE + 1;
constexpr uint32_t CONTINUATION_BITS = 0xC0C000, CONTINUATIONS = 0x808000;

// The three bytes of a character from U+1000 to U+CFFF or from U+E000 (the names' Chinese characters and
// full-width forms among them), which are never overlong, a surrogate or a control: told at a glance (the
// continuation bits at once, each lead range by one comparison), so that only other sequences need the
// full decoding.
bool plain_three_bytes(std::string_view text, std::size_t at) {
  if (text.size() - at < 3) return false;
  const auto byte = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(text[at + i])); };
  const uint32_t bytes = byte(0) | byte(1) << 8 | byte(2) << 16;
  const uint32_t lead = byte(0);
  return (bytes & CONTINUATION_BITS) == CONTINUATIONS &&
         (lead - PLAIN_LEAD_FIRST < PLAIN_LEADS || lead - LATE_LEAD_FIRST < LATE_LEADS);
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

// Read in the same pieces as the copy reads them.
uint64_t word_at(const char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, WORD);
  return word;
}

uint64_t half_words_at(const char* first, const char* second) {
  uint32_t low, high;
  std::memcpy(&low, first, HALF_WORD);
  std::memcpy(&high, second, HALF_WORD);
  return low | static_cast<uint64_t>(high) << 32;
}

// A text shorter than four bytes is read into one word after blanks, which need no look.
constexpr uint64_t BLANKS_ABOVE_THREE_BYTES = 0x2020202020000000;

uint64_t few_bytes_word(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<uint64_t>(static_cast<unsigned char>(text[at])); };
  const std::size_t size = text.size();
  return BLANKS_ABOVE_THREE_BYTES | byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
}

// Copied in the pieces of a plain text's copy while they are plain ASCII; from the first that is not, the
// rest character by character.
char* copy_text(char* at, std::string_view text) {
  const std::size_t size = text.size();
  const char* const bytes = text.data();
  if (size < HALF_WORD)
    return size == 0 || !needs_a_look(few_bytes_word(text)) ? copy_few(at, text) : copy_escaped(at, text, 0);
  if (size < WORD)
    return needs_a_look(half_words_at(bytes, bytes + size - HALF_WORD)) ? copy_escaped(at, text, 0)
                                                                         : copy_plain(at, text);
  std::size_t from = 0;
  for (; size - from >= WORD; from += WORD) {
    const uint64_t word = word_at(bytes + from);
    if (needs_a_look(word)) return copy_escaped(at + from, text, from);
    std::memcpy(at + from, &word, WORD);
  }
  if (from < size) {
    const uint64_t last = word_at(bytes + size - WORD);
    if (needs_a_look(last)) return copy_escaped(at + from, text, from);
    std::memcpy(at + size - WORD, &last, WORD);
  }
  return at + size;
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

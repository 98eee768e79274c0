// GameText: a fixed-size field of little-endian 16-bit game character codes, ended by the first 0xFFFF
// or by the end of the field. Names and texts inside the save are kept this way; the front end shows
// and edits them as GBK through the two conversions here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tanager {

// Field sizes in bytes; a field of n bytes holds at most n/2 - 1 characters and the terminator.
inline constexpr std::size_t NICKNAME_SIZE = 22;
inline constexpr std::size_t OT_NAME_SIZE = 16;
inline constexpr std::size_t TRAINER_NAME_SIZE = 16;
inline constexpr std::size_t RIVAL_NAME_SIZE = 16;
inline constexpr std::size_t BOX_NAME_SIZE = 18;
inline constexpr std::size_t GIFT_TITLE_SIZE = 72;
inline constexpr std::size_t GIFT_DESCRIPTION_SIZE = 500;

// What a field holds after its terminator.
inline constexpr uint8_t NAME_FILL = 0x00;
inline constexpr uint8_t GIFT_TEXT_FILL = 0xFF;

inline constexpr uint16_t GAME_TEXT_END = 0xFFFF;
// The game's ？, stored for every GBK character the character table lacks.
inline constexpr uint16_t GAME_CODE_UNKNOWN = 0x00E2;
// ？ (A3 BF), shown for every game code the character table lacks.
inline constexpr uint32_t GBK_UNKNOWN = 0xBFA3;

// The output size callers give game_text_to_gbk.
inline constexpr std::size_t GAME_TEXT_GBK_BUFFER_SIZE = 2048;

// Characters a field of this many bytes holds before its terminator.
constexpr std::size_t game_text_capacity(std::size_t field_size) { return field_size < 2 ? 0 : field_size / 2 - 1; }

// Number of character codes before the terminator (all whole words when there is none).
std::size_t game_text_length(std::span<const uint8_t> field);

// The first character table row with this game code or GBK value (first byte in the low 8 bits).
std::optional<uint32_t> gbk_of_game_code(uint16_t code);
std::optional<uint16_t> game_code_of_gbk(uint32_t gbk);

// Whether gbk_to_game_text stores this one GBK character (one byte, a double-byte character, or CR LF)
// as a code of the character table, rather than as the game's ？ that every other character becomes.
bool game_text_can_store(std::string_view gbk_character);

// Fills the field with the fill byte, then writes the NUL-terminated GBK text as game codes and a
// terminator; a text that does not fit is cut. A field smaller than 2 bytes is left as it is.
// Returns 0.
int gbk_to_game_text(std::span<uint8_t> field, const char* text, uint8_t fill);
int gbk_to_game_text(std::span<uint8_t> field, const std::string& text, uint8_t fill);

// Writes the field's text into output as NUL-terminated GBK, cut to whole characters that leave room
// for the NUL. Nothing is written when output_size is 0 or the field is smaller than 2 bytes. Returns 0.
int game_text_to_gbk(char* output, std::span<const uint8_t> field, std::size_t output_size);
// The same with an output of GAME_TEXT_GBK_BUFFER_SIZE bytes; the result without the NUL.
std::string game_text_to_gbk(std::span<const uint8_t> field);

// The text of the field in UTF-8, straight from the game codes: gbk_to_utf8(game_text_to_gbk(field)),
// without the GBK step or an allocation. Writes whole characters while they fit in output and returns
// their length (the bytes of output after them may have been written over); an output of
// game_text_utf8_capacity(field size) bytes always suffices, and is converted fastest.
std::size_t game_text_to_utf8(std::span<const uint8_t> field, std::span<char> output);
// A character's UTF-8 takes six bytes at most (two characters, for a pair that is no GBK character) and is
// copied as a word of eight, so the room for a field's every character ends with the rest of that word.
inline constexpr std::size_t GAME_CHAR_UTF8_MOST = 6, GAME_CHAR_UTF8_WORD = 8;
constexpr std::size_t game_text_utf8_capacity(std::size_t field_size) {
  return field_size / 2 * GAME_CHAR_UTF8_MOST + (GAME_CHAR_UTF8_WORD - GAME_CHAR_UTF8_MOST);
}

}  // namespace tanager

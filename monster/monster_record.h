// The game's monster record: an 8-byte header (PID, an uninterpreted word, the checksum), four 32-byte
// data blocks and, in the party form, a 100-byte tail. In the stored form, as the game keeps it, the
// blocks are permuted by the PID and the block bytes and the tail are XOR-ed with key streams; every
// editor works on the plain form. The length alone tells the two record forms apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/error_sink.h"

namespace tanager {

inline constexpr std::size_t MONSTER_STORED_SIZE = 136;  // box form
inline constexpr std::size_t MONSTER_PARTY_SIZE = 236;   // party form

inline constexpr int MONSTER_ENCODE = 0;  // plain form in, stored form out
inline constexpr int MONSTER_DECODE = 1;  // stored form in, plain form out

inline constexpr std::size_t MONSTER_HEADER_PID = 0;
inline constexpr std::size_t MONSTER_HEADER_CHECKSUM = 6;
inline constexpr std::size_t MONSTER_HEADER_SIZE = 8;
inline constexpr std::size_t MONSTER_BLOCK_SIZE = 32;
inline constexpr std::size_t MONSTER_BLOCK_COUNT = 4;
inline constexpr std::size_t MONSTER_DATA_SIZE = MONSTER_BLOCK_SIZE * MONSTER_BLOCK_COUNT;  // 128
inline constexpr std::size_t MONSTER_TAIL = MONSTER_STORED_SIZE;                            // 136
inline constexpr std::size_t MONSTER_TAIL_SIZE = MONSTER_PARTY_SIZE - MONSTER_STORED_SIZE;  // 100

// True for the two record lengths, 136 and 236.
bool monster_length_valid(std::size_t length);

// Which of the 24 block orders a PID selects: its bits 13..17, with 24..31 wrapping to 0..7.
int monster_shuffle_index(uint32_t pid);

// Turns a record between its stored and plain forms into `destination`, which must be exactly as long
// as `source` (136 or 236 bytes). The source is read completely before the destination is written, so
// both may be the same buffer. Returns 0, or -1 (destination untouched) for a bad length, a
// destination of another length or an unknown direction.
int monster_crypt(std::span<uint8_t> destination, std::span<const uint8_t> source, int direction);

// The same into a new buffer handed to the caller; nothing for a bad length or direction, or when the
// buffer cannot be had.
std::optional<std::vector<uint8_t>> monster_crypt(std::span<const uint8_t> source, int direction);

// Recomputes the checksum of a plain record of 136 or 236 bytes; any other length is left alone. The
// encoder seeds its key stream with this checksum, so it is called after the last change.
void monster_update_checksum(std::span<uint8_t> record);
// The checksum the data of a plain record of 136 or 236 bytes gives (0 for any other length).
uint16_t monster_checksum(std::span<const uint8_t> record);

// The blank record in plain form (what an empty place is edited as): PID 1, all else zero, and in a
// buffer of party length or more level 1 with 1 of 1 HP. Its checksum, 0, is already right.
void monster_make_blank(std::span<uint8_t> record);

// A new blank record of the given length; nothing after "没有分配内存                  ." when the
// buffer cannot be had.
std::optional<std::vector<uint8_t>> monster_new_blank(std::size_t length, ErrorSink& errors);

// Overwrites a place of 136 or 236 bytes with the stored form of the blank record (clearing a box
// place). Returns 0, or -1 with the place untouched for any other length.
int monster_store_blank(std::span<uint8_t> place);

}  // namespace tanager

#include "monster/monster_record.h"

#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>

#include "base/gbk.h"
#include "base/le.h"
#include "monster/monster_fields.h"
#include "monster/monster_messages.h"

namespace tanager {

namespace {

// The game's key stream generator: each step advances the state, then yields its upper half as a
// little-endian word.
constexpr uint32_t KEY_MULTIPLIER = 0x41C64E6D;
constexpr uint32_t KEY_INCREMENT = 0x6073;

constexpr int SHUFFLE_BITS_SHIFT = 13;
constexpr uint32_t SHUFFLE_BITS_MASK = 0x1F;
constexpr int SHUFFLE_ORDERS = 24;

enum Block : uint8_t { A = 0, B = 1, C = 2, D = 3 };

// Row s: for each stored position, the plain block kept there; the 24 orders in lexicographic order.
constexpr std::array<std::array<uint8_t, MONSTER_BLOCK_COUNT>, SHUFFLE_ORDERS> BLOCK_ORDER = {{
    {A, B, C, D}, {A, B, D, C}, {A, C, B, D}, {A, C, D, B}, {A, D, B, C}, {A, D, C, B},
    {B, A, C, D}, {B, A, D, C}, {B, C, A, D}, {B, C, D, A}, {B, D, A, C}, {B, D, C, A},
    {C, A, B, D}, {C, A, D, B}, {C, B, A, D}, {C, B, D, A}, {C, D, A, B}, {C, D, B, A},
    {D, A, B, C}, {D, A, C, B}, {D, B, A, C}, {D, B, C, A}, {D, C, A, B}, {D, C, B, A},
}};

// The longest run one key stream covers: the data blocks (the party tail is shorter).
constexpr std::size_t KEY_WORDS = MONSTER_DATA_SIZE / 2;
static_assert(MONSTER_TAIL_SIZE <= MONSTER_DATA_SIZE);

// n steps of the generator from any seed come to seed * multiplier[n] + increment[n]. With the pairs
// worked out once, each word of the stream follows from the seed alone instead of waiting for the word
// before it, so the steps of a record run side by side.
struct KeySteps {
  std::array<uint32_t, KEY_WORDS> multiplier;
  std::array<uint32_t, KEY_WORDS> increment;
};

constexpr KeySteps KEY_STEPS = [] {
  KeySteps steps{};
  uint32_t multiplier = 1, increment = 0;
  for (std::size_t word = 0; word < KEY_WORDS; ++word) {
    multiplier *= KEY_MULTIPLIER;
    increment = increment * KEY_MULTIPLIER + KEY_INCREMENT;
    steps.multiplier[word] = multiplier;
    steps.increment[word] = increment;
  }
  return steps;
}();

// The words are computed side by side, four to a vector with the baseline x86-64 instructions, which
// have no 32-bit multiply of their own; where the compiler can, it also builds the function for AVX2
// (eight words to a multiply) and the loader picks the copy that the CPU runs.
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#define KEY_STREAM_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KEY_STREAM_CLONES
#endif

// `in` XOR-ed with the key stream of `seed` into `out`, which is as long (at most KEY_WORDS words) and
// may be `in` itself.
KEY_STREAM_CLONES void apply_key_stream(std::span<uint8_t> out, std::span<const uint8_t> in, uint32_t seed) {
  for (std::size_t word = 0; word < in.size() / 2; ++word) {
    const uint32_t state = seed * KEY_STEPS.multiplier[word] + KEY_STEPS.increment[word];
    write_u16(out, 2 * word, static_cast<uint16_t>(read_u16(in, 2 * word) ^ (state >> 16)));
  }
}

// A zeroed buffer, or nothing when the memory cannot be had.
std::optional<std::vector<uint8_t>> try_allocate(std::size_t length) {
  try {
    return std::vector<uint8_t>(length);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
}

bool direction_valid(int direction) { return direction == MONSTER_DECODE || direction == MONSTER_ENCODE; }

// Lengths and direction are checked by the caller; `destination` may be the source's own buffer.
void crypt_record(std::span<uint8_t> destination, std::span<const uint8_t> source, int direction) {
  const uint32_t pid = read_u32(source, MONSTER_HEADER_PID);
  const uint16_t checksum = read_u16(source, MONSTER_HEADER_CHECKSUM);
  const auto& order = BLOCK_ORDER[monster_shuffle_index(pid)];

  // The blocks pass through a copy of their own, in stored order, so that they are all read before a
  // destination that is the source's buffer is written. The decoder fills it as it takes the key stream
  // off the source, rather than copying the source first and reading the copy back.
  std::array<uint8_t, MONSTER_DATA_SIZE> blocks;
  const auto source_blocks = source.subspan(MONSTER_HEADER_SIZE, MONSTER_DATA_SIZE);
  const auto destination_blocks = destination.subspan(MONSTER_HEADER_SIZE, MONSTER_DATA_SIZE);
  if (direction == MONSTER_DECODE) {
    apply_key_stream(blocks, source_blocks, checksum);
    for (std::size_t stored = 0; stored < MONSTER_BLOCK_COUNT; ++stored)
      std::copy_n(blocks.begin() + MONSTER_BLOCK_SIZE * stored, MONSTER_BLOCK_SIZE,
                  destination_blocks.begin() + MONSTER_BLOCK_SIZE * order[stored]);
  } else {
    for (std::size_t stored = 0; stored < MONSTER_BLOCK_COUNT; ++stored)
      std::copy_n(source_blocks.begin() + MONSTER_BLOCK_SIZE * order[stored], MONSTER_BLOCK_SIZE,
                  blocks.begin() + MONSTER_BLOCK_SIZE * stored);
    apply_key_stream(destination_blocks, blocks, checksum);
  }

  // The header and the tail keep their places, so they are read and written byte for byte in step.
  std::copy_n(source.begin(), MONSTER_HEADER_SIZE, destination.begin());
  if (source.size() == MONSTER_PARTY_SIZE) {
    apply_key_stream(destination.subspan(MONSTER_TAIL, MONSTER_TAIL_SIZE),
                     source.subspan(MONSTER_TAIL, MONSTER_TAIL_SIZE), pid);
  }
}

}  // namespace

bool monster_length_valid(std::size_t length) {
  return length == MONSTER_STORED_SIZE || length == MONSTER_PARTY_SIZE;
}

int monster_shuffle_index(uint32_t pid) {
  return static_cast<int>(((pid >> SHUFFLE_BITS_SHIFT) & SHUFFLE_BITS_MASK) % SHUFFLE_ORDERS);
}

int monster_crypt(std::span<uint8_t> destination, std::span<const uint8_t> source, int direction) {
  if (!monster_length_valid(source.size()) || destination.size() != source.size() || !direction_valid(direction))
    return -1;
  crypt_record(destination, source, direction);
  return 0;
}

std::optional<std::vector<uint8_t>> monster_crypt(std::span<const uint8_t> source, int direction) {
  if (!monster_length_valid(source.size()) || !direction_valid(direction)) return std::nullopt;
  auto destination = try_allocate(source.size());
  if (destination) crypt_record(*destination, source, direction);
  return destination;
}

uint16_t monster_checksum(std::span<const uint8_t> record) {
  if (!monster_length_valid(record.size())) return 0;
  uint16_t sum = 0;
  for (std::size_t offset = MONSTER_HEADER_SIZE; offset < MONSTER_TAIL; offset += 2)
    sum = static_cast<uint16_t>(sum + read_u16(record, offset));
  return sum;
}

void monster_update_checksum(std::span<uint8_t> record) {
  if (!monster_length_valid(record.size())) return;
  write_u16(record, MONSTER_HEADER_CHECKSUM, monster_checksum(record));
}

void monster_make_blank(std::span<uint8_t> record) {
  std::fill(record.begin(), record.end(), uint8_t{0});
  // A buffer too short for the PID stays all zero rather than being written past its end.
  if (record.size() >= sizeof(uint32_t)) write_u32(record, FIELD_PID, 1);
  if (record.size() >= MONSTER_PARTY_SIZE) {
    write_u8(record, FIELD_LEVEL, 1);
    write_u16(record, FIELD_CURRENT_HP, 1);
    write_u16(record, FIELD_STATS + 2 * STAT_HP, 1);
  }
}

std::optional<std::vector<uint8_t>> monster_new_blank(std::size_t length, ErrorSink& errors) {
  auto record = try_allocate(length);
  if (record)
    monster_make_blank(*record);
  else
    errors.show_error(gbk(MONSTER_NO_MEMORY_TEXT));
  return record;
}

int monster_store_blank(std::span<uint8_t> place) {
  if (!monster_length_valid(place.size())) return -1;
  std::array<uint8_t, MONSTER_PARTY_SIZE> blank{};
  const std::span<uint8_t> record(blank.data(), place.size());
  monster_make_blank(record);
  return monster_crypt(place, record, MONSTER_ENCODE);
}

}  // namespace tanager

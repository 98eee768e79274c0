// The CRC-16 by folding: a 128-bit piece of the message, read as a polynomial with its first bit as the
// highest term, is moved D bits further along by multiplying its two 64-bit halves with x^(D+64) mod P
// and x^D mod P, which keeps the remainder by P and leaves at most 79 bits. Eight pieces 128 bytes apart
// are folded side by side, then into one another, and the remainder of the last piece is taken by the
// table: its sixteen bytes, summed from a zero register, give the register of everything folded so far.
#include "save/crc16_paths.h"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#include <sys/auxv.h>
#endif

namespace tanager {

namespace {

constexpr std::size_t PIECE = 16;
constexpr std::size_t LANES = 8;
constexpr std::size_t STEP = PIECE * LANES;
// Below this the sliced path is as fast: the folds need a full step and their set-up.
constexpr std::size_t SHORTEST_FOLDED = 2 * STEP;

// x^n mod P, the polynomial with the 17th bit set.
constexpr uint64_t x_power_mod(unsigned n) {
  uint32_t remainder = 1;
  for (unsigned i = 0; i < n; ++i) {
    remainder <<= 1;
    if (remainder & 0x10000) remainder ^= 0x10000 | CRC16_POLYNOMIAL;
  }
  return remainder;
}

// The multipliers of the high and the low half for a move of `bits` bits.
struct FoldKeys {
  uint64_t high, low;
};
constexpr FoldKeys fold_keys(unsigned bits) { return {x_power_mod(bits + 64), x_power_mod(bits)}; }

constexpr FoldKeys ACROSS_STEP = fold_keys(8 * STEP);
constexpr FoldKeys ACROSS_PIECE = fold_keys(8 * PIECE);

// The register for the folded remainder: its bytes, highest term first, summed from zero.
uint16_t register_of(const uint8_t (&remainder)[PIECE]) { return crc16_sliced(0, remainder); }

}  // namespace

#if defined(__x86_64__)

namespace {

#define TANAGER_FOLD_TARGET __attribute__((target("pclmul,ssse3")))

// A piece in memory order to a register whose bit 127 is the piece's first bit.
TANAGER_FOLD_TARGET inline __m128i load_piece(const uint8_t* at) {
  const __m128i reverse = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), reverse);
}

TANAGER_FOLD_TARGET uint16_t register_of(__m128i folded) {
  const __m128i reverse = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  uint8_t remainder[PIECE];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(remainder), _mm_shuffle_epi8(folded, reverse));
  return register_of(remainder);
}

TANAGER_FOLD_TARGET inline __m128i fold(__m128i piece, __m128i keys) {
  return _mm_xor_si128(_mm_clmulepi64_si128(piece, keys, 0x11), _mm_clmulepi64_si128(piece, keys, 0x00));
}

TANAGER_FOLD_TARGET uint16_t fold_range(uint16_t crc, const uint8_t* next, std::size_t length) {
  const __m128i step_keys = _mm_set_epi64x(ACROSS_STEP.high, ACROSS_STEP.low);
  const __m128i piece_keys = _mm_set_epi64x(ACROSS_PIECE.high, ACROSS_PIECE.low);
  __m128i lanes[LANES];
  for (std::size_t lane = 0; lane < LANES; ++lane) lanes[lane] = load_piece(next + lane * PIECE);
  // The register so far falls on the first sixteen bits of the message still to come.
  lanes[0] = _mm_xor_si128(lanes[0], _mm_set_epi64x(static_cast<int64_t>(uint64_t{crc} << 48), 0));
  next += STEP;
  length -= STEP;
  for (; length >= STEP; length -= STEP, next += STEP) {
    for (std::size_t lane = 0; lane < LANES; ++lane)
      lanes[lane] = _mm_xor_si128(fold(lanes[lane], step_keys), load_piece(next + lane * PIECE));
  }
  __m128i folded = lanes[0];
  for (std::size_t lane = 1; lane < LANES; ++lane) folded = _mm_xor_si128(fold(folded, piece_keys), lanes[lane]);
  for (; length >= PIECE; length -= PIECE, next += PIECE)
    folded = _mm_xor_si128(fold(folded, piece_keys), load_piece(next));

  return crc16_sliced(register_of(folded), {next, length});
}

// With 512-bit carry-less multiplies four pieces fold in one instruction: eight registers of four pieces
// fold 512 bytes per step, are folded into one piece, and what is left goes the 128-bit way.
#define TANAGER_WIDE_FOLD_TARGET __attribute__((target("pclmul,ssse3,avx512f,avx512bw,vpclmulqdq")))

constexpr std::size_t WIDE_PIECES = 4;  // in one 512-bit register
constexpr std::size_t WIDE_STEP = STEP * WIDE_PIECES;
constexpr std::size_t SHORTEST_WIDE = 2 * WIDE_STEP;
constexpr FoldKeys ACROSS_WIDE_STEP = fold_keys(8 * WIDE_STEP);

// The same two words in each 128-bit part of a register.
TANAGER_WIDE_FOLD_TARGET inline __m512i repeat_wide(uint64_t high, uint64_t low) {
  const auto h = static_cast<int64_t>(high), l = static_cast<int64_t>(low);
  return _mm512_set_epi64(h, l, h, l, h, l, h, l);
}

TANAGER_WIDE_FOLD_TARGET inline __m512i load_wide(const uint8_t* at) {
  const __m512i reverse = repeat_wide(0x0001020304050607, 0x08090A0B0C0D0E0F);
  return _mm512_shuffle_epi8(_mm512_loadu_si512(at), reverse);
}

TANAGER_WIDE_FOLD_TARGET inline __m512i fold_wide(__m512i pieces, __m512i keys) {
  return _mm512_xor_si512(_mm512_clmulepi64_epi128(pieces, keys, 0x11), _mm512_clmulepi64_epi128(pieces, keys, 0x00));
}

TANAGER_WIDE_FOLD_TARGET uint16_t fold_range_wide(uint16_t crc, const uint8_t* next, std::size_t length) {
  const __m512i step_keys = repeat_wide(ACROSS_WIDE_STEP.high, ACROSS_WIDE_STEP.low);
  const __m128i piece_keys = _mm_set_epi64x(ACROSS_PIECE.high, ACROSS_PIECE.low);
  __m512i lanes[LANES];
  for (std::size_t lane = 0; lane < LANES; ++lane) lanes[lane] = load_wide(next + lane * PIECE * WIDE_PIECES);
  const __m128i start = _mm_set_epi64x(static_cast<int64_t>(uint64_t{crc} << 48), 0);
  lanes[0] = _mm512_xor_si512(lanes[0], _mm512_zextsi128_si512(start));
  next += WIDE_STEP;
  length -= WIDE_STEP;
  for (; length >= WIDE_STEP; length -= WIDE_STEP, next += WIDE_STEP) {
    for (std::size_t lane = 0; lane < LANES; ++lane)
      lanes[lane] = _mm512_xor_si512(fold_wide(lanes[lane], step_keys), load_wide(next + lane * PIECE * WIDE_PIECES));
  }
  // The pieces in message order, each folded over the next.
  __m128i pieces[LANES * WIDE_PIECES];
  for (std::size_t lane = 0; lane < LANES; ++lane) _mm512_storeu_si512(&pieces[lane * WIDE_PIECES], lanes[lane]);
  __m128i folded = pieces[0];
  for (std::size_t piece = 1; piece < LANES * WIDE_PIECES; ++piece)
    folded = _mm_xor_si128(fold(folded, piece_keys), pieces[piece]);
  const uint16_t so_far = register_of(folded);
  return length >= SHORTEST_FOLDED ? fold_range(so_far, next, length) : crc16_sliced(so_far, {next, length});
}

}  // namespace

bool crc16_folding_available() { return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("ssse3"); }

bool crc16_wide_folding_available() {
  return crc16_folding_available() && __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx512f") &&
         __builtin_cpu_supports("avx512bw");
}

uint16_t crc16_folded_wide(uint16_t crc, std::span<const uint8_t> bytes) {
  if (bytes.size() < SHORTEST_WIDE) return crc16_folded(crc, bytes);
  return fold_range_wide(crc, bytes.data(), bytes.size());
}

#elif defined(__aarch64__)

namespace {

#define TANAGER_FOLD_TARGET __attribute__((target("+crypto")))

TANAGER_FOLD_TARGET inline uint8x16_t load_piece(const uint8_t* at) {
  const uint8x16_t bytes = vrev64q_u8(vld1q_u8(at));
  return vextq_u8(bytes, bytes, 8);
}

TANAGER_FOLD_TARGET inline uint8x16_t fold(uint8x16_t piece, const FoldKeys& keys) {
  const poly64x2_t halves = vreinterpretq_p64_u8(piece);
  const poly128_t high = vmull_p64(vgetq_lane_p64(halves, 1), static_cast<poly64_t>(keys.high));
  const poly128_t low = vmull_p64(vgetq_lane_p64(halves, 0), static_cast<poly64_t>(keys.low));
  return veorq_u8(vreinterpretq_u8_p128(high), vreinterpretq_u8_p128(low));
}

TANAGER_FOLD_TARGET uint16_t fold_range(uint16_t crc, const uint8_t* next, std::size_t length) {
  uint8x16_t lanes[LANES];
  for (std::size_t lane = 0; lane < LANES; ++lane) lanes[lane] = load_piece(next + lane * PIECE);
  // The register so far falls on the first sixteen bits of the message still to come.
  const uint64_t start[2] = {0, uint64_t{crc} << 48};
  lanes[0] = veorq_u8(lanes[0], vreinterpretq_u8_u64(vld1q_u64(start)));
  next += STEP;
  length -= STEP;
  for (; length >= STEP; length -= STEP, next += STEP) {
    for (std::size_t lane = 0; lane < LANES; ++lane)
      lanes[lane] = veorq_u8(fold(lanes[lane], ACROSS_STEP), load_piece(next + lane * PIECE));
  }
  uint8x16_t folded = lanes[0];
  for (std::size_t lane = 1; lane < LANES; ++lane) folded = veorq_u8(fold(folded, ACROSS_PIECE), lanes[lane]);
  for (; length >= PIECE; length -= PIECE, next += PIECE) folded = veorq_u8(fold(folded, ACROSS_PIECE), load_piece(next));

  const uint8x16_t reversed = vrev64q_u8(folded);
  uint8_t remainder[PIECE];
  vst1q_u8(remainder, vextq_u8(reversed, reversed, 8));
  return crc16_sliced(register_of(remainder), {next, length});
}

}  // namespace

bool crc16_folding_available() { return (getauxval(AT_HWCAP) & HWCAP_PMULL) != 0; }

#endif

uint16_t crc16_folded(uint16_t crc, std::span<const uint8_t> bytes) {
#if defined(__x86_64__) || defined(__aarch64__)
  if (bytes.size() >= SHORTEST_FOLDED) return fold_range(crc, bytes.data(), bytes.size());
#endif
  return crc16_sliced(crc, bytes);
}

#if !defined(__x86_64__)
// 512-bit carry-less multiplies are an x86-64 extension.
bool crc16_wide_folding_available() { return false; }
uint16_t crc16_folded_wide(uint16_t crc, std::span<const uint8_t> bytes) { return crc16_folded(crc, bytes); }
#endif
#if !defined(__x86_64__) && !defined(__aarch64__)
bool crc16_folding_available() { return false; }
#endif

}  // namespace tanager

// The Pokétch in the general block: a byte of flags, the number of applications owned, the application
// on show, and one byte per application (non-zero: owned).
#pragma once

#include <cstdint>
#include <span>

namespace tanager {

inline constexpr uint32_t POKETCH_FLAGS = 0x1160;
inline constexpr uint32_t POKETCH_OWNED_COUNT = 0x1161;
inline constexpr uint32_t POKETCH_CURRENT_APP = 0x1162;
inline constexpr uint32_t POKETCH_OWNED = 0x1163;  // one byte per application, in application order
inline constexpr uint32_t POKETCH_APPS = 25;

// The flags byte: bit 0 the watch can be used, bit 1 the pedometer counts, bit 2 the dot art was
// changed, bits 3-5 the screen colour.
inline constexpr uint8_t POKETCH_USABLE = 0x01;
inline constexpr uint8_t POKETCH_PEDOMETER = 0x02;

inline bool poketch_usable(uint8_t flags) { return (flags & POKETCH_USABLE) != 0; }
// Switching the watch on or off sets or clears the usable and the pedometer bit together (a watch in
// use holds 3); the dot art and screen colour keep their bits.
inline uint8_t poketch_flags_with_usable(uint8_t flags, bool usable) {
  constexpr auto SWITCHED = static_cast<uint8_t>(POKETCH_USABLE | POKETCH_PEDOMETER);
  return usable ? static_cast<uint8_t>(flags | SWITCHED) : static_cast<uint8_t>(flags & ~SWITCHED);
}

inline bool poketch_app_owned(std::span<const uint8_t> general, uint32_t app) {
  return general[POKETCH_OWNED + app] != 0;
}

}  // namespace tanager

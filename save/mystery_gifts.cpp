/*
 * Finds a card ID's bit in the general block, and converts between day counts and dates by way of
 * seconds at midnight.
 */
#include "save/mystery_gifts.h"

namespace tanager {

namespace {

constexpr uint32_t SECONDS_PER_DAY = 86400;

}  // namespace

bool card_id_received(std::span<const uint8_t> general, uint32_t n) {
  // ID 2046 is bit 6 of byte 255.
  return (general[RECEIVED_CARD_IDS + n / 8] >> (n % 8) & 1) != 0;
}

void set_card_id_received(std::span<uint8_t> general, uint32_t n, bool received) {
  uint8_t& byte = general[RECEIVED_CARD_IDS + n / 8];
  const auto bit = static_cast<uint8_t>(1u << (n % 8));
  byte = received ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
}

// Counts above 49710 wrap: 49711 becomes 63104 seconds, back on 2000-01-01.
GameDate date_of_days(uint16_t days) { return seconds_to_date(uint32_t{days} * SECONDS_PER_DAY); }

uint16_t days_of_date(uint32_t year, uint32_t month_index, uint32_t day_index) {
  return static_cast<uint16_t>(date_to_seconds(year, month_index, day_index, 0, 0, 0) / SECONDS_PER_DAY);
}

}  // namespace tanager

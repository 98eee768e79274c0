/*
 * Copies one poffin between its record in the general block and a Poffin, with both directions
 * taking the offset from the same helper.
 */
#include "save/poffin_case.h"

#include <algorithm>

namespace tanager {

namespace {
constexpr uint32_t KIND = 0;
constexpr uint32_t FIRST_VALUE = 1;

// The place is not checked here; the last, 97, starts at 0x52E8 + 776 = 0x55F0.
uint32_t record_of(uint32_t place) { return POFFIN_CASE + POFFIN_LENGTH * place; }
}  // namespace

Poffin read_poffin(std::span<const uint8_t> general, uint32_t place) {
  const auto record = general.subspan(record_of(place), POFFIN_LENGTH);
  Poffin poffin;
  poffin.kind = record[KIND];
  std::copy_n(record.begin() + FIRST_VALUE, POFFIN_VALUES, poffin.values.begin());
  return poffin;
}

void write_poffin(std::span<uint8_t> general, uint32_t place, const Poffin& poffin) {
  const auto record = general.subspan(record_of(place), POFFIN_LENGTH);
  record[KIND] = poffin.kind;
  std::copy(poffin.values.begin(), poffin.values.end(), record.begin() + FIRST_VALUE);
}

}  // namespace tanager

/*
 * Decodes the stored record into a buffer of its own and reads species, nickname and PID from that
 * plain copy, so the caller's bytes stay as they are.
 */
#include "monster/monster_summary.h"

#include <new>

#include "base/gbk.h"
#include "monster/derived_values.h"
#include "monster/game_text.h"
#include "monster/monster_fields.h"
#include "monster/monster_messages.h"
#include "monster/monster_record.h"

namespace tanager {

std::optional<MonsterSummary> monster_summary(std::span<const uint8_t> stored, ErrorSink& errors) {
  if (!monster_length_valid(stored.size())) return std::nullopt;
  const std::optional<std::vector<uint8_t>> plain = monster_crypt(stored, MONSTER_DECODE);
  // Length and direction are already known to be valid here, so the result is empty only when the
  // buffer could not be allocated.
  if (!plain) {
    errors.show_error(gbk(MONSTER_DECODE_FAILED_TEXT));
    return std::nullopt;
  }
  const uint16_t species = record_species(*plain);
  try {
    return MonsterSummary{game_text_to_gbk(record_nickname(*plain)), species, pid_gender(record_pid(*plain), species)};
  } catch (const std::bad_alloc&) {
    errors.show_error(gbk(MONSTER_NO_MEMORY_TEXT));
    return std::nullopt;
  }
}

}  // namespace tanager

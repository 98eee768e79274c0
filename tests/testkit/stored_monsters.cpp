/*
 * Makes monster records for tests by writing fields at their offsets in the plain form, and
 * converts between the plain and stored forms. stored_monster goes through stored_of, while
 * plain_monster returns its record without updating the checksum.
 */
#include "tests/testkit/stored_monsters.h"

#include <gtest/gtest.h>

#include "base/le.h"
#include "monster/game_text.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"

namespace tanager::testkit {

std::vector<uint8_t> stored_monster(std::size_t length, uint16_t species, uint32_t pid, const std::string& nickname) {
  // Starts from zeros, not from the blank record that plain_monster uses.
  std::vector<uint8_t> plain(length, 0);
  write_u32(plain, FIELD_PID, pid);
  write_u16(plain, FIELD_SPECIES, species);
  gbk_to_game_text(std::span<uint8_t>(plain).subspan(FIELD_NICKNAME, NICKNAME_SIZE), nickname, NAME_FILL);
  return stored_of(std::move(plain));
}

std::vector<uint8_t> plain_monster(std::size_t length, uint16_t species, uint32_t pid, uint32_t experience) {
  std::vector<uint8_t> plain(length);
  monster_make_blank(plain);
  write_u32(plain, FIELD_PID, pid);
  write_u16(plain, FIELD_SPECIES, species);
  write_u32(plain, FIELD_EXPERIENCE, experience);
  return plain;
}

std::vector<uint8_t> stored_of(std::vector<uint8_t> plain) {
  // Must come before encoding, so that the stored bytes carry the new checksum. The parameter is a
  // copy, so the caller's record keeps its old one.
  monster_update_checksum(plain);
  std::vector<uint8_t> stored(plain.size());
  EXPECT_EQ(monster_crypt(stored, plain, MONSTER_ENCODE), 0);
  return stored;
}

std::vector<uint8_t> plain_of(std::span<const uint8_t> stored) {
  auto plain = monster_crypt(stored, MONSTER_DECODE);
  EXPECT_TRUE(plain.has_value());
  // EXPECT_TRUE does not stop the function, so a refused length still needs a value here.
  return plain.value_or(std::vector<uint8_t>{});
}

}  // namespace tanager::testkit

#include "tests/testkit/stored_monsters.h"

#include <gtest/gtest.h>

#include "base/le.h"
#include "monster/game_text.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"

namespace tanager::testkit {

std::vector<uint8_t> stored_monster(std::size_t length, uint16_t species, uint32_t pid, const std::string& nickname) {
  std::vector<uint8_t> plain(length, 0);
  write_u32(plain, FIELD_PID, pid);
  write_u16(plain, FIELD_SPECIES, species);
  gbk_to_game_text(std::span<uint8_t>(plain).subspan(FIELD_NICKNAME, NICKNAME_SIZE), nickname, NAME_FILL);
  monster_update_checksum(plain);
  std::vector<uint8_t> stored(length);
  EXPECT_EQ(monster_crypt(stored, plain, MONSTER_ENCODE), 0);
  return stored;
}

}  // namespace tanager::testkit

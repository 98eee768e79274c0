// The monster editor on real records: every monster of the real save, of the gift files and of the
// monster files, opened and confirmed without a change, keeps its bytes exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/le.h"
#include "editors/monster_editor.h"
#include "editors/monster_editor_ids.h"
#include "editors/monster_place.h"
#include "editors/status_editor.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "save/save_image.h"
#include "tests/editors/monster_editing.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

namespace id = monster_editor_ids;

void confirm(ui::Dialog& dialog) { EXPECT_TRUE(dialog.user_click(ui::ID_OK)); }

class RealMonsters : public testkit::MonsterEditing {
 protected:
  void SetUp() override {
    crc16_init();
    image.errors = &errors;
    image_load(image, testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav"));
    ASSERT_TRUE(image.present);
  }

  // Opens the editor on the place, opens and confirms the status editor when the record has a tail,
  // and confirms the editor.
  void open_and_confirm(MonsterPlace place) {
    edit(place, [this, &place](ui::Dialog& dialog) {
      if (place.size() == MONSTER_PARTY_SIZE) {
        shell.queue(STATUS_EDITOR_TEMPLATE, confirm);
        EXPECT_TRUE(dialog.user_click(id::STATUS));
      }
      confirm(dialog);
    });
  }

  SaveImage image;
};

// The party holds a capsule index in byte 141 of its first monster, which the status editor shows as
// "战斗不能"; the boxes hold monsters met in places Diamond and Pearl lack, and empty places.
TEST_F(RealMonsters, EveryPartyAndBoxMonsterOfTheSaveKeepsItsBytes) {
  const std::vector<uint8_t> before = image.data;
  EXPECT_EQ(read_u8(testkit::plain_of(party_place(image.general(), 0)), FIELD_FAINTED), 1);
  for (uint32_t i = 0; i < PARTY_PLACES; ++i) {
    SCOPED_TRACE("party place " + std::to_string(i));
    open_and_confirm(party_place(image.general(), i));
  }
  for (uint32_t box = 0; box < BOX_COUNT; ++box) {
    for (uint32_t slot = 0; slot < BOX_SLOTS; ++slot) {
      SCOPED_TRACE("box " + std::to_string(box) + " place " + std::to_string(slot));
      open_and_confirm(box_place(image.storage(), box, slot));
    }
  }
  EXPECT_TRUE(image.data == before);
  EXPECT_TRUE(errors.messages.empty());
}

bool checksum_valid(std::vector<uint8_t> plain) {
  const uint16_t stored = read_u16(plain, MONSTER_HEADER_CHECKSUM);
  monster_update_checksum(plain);
  return read_u16(plain, MONSTER_HEADER_CHECKSUM) == stored;
}

// The monster of each gift and card file. Item gifts and debug gifts hold other bytes there, which
// decode to no valid record; the editor still shows them, and confirmed untouched it keeps them too.
TEST_F(RealMonsters, EveryGiftMonsterKeepsItsBytes) {
  int monsters = 0;
  for (const char* folder : {"gifts/pgt", "gifts/pcd"}) {
    for (const auto& entry : std::filesystem::directory_iterator(testkit::fixture(folder))) {
      SCOPED_TRACE(entry.path().filename().string());
      std::vector<uint8_t> gift = testkit::read_fixture(std::string(folder) + "/" + entry.path().filename().string());
      const MonsterPlace place = std::span<uint8_t>(gift).subspan(GIFT_MONSTER, MONSTER_PARTY_SIZE);
      const std::vector<uint8_t> plain = testkit::plain_of(place);
      const std::vector<uint8_t> before = gift;
      open_and_confirm(place);
      EXPECT_TRUE(gift == before);
      if (checksum_valid(plain)) ++monsters;
    }
  }
  EXPECT_GT(monsters, 30);
}

// Monster files in plain form stored as the game stores them; two carry a stale checksum, which an
// unchanged OK leaves as it is.
TEST_F(RealMonsters, EveryMonsterFileKeepsItsBytes) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testkit::fixture("monsters/plain"))) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::vector<uint8_t> plain = testkit::read_fixture("monsters/plain/" + entry.path().filename().string());
    std::vector<uint8_t> place(plain.size());
    ASSERT_EQ(monster_crypt(place, plain, MONSTER_ENCODE), 0);
    const std::vector<uint8_t> before = place;
    open_and_confirm(place);
    EXPECT_TRUE(place == before);
    ++files;
  }
  EXPECT_GT(files, 70);
}

}  // namespace
}  // namespace tanager

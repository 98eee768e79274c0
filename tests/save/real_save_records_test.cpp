// Every monster place of the real save: the records decode with valid checksums and encode back to the
// bytes the game wrote.
#include <gtest/gtest.h>

#include "base/le.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

struct PlaceCount {
  int occupied = 0;
  int empty = 0;
};

PlaceCount check_places(std::span<const uint8_t> first, uint32_t count, uint32_t stride, std::size_t length) {
  PlaceCount places;
  for (uint32_t i = 0; i < count; ++i) {
    const auto stored = first.subspan(i * stride, length);
    auto plain = monster_crypt(stored, MONSTER_DECODE);
    if (!plain) {
      ADD_FAILURE() << "place " << i << " does not decode";
      continue;
    }
    const uint16_t stored_checksum = read_u16(*plain, FIELD_CHECKSUM);
    monster_update_checksum(*plain);
    EXPECT_EQ(read_u16(*plain, FIELD_CHECKSUM), stored_checksum) << "place " << i;
    (read_u16(*plain, FIELD_SPECIES) == 0 ? places.empty : places.occupied)++;
    const auto again = monster_crypt(*plain, MONSTER_ENCODE);
    EXPECT_TRUE(std::equal(again->begin(), again->end(), stored.begin())) << "place " << i;
  }
  return places;
}

TEST(RealSave, EveryPartyAndBoxRecordDecodesAndEncodesBack) {
  crc16_init();
  SaveImage image;
  image_load(image, testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav").string());
  ASSERT_TRUE(image.present);

  const PlaceCount party = check_places(image.general().subspan(PARTY_FIRST), PARTY_PLACES, PARTY_STRIDE,
                                        MONSTER_PARTY_SIZE);
  EXPECT_EQ(party.occupied, 6);

  const PlaceCount boxes = check_places(image.storage().subspan(BOX_FIRST), BOX_COUNT * BOX_SLOTS, BOX_SLOT_STRIDE,
                                        MONSTER_STORED_SIZE);
  // A finished game: many places hold monsters, and the empty ones hold the stored blank (checksum 0).
  EXPECT_GT(boxes.occupied, 400) << boxes.occupied;
  EXPECT_EQ(boxes.occupied + boxes.empty, 540);
}

}  // namespace
}  // namespace tanager

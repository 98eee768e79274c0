#include "editors/monster_place.h"

#include <gtest/gtest.h>

#include <vector>

#include "save/save_image.h"

namespace tanager {
namespace {

// Where each kind of place lies, as offsets into its region, and how long it is.
TEST(MonsterPlace, EachKindOfPlaceLiesWhereTheGameKeepsIt) {
  std::vector<uint8_t> general(GENERAL_BLOCK_LENGTH);
  std::vector<uint8_t> storage(STORAGE_AREA_LENGTH);
  struct Case {
    MonsterPlace place;
    std::span<uint8_t> region;
    std::size_t offset, length;
  };
  for (const Case& c : {Case{party_place(general, 0), general, 0xA0, 236}, Case{party_place(general, 5), general, 0xA0 + 5 * 236, 236},
                        Case{box_place(storage, 0, 0), storage, 4, 136},
                        Case{box_place(storage, 17, 29), storage, 4 + 17 * 4080 + 29 * 136, 136},
                        Case{whole_box(storage, 0), storage, 4, 30 * 136},
                        Case{whole_box(storage, 17), storage, 4 + 17 * 4080, 30 * 136},
                        Case{gift_place(general, 0), general, 46536, 236}, Case{gift_place(general, 7), general, 46536 + 7 * 260, 236},
                        Case{card_place(general, 0), general, 48616, 236}, Case{card_place(general, 2), general, 48616 + 2 * 856, 236}}) {
    EXPECT_EQ(static_cast<std::size_t>(c.place.data() - c.region.data()), c.offset);
    EXPECT_EQ(c.place.size(), c.length);
  }
  // The last box place ends inside the storage block, before the box names.
  EXPECT_LE(4 + 17 * 4080 + 30 * 136, BOX_NAMES);
}

}  // namespace
}  // namespace tanager

#include "monster/location_pair.h"

#include <gtest/gtest.h>

namespace tanager {
namespace {

TEST(LocationPair, TheGameKeepsEachPlaceInTheFieldsItsOriginGameReads) {
  struct Case {
    uint16_t location;
    uint8_t origin_game;
    LocationPair stored;
  };
  const Case cases[] = {
      {0, 12, {0, 0}},          {0, 10, {0, 0}},
      {16, 12, {16, 16}},                                  // a place Diamond and Pearl know, from Platinum
      {16, 7, {16, 16}},                                   // from HeartGold
      {16, 8, {16, 16}},                                   // from SoulSilver
      {16, 10, {16, 0}},                                   // from Diamond
      {16, 2, {16, 0}},                                    // from Ruby, through Pal Park
      {111, 10, {111, 0}},                                 // the last place Diamond and Pearl have
      {112, 10, {3002, 112}},                              // the first they lack
      {117, 12, {3002, 117}},                              // the Distortion World
      {1999, 12, {3002, 1999}}, {2000, 12, {2000, 2000}},  // the Day Care couple
      {2010, 10, {2010, 0}},    {2011, 12, {3002, 2011}},
      {2999, 10, {3002, 2999}}, {3000, 11, {3000, 0}},
      {3002, 12, {3002, 3002}}, {65535, 12, {65535, 65535}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.location) + " from " + std::to_string(c.origin_game));
    const LocationPair stored = stored_location(c.location, c.origin_game);
    EXPECT_EQ(stored.old_field, c.stored.old_field);
    EXPECT_EQ(stored.platinum_field, c.stored.platinum_field);
    if (c.location != 0) {
      EXPECT_EQ(shown_location(stored), c.location);
    }
  }
}

TEST(LocationPair, ThePlaceShownIsPlatinumsOwnFieldWhenSet) {
  EXPECT_EQ(shown_location({3002, 117}), 117);
  EXPECT_EQ(shown_location({76, 0}), 76);
  EXPECT_EQ(shown_location({3073, 3073}), 3073);
  EXPECT_EQ(shown_location({0, 0}), 0);
}

}  // namespace
}  // namespace tanager

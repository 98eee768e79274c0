/*
 * Builds encoded monster records in memory, or reads them from fixtures, and checks what
 * monster_summary gives back: nickname in GBK, species and gender. A stored or party length yields
 * a value, even when the bytes are all zero, while other lengths yield an empty optional. The
 * error sink is fresh for each call, so a message can only come from the record under test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/gbk.h"
#include "base/le.h"
#include "monster/derived_values.h"
#include "monster/game_text.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "monster/monster_summary.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using Bytes = std::vector<uint8_t>;

// Fills the fields in plain form first and encodes last. The checksum is taken after PID, species
// and nickname are written, because it has to cover their final values.
Bytes stored_record(std::size_t length, uint32_t pid, uint16_t species, const std::string& nickname_utf8) {
  Bytes plain(length);
  monster_make_blank(plain);
  write_u32(plain, FIELD_PID, pid);
  write_u16(plain, FIELD_SPECIES, species);
  gbk_to_game_text(std::span(plain).subspan(FIELD_NICKNAME, NICKNAME_SIZE), gbk(nickname_utf8), NAME_FILL);
  monster_update_checksum(plain);
  Bytes stored(length);
  EXPECT_EQ(monster_crypt(stored, plain, MONSTER_ENCODE), 0);
  return stored;
}

TEST(MonsterSummary, GivesNicknameSpeciesAndGenderOfAStoredRecord) {
  struct Case {
    std::size_t length;
    uint32_t pid;
    uint16_t species;
    const char* nickname;
    int gender;
  };
  // PID 0x00006064 has low byte 100 and 0x0003E0C8 has low byte 200, one on each side of 127 for
  // species 25. Species 132 is genderless whatever its PID says.
  for (const Case& c : {
           Case{MONSTER_STORED_SIZE, 0x00006064, 25, "ピカチュウ", GENDER_FEMALE},  // 100 < 127
           Case{MONSTER_PARTY_SIZE, 0x0003E0C8, 25, "ＰＩＫＡ１０", GENDER_MALE},
           Case{MONSTER_STORED_SIZE, 0x00000001, 132, "メタモン", GENDER_GENDERLESS},
       }) {
    SCOPED_TRACE(c.pid);
    testkit::RecordingErrors sink;
    const auto summary = monster_summary(stored_record(c.length, c.pid, c.species, c.nickname), sink);
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->nickname, gbk(c.nickname));
    EXPECT_EQ(summary->species, c.species);
    EXPECT_EQ(summary->gender, c.gender);
    EXPECT_TRUE(sink.messages.empty());
  }
}

TEST(MonsterSummary, ZeroPlaceSummarisesAsNoSpecies) {
  testkit::RecordingErrors sink;
  // These zeros are given as they stand, not encoded by stored_record. An empty place is still a
  // summary with species 0, not a refusal.
  const auto summary = monster_summary(Bytes(MONSTER_STORED_SIZE, 0), sink);
  ASSERT_TRUE(summary.has_value());
  EXPECT_EQ(summary->species, 0);
  EXPECT_TRUE(sink.messages.empty());
}

TEST(MonsterSummary, RealRecordsCutFromASave) {
  struct Case {
    const char* file;
    uint16_t species;
    const char* nickname;
    int gender;
  };
  for (const Case& c : {
           Case{"rocs_Pokemon_Platinum_party_slot_1_419.bin", 419, "Ollie", GENDER_MALE},
           Case{"rocs_Pokemon_Platinum_box_1_slot_1_001.bin", 1, "BULBASAUR", GENDER_MALE},
           // A Japanese name with the long vowel mark.
           Case{"rocs_Pokemon_Platinum_box_13_slot_25_385.bin", 385, "ジラーチ", GENDER_GENDERLESS},
       }) {
    SCOPED_TRACE(c.file);
    testkit::RecordingErrors sink;
    const auto summary = monster_summary(testkit::read_fixture(std::string("monsters/stored/") + c.file), sink);
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->species, c.species);
    EXPECT_EQ(summary->nickname, gbk(c.nickname));
    EXPECT_EQ(summary->gender, c.gender);
  }
}

TEST(MonsterSummary, RefusesOtherLengthsWithoutMessage) {
  // An empty span, then one byte below and above each of 136 and 236, so a size check that is off
  // by one or accepts a range shows up.
  for (std::size_t length : {0u, 135u, 137u, 235u, 237u}) {
    testkit::RecordingErrors sink;
    EXPECT_FALSE(monster_summary(Bytes(length, 0), sink).has_value());
    EXPECT_TRUE(sink.messages.empty());
  }
}

}  // namespace
}  // namespace tanager

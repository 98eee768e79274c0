// Real records: stored ones cut out of a save, plain ones as exchanged by other tools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/le.h"
#include "monster/derived_values.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "tests/testkit/monster_fixtures.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using Bytes = std::vector<uint8_t>;

using testkit::fixture_names;

bool checksum_valid(const Bytes& plain) {
  Bytes checked = plain;
  monster_update_checksum(checked);
  return checked == plain;
}

TEST(MonsterFixtures, StoredRecordsDecodeToValidChecksumsAndEncodeBack) {
  const auto names = fixture_names("monsters/stored");
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Bytes stored = testkit::read_fixture("monsters/stored/" + name);
    Bytes plain(stored.size());
    ASSERT_EQ(monster_crypt(plain, stored, MONSTER_DECODE), 0);
    EXPECT_TRUE(checksum_valid(plain));
    EXPECT_NE(read_u16(plain, FIELD_SPECIES), 0);
    Bytes again(stored.size());
    ASSERT_EQ(monster_crypt(again, plain, MONSTER_ENCODE), 0);
    EXPECT_EQ(again, stored);
  }
}

TEST(MonsterFixtures, PlainRecordsHaveValidChecksumsAndSurviveEncodeAndDecode) {
  const auto names = fixture_names("monsters/plain");
  ASSERT_GT(names.size(), testkit::stale_checksum_records().size());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Bytes plain = testkit::read_fixture("monsters/plain/" + name);
    EXPECT_EQ(checksum_valid(plain), testkit::stale_checksum_records().count(name) == 0);
    Bytes stored(plain.size());
    ASSERT_EQ(monster_crypt(stored, plain, MONSTER_ENCODE), 0);
    Bytes again(plain.size());
    ASSERT_EQ(monster_crypt(again, stored, MONSTER_DECODE), 0);
    EXPECT_EQ(again, plain);
  }
}

TEST(MonsterFixtures, UpdatingAStaleChecksumMakesItValid) {
  for (const std::string& name : testkit::stale_checksum_records()) {
    Bytes plain = testkit::read_fixture("monsters/plain/" + name);
    const Bytes before = plain;
    monster_update_checksum(plain);
    EXPECT_NE(read_u16(plain, MONSTER_HEADER_CHECKSUM), read_u16(before, MONSTER_HEADER_CHECKSUM));
    plain[MONSTER_HEADER_CHECKSUM] = before[MONSTER_HEADER_CHECKSUM];
    plain[MONSTER_HEADER_CHECKSUM + 1] = before[MONSTER_HEADER_CHECKSUM + 1];
    EXPECT_EQ(plain, before);  // nothing but the checksum changed
  }
}

// Party records whose tail the game itself filled: its level is the one the experience reaches, and
// its stats are the ones the species, nature, individual and effort values give at that level.
TEST(MonsterFixtures, PartyTailsAgreeWithTheDerivedLevelAndStats) {
  const std::vector<std::string> party_records = {
      "stored/rocs_Pokemon_Platinum_party_slot_1_419.bin",
      "plain/eg_052_DP_-_Meowth_JPN.pkm",
      "plain/eg_129_DP_-_note_Magikarp.pkm",
      "plain/eg_129_DP_-_theta_Magikarp.pkm",
      "plain/eg_376_DP_-_Metagross_JPN.pkm",
      "plain/eg_399_DP_-_Bidoof.pkm",
      "plain/eg_412_412-02_-_-_2E85697D8275.pkm",
      "plain/eg_455_455_-_-_E4ADF0D50E65.pkm",
      "plain/eg_491_491_-_-_0DAEFF4E2359.pkm",
      "plain/eg_491_491_-_-_E4404559D4FE.pkm",
      "plain/pkhex_081_0081_-_MAGNETI_-_B2F0B116BC4C_safari_4iv_fail.pkm",
      "plain/pkhex_095_0095_-_Egg_-_3C46CD462454_pt_egg.pkm",
      "plain/pkhex_218_0218_-_Egg_-_30859D41D013_hg_egg.pkm",
      "plain/pkhex_382_0382_-_KYOGRE_-_7D62F8447ED2_untrained_85EVs.pkm",
      "plain/pkhex_407_0407_-_ROSERADE_-_E24358625928.pkm",
      "plain/rocs_004_07207_Charmander_TOUKYO-_Mild_Apr._1_2008_Often_Scatters_Things_HP_90.pkm",
  };
  for (const std::string& name : party_records) {
    SCOPED_TRACE(name);
    Bytes record = testkit::read_fixture("monsters/" + name);
    ASSERT_EQ(record.size(), MONSTER_PARTY_SIZE);
    if (name.starts_with("stored/")) {
      ASSERT_EQ(monster_crypt(record, record, MONSTER_DECODE), 0);
    }

    const int32_t species = record_species(record);
    const int32_t level = level_for_experience(species, record_experience(record));
    EXPECT_EQ(level, record[FIELD_LEVEL]);

    StatValues individual_values{}, effort_values{};
    const uint32_t iv_word = read_u32(record, FIELD_IV_WORD);
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
      individual_values[stat] = individual_value(iv_word, static_cast<Stat>(stat));
      effort_values[stat] = record[FIELD_EFFORT + stat];
    }
    const StatValues stats =
        compute_stats(species, pid_nature(record_pid(record)), level, individual_values, effort_values);
    for (int stat = 0; stat < STAT_COUNT; ++stat)
      EXPECT_EQ(stats[stat], read_u16(record, FIELD_STATS + 2 * stat)) << "stat " << stat;
  }
}

}  // namespace
}  // namespace tanager

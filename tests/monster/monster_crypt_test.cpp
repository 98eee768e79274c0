#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "base/le.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "tests/testkit/image_recorders.h"

namespace tanager {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes crypt(const Bytes& source, int direction) {
  Bytes out(source.size());
  EXPECT_EQ(monster_crypt(out, source, direction), 0);
  return out;
}

// A plain record whose four blocks are told apart by their fill byte: block k holds 0x10 * (k + 1).
Bytes marked_record(uint32_t pid, std::size_t length) {
  Bytes record(length, 0);
  write_u32(record, MONSTER_HEADER_PID, pid);
  write_u16(record, MONSTER_HEADER_CHECKSUM, 0xBEEF);
  for (std::size_t block = 0; block < MONSTER_BLOCK_COUNT; ++block)
    std::fill_n(record.begin() + MONSTER_HEADER_SIZE + MONSTER_BLOCK_SIZE * block, MONSTER_BLOCK_SIZE,
                static_cast<uint8_t>(0x10 * (block + 1)));
  return record;
}

// Encodes a marked record and reads back, through the key stream shared with an unmarked record of the
// same header, which plain block landed at each stored position ("ACDB" and so on).
std::string stored_block_order(uint32_t pid) {
  Bytes unmarked(MONSTER_STORED_SIZE, 0);
  write_u32(unmarked, MONSTER_HEADER_PID, pid);
  write_u16(unmarked, MONSTER_HEADER_CHECKSUM, 0xBEEF);
  const Bytes stored = crypt(marked_record(pid, MONSTER_STORED_SIZE), MONSTER_ENCODE);
  const Bytes key = crypt(unmarked, MONSTER_ENCODE);
  std::string order;
  for (std::size_t position = 0; position < MONSTER_BLOCK_COUNT; ++position) {
    const std::size_t offset = MONSTER_HEADER_SIZE + MONSTER_BLOCK_SIZE * position;
    std::set<uint8_t> fills;
    for (std::size_t i = offset; i < offset + MONSTER_BLOCK_SIZE; ++i) fills.insert(stored[i] ^ key[i]);
    if (fills.size() != 1) return "block bytes mixed at position " + std::to_string(position);
    order += static_cast<char>('A' + *fills.begin() / 0x10 - 1);
  }
  return order;
}

TEST(MonsterCrypt, ShuffleIndexTakesPidBits13To17AndWrapsPast23) {
  struct Case {
    uint32_t pid;
    int index;
    const char* order;
  };
  for (const Case& c : {Case{0x00000000, 0, "ABCD"}, Case{0x00001FFF, 0, "ABCD"}, Case{0x00006000, 3, "ACDB"},
                        Case{0x00012000, 9, "BCDA"}, Case{0x0002E000, 23, "DCBA"}, Case{0x00030000, 0, "ABCD"},
                        Case{0x0003E000, 7, "BADC"}, Case{0xFFFC6000, 3, "ACDB"}}) {
    SCOPED_TRACE(c.pid);
    EXPECT_EQ(monster_shuffle_index(c.pid), c.index);
    EXPECT_EQ(stored_block_order(c.pid), c.order);
  }
}

TEST(MonsterCrypt, EveryShuffleRowIsTheNextOrderInLexicographicSequence) {
  std::string order = "ABCD";
  for (uint32_t index = 0; index < 24; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(stored_block_order(index << 13), order);
    std::next_permutation(order.begin(), order.end());
  }
}

// Whatever the bytes, the header passes unchanged and decoding undoes encoding and the other way round,
// under each of the 32 values of the shuffle bits.
TEST(MonsterCrypt, RecordsOfAnyBytesSurviveBothRoundTrips) {
  std::mt19937 bytes(2024);
  for (std::size_t length : {MONSTER_STORED_SIZE, MONSTER_PARTY_SIZE}) {
    for (uint32_t shuffle_bits = 0; shuffle_bits < 32; ++shuffle_bits) {
      SCOPED_TRACE(testing::Message() << length << " " << shuffle_bits);
      Bytes record(length);
      for (uint8_t& byte : record) byte = static_cast<uint8_t>(bytes());
      const uint32_t pid = (read_u32(record, MONSTER_HEADER_PID) & ~0x0003E000u) | shuffle_bits << 13;
      write_u32(record, MONSTER_HEADER_PID, pid);
      const Bytes stored = crypt(record, MONSTER_ENCODE);
      EXPECT_TRUE(std::equal(record.begin(), record.begin() + MONSTER_HEADER_SIZE, stored.begin()));
      EXPECT_NE(stored, record);
      EXPECT_EQ(crypt(stored, MONSTER_DECODE), record);
      EXPECT_EQ(crypt(crypt(record, MONSTER_DECODE), MONSTER_ENCODE), record);
    }
  }
}

TEST(MonsterCrypt, ZeroRecordDecodesThroughTheKeyStreamOfSeedZero) {
  const Bytes plain = crypt(Bytes(MONSTER_PARTY_SIZE, 0), MONSTER_DECODE);
  // The first key word of seed 0 is zero, so species stays 0 and the place reads as empty.
  const Bytes data_start = {0x00, 0x00, 0x7E, 0xE9, 0x71, 0x52, 0xB0, 0x31, 0x42, 0x8E, 0xCC, 0xE2};
  EXPECT_TRUE(std::equal(data_start.begin(), data_start.end(), plain.begin() + MONSTER_HEADER_SIZE));
  EXPECT_TRUE(std::equal(data_start.begin(), data_start.end(), plain.begin() + MONSTER_TAIL));
  EXPECT_EQ(read_u16(plain, FIELD_SPECIES), 0);
  EXPECT_NE(plain, Bytes(MONSTER_PARTY_SIZE, 0));
}

// The game's generator stepped one word at a time, as the key stream is defined: each step advances the
// state, then gives its upper half.
Bytes stepped_key_stream(uint32_t seed, std::size_t length) {
  Bytes key;
  for (uint32_t state = seed; key.size() < length;) {
    state = state * 0x41C64E6D + 0x6073;
    key.push_back(static_cast<uint8_t>(state >> 16));
    key.push_back(static_cast<uint8_t>(state >> 24));
  }
  return key;
}

// With the shuffle bits 0 the blocks stay in place, so a zero record encodes to the key streams
// themselves: the checksum's over the blocks, the PID's over the tail, word for word the stepped ones.
TEST(MonsterCrypt, KeyStreamsAreTheGeneratorSteppedWordByWord) {
  for (const uint32_t pid : {0x00000000u, 0x00000001u, 0x12340055u, 0xFFFC1FFFu}) {
    for (const uint16_t checksum : {uint16_t{0}, uint16_t{1}, uint16_t{0x8000}, uint16_t{0xFFFF}}) {
      SCOPED_TRACE(testing::Message() << pid << " " << checksum);
      Bytes plain(MONSTER_PARTY_SIZE, 0);
      write_u32(plain, MONSTER_HEADER_PID, pid);
      write_u16(plain, MONSTER_HEADER_CHECKSUM, checksum);
      const Bytes stored = crypt(plain, MONSTER_ENCODE);
      EXPECT_EQ(Bytes(stored.begin() + MONSTER_HEADER_SIZE, stored.begin() + MONSTER_TAIL),
                stepped_key_stream(checksum, MONSTER_DATA_SIZE));
      EXPECT_EQ(Bytes(stored.begin() + MONSTER_TAIL, stored.end()), stepped_key_stream(pid, MONSTER_TAIL_SIZE));
    }
  }
}

TEST(MonsterCrypt, PartyRecordSharesItsFirst136BytesWithTheBoxRecord) {
  Bytes stored(MONSTER_PARTY_SIZE);
  for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<uint8_t>(i ^ 0x5A);
  const Bytes party = crypt(stored, MONSTER_DECODE);
  const Bytes box = crypt(Bytes(stored.begin(), stored.begin() + MONSTER_STORED_SIZE), MONSTER_DECODE);
  EXPECT_TRUE(std::equal(box.begin(), box.end(), party.begin()));

  // The tail's key stream follows the PID alone: a new checksum leaves the decoded tail as it was.
  Bytes other_checksum = stored;
  write_u16(other_checksum, MONSTER_HEADER_CHECKSUM, 0x1234);
  const Bytes other = crypt(other_checksum, MONSTER_DECODE);
  EXPECT_TRUE(std::equal(party.begin() + MONSTER_TAIL, party.end(), other.begin() + MONSTER_TAIL));
}

TEST(MonsterCrypt, SameBufferInAndOutGivesTheSameResult) {
  for (int direction : {MONSTER_DECODE, MONSTER_ENCODE}) {
    Bytes record = marked_record(0x0001A000, MONSTER_PARTY_SIZE);
    const Bytes expected = crypt(record, direction);
    ASSERT_EQ(monster_crypt(record, record, direction), 0);
    EXPECT_EQ(record, expected);
  }
}

TEST(MonsterCrypt, NewBufferFormMatchesTheCopyForm) {
  const Bytes stored = marked_record(0x00006000, MONSTER_PARTY_SIZE);
  const auto plain = monster_crypt(stored, MONSTER_DECODE);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(*plain, crypt(stored, MONSTER_DECODE));
}

TEST(MonsterCrypt, RefusesBadLengthsAndLeavesTheDestinationAlone) {
  for (std::size_t length : {0u, 1u, 135u, 137u, 235u, 237u, 272u}) {
    SCOPED_TRACE(length);
    const Bytes source(length, 0x11);
    Bytes destination(length, 0xCC);
    EXPECT_EQ(monster_crypt(destination, source, MONSTER_DECODE), -1);
    EXPECT_EQ(monster_crypt(destination, source, MONSTER_ENCODE), -1);
    EXPECT_EQ(destination, Bytes(length, 0xCC));
    EXPECT_FALSE(monster_crypt(source, MONSTER_DECODE).has_value());
  }
}

TEST(MonsterCrypt, RefusesADestinationOfAnotherLengthOrAnUnknownDirection) {
  const Bytes source(MONSTER_PARTY_SIZE, 0x11);
  Bytes short_destination(MONSTER_STORED_SIZE, 0xCC);
  EXPECT_EQ(monster_crypt(short_destination, source, MONSTER_DECODE), -1);
  EXPECT_EQ(short_destination, Bytes(MONSTER_STORED_SIZE, 0xCC));
  Bytes destination(MONSTER_PARTY_SIZE, 0xCC);
  EXPECT_EQ(monster_crypt(destination, source, 2), -1);
  EXPECT_EQ(destination, Bytes(MONSTER_PARTY_SIZE, 0xCC));
  EXPECT_FALSE(monster_crypt(source, -1).has_value());
}

TEST(MonsterChecksum, SumsTheDataWordsOfBothLengthsOnly) {
  for (std::size_t length : {MONSTER_STORED_SIZE, MONSTER_PARTY_SIZE}) {
    Bytes record(length, 0xFF);  // header and tail bytes must not count
    std::fill(record.begin() + MONSTER_HEADER_SIZE, record.begin() + MONSTER_TAIL, uint8_t{0});
    write_u16(record, 8, 0xFFFF);
    write_u16(record, 134, 0x0003);  // 0xFFFF + 3 wraps to 2
    write_u16(record, 70, 0x0100);
    monster_update_checksum(record);
    EXPECT_EQ(read_u16(record, MONSTER_HEADER_CHECKSUM), 0x0102);
  }
  Bytes odd(137, 0x01);
  monster_update_checksum(odd);
  EXPECT_EQ(odd, Bytes(137, 0x01));
}

TEST(MonsterBlank, HoldsPidOneAndInThePartyFormLevelAndHitPoints) {
  Bytes box(MONSTER_STORED_SIZE, 0xAA);
  monster_make_blank(box);
  Bytes expected_box(MONSTER_STORED_SIZE, 0);
  expected_box[0] = 1;
  EXPECT_EQ(box, expected_box);

  Bytes party(MONSTER_PARTY_SIZE, 0xAA);
  monster_make_blank(party);
  Bytes expected_party(MONSTER_PARTY_SIZE, 0);
  expected_party[FIELD_PID] = 1;
  expected_party[FIELD_LEVEL] = 1;
  expected_party[FIELD_CURRENT_HP] = 1;
  expected_party[FIELD_STATS] = 1;
  EXPECT_EQ(party, expected_party);

  Bytes tiny(2, 0xAA);  // too short for the PID: zeroed, nothing written past its end
  monster_make_blank(tiny);
  EXPECT_EQ(tiny, Bytes(2, 0));
}

TEST(MonsterBlank, ChecksumIsRightAndItSurvivesEncodeAndDecode) {
  for (std::size_t length : {MONSTER_STORED_SIZE, MONSTER_PARTY_SIZE}) {
    Bytes blank(length);
    monster_make_blank(blank);
    Bytes checked = blank;
    monster_update_checksum(checked);
    EXPECT_EQ(checked, blank);
    EXPECT_EQ(crypt(crypt(blank, MONSTER_ENCODE), MONSTER_DECODE), blank);
  }
}

TEST(MonsterBlank, NewBlankIsTheBlankRecordWithoutMessage) {
  testkit::RecordingErrors sink;
  const auto record = monster_new_blank(MONSTER_PARTY_SIZE, sink);
  ASSERT_TRUE(record.has_value());
  Bytes expected(MONSTER_PARTY_SIZE);
  monster_make_blank(expected);
  EXPECT_EQ(*record, expected);
  EXPECT_TRUE(sink.messages.empty());
}

TEST(MonsterBlank, NewBlankThatCannotBeHadShowsTheMemoryMessage) {
  testkit::RecordingErrors sink;
  EXPECT_FALSE(monster_new_blank(std::numeric_limits<std::size_t>::max(), sink).has_value());
  EXPECT_EQ(sink.messages, std::vector<std::string>{gbk("没有分配内存                  .")});
}

TEST(MonsterBlank, StoreBlankWritesTheStoredFormAndRefusesOtherLengths) {
  for (std::size_t length : {MONSTER_STORED_SIZE, MONSTER_PARTY_SIZE}) {
    Bytes place(length, 0x77);
    ASSERT_EQ(monster_store_blank(place), 0);
    Bytes blank(length);
    monster_make_blank(blank);
    EXPECT_EQ(place, crypt(blank, MONSTER_ENCODE));
    EXPECT_NE(place, blank);  // the block bytes carry the key stream of checksum 0
  }
  for (std::size_t length : {0u, 135u, 137u, 235u}) {
    Bytes place(length, 0x77);
    EXPECT_EQ(monster_store_blank(place), -1);
    EXPECT_EQ(place, Bytes(length, 0x77));
  }
}

}  // namespace
}  // namespace tanager

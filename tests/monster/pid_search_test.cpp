/*
 * Checks the random generator's arithmetic and then the PID search that draws from it. Seeds are
 * fixed, so each run sees the same PIDs. search_many runs repeated searches on one generator, and
 * the tests check the properties of the results, the low bytes reached and that a replay gives the
 * same PID.
 */
#include <gtest/gtest.h>

#include <set>

#include "monster/derived_values.h"
#include "monster/pid_search.h"
#include "monster/random.h"

namespace tanager {
namespace {

TEST(RandomGenerator, AdvancesTheStateBeforeEachDraw) {
  RandomGenerator random(0);
  EXPECT_EQ(random.draw(0, 0xFFFFFFFF), 62390761u);  // the full range yields the state itself
  EXPECT_EQ(random.state(), 62390761u);
  // The unsigned arithmetic wraps at 32 bits, as the generator's state does. The draw is then the
  // minimum plus the state modulo the range's size, here 10 for 100 to 109.
  const uint32_t next = 62390761u * 39894229u + 62390761u;
  EXPECT_EQ(random.draw(100, 109), 100 + next % 10);
  EXPECT_EQ(random.draw(7, 7), 7u);
  // A range ending at the largest 32-bit value: its size is 2, and the result must not wrap past
  // the end.
  const uint32_t top = random.draw(0xFFFFFFFE, 0xFFFFFFFF);
  EXPECT_EQ(top, 0xFFFFFFFE + random.state() % 2);
}

struct Request {
  uint32_t nature;
  uint32_t parity;
  int gender_mode;
  bool want_shiny;
  uint32_t trainer_id;
};

// One generator serves all the searches, each going on from where the last one stopped. A search
// without a result fails the test and is left out, so the list can be shorter than count.
std::vector<uint32_t> search_many(const Request& request, int count, uint32_t seed) {
  RandomGenerator random(seed);
  std::vector<uint32_t> pids;
  for (int i = 0; i < count; ++i) {
    const auto pid = pid_search(random, request.nature, request.parity, request.gender_mode, request.want_shiny,
                                request.trainer_id);
    EXPECT_TRUE(pid.has_value());
    if (pid) pids.push_back(*pid);
  }
  return pids;
}

TEST(PidSearch, EveryPidHasTheWantedNatureAbilityGenderAndShininess) {
  struct Case {
    Request request;
    uint32_t low_byte_min;
    uint32_t low_byte_max;
  };
  // The wanted gender narrows the low byte: 1 to 15 for female, 240 to 254 for male. With even
  // parity the female range leaves 2 to 14.
  for (const Case& c : {
           Case{{3, 0, PID_GENDER_FEMALE, false, 0}, 1, 15},
           Case{{24, 1, PID_GENDER_MALE, false, 0x0000FFFF}, 240, 254},
           Case{{0, 1, PID_GENDER_ANY, true, 0x1234ABCD}, 1, 254},
           Case{{17, 0, PID_GENDER_FEMALE, true, 0}, 1, 15},
       }) {
    const Request& r = c.request;
    SCOPED_TRACE(testing::Message() << r.nature << " " << r.parity << " " << r.gender_mode << " " << r.want_shiny);
    // Shiny PIDs are rare, so fewer of them are asked for.
    for (uint32_t pid : search_many(r, r.want_shiny ? 20 : 300, 12345)) {
      EXPECT_EQ(pid_nature(pid), static_cast<int>(r.nature));
      EXPECT_EQ(pid & 1, r.parity);
      EXPECT_GE(pid & 0xFF, c.low_byte_min);
      EXPECT_LE(pid & 0xFF, c.low_byte_max);
      EXPECT_EQ(pid_shiny(pid, r.trainer_id), r.want_shiny);
    }
  }
}

TEST(PidSearch, NoPreferenceTakesTheWholeRangeButNeverLowByte0Or255) {
  for (uint32_t parity : {0u, 1u}) {
    SCOPED_TRACE(parity);
    std::set<uint32_t> low_bytes;
    // 4000 searches for 127 possible values give about 31 each, enough to reach them all. The set
    // is ordered, so its ends are the lowest and highest byte.
    for (uint32_t pid : search_many({5, parity, PID_GENDER_ANY, false, 0}, 4000, 99)) low_bytes.insert(pid & 0xFF);
    // Every low byte of the parity in 1-254 is reached, and 0 (even) and 255 (odd) never are.
    EXPECT_EQ(low_bytes.size(), 127u);
    EXPECT_EQ(*low_bytes.begin(), parity == 0 ? 2u : 1u);
    EXPECT_EQ(*low_bytes.rbegin(), parity == 0 ? 254u : 253u);
  }
}

TEST(PidSearch, DrawsFromTheSharedGenerator) {
  RandomGenerator random(7);
  const auto first = pid_search(random, 3, 0, PID_GENDER_FEMALE, false, 0);
  const auto second = pid_search(random, 3, 0, PID_GENDER_FEMALE, false, 0);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  // A new generator with the same seed has to give the first PID again, so the result depends on
  // the generator's state and the request alone.
  RandomGenerator replay(7);
  EXPECT_EQ(pid_search(replay, 3, 0, PID_GENDER_FEMALE, false, 0), first);
}

}  // namespace
}  // namespace tanager

/*
 * Drives the PID dialog through a scripted shell: each test queues a script that plays the user,
 * and run() opens the dialog, lets the script act and hands back the PID chosen, if any. The
 * scripts read results from the PID field while the dialog is open, because cancelling returns
 * nothing. The tests check that searches obey the selected nature, ability, gender and shininess,
 * that opening derives those selections from the caller's PID, and what each way of closing
 * returns.
 */
#include "editors/pid_generator.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/gbk.h"
#include "monster/derived_values.h"
#include "monster/name_tables.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/scripted_shell.h"

namespace tanager {
namespace {

using namespace pid_generator_ids;

constexpr int32_t BULBASAUR = 1;  // gender threshold 31
constexpr int32_t DITTO = 132;    // genderless

class PidGeneratorTest : public testing::Test {
 protected:
  // The script must be queued before the generator starts, as the dialog takes it on opening. The
  // pending check then fails the test if no dialog used it.
  std::optional<uint32_t> run(const PidRequest& request, testkit::ScriptedShell::Script script) {
    shell.queue(PID_GENERATOR_TEMPLATE, std::move(script));
    const std::optional<uint32_t> chosen = run_pid_generator(shell, nullptr, random, errors, request);
    shell.expect_no_pending();
    return chosen;
  }

  testkit::ScriptedShell shell;
  testkit::RecordingErrors errors;
  // A fixed seed repeats the same searches on each run, so a failure can be reproduced.
  RandomGenerator random{20240101};
};

// Finds the entry by its text, so the tests don't depend on the order of the list.
void pick_nature(ui::Dialog& dialog, int nature) {
  const int index = dialog.find_exact(NATURE, nature_name_of(nature));
  ASSERT_GE(index, 0);
  EXPECT_TRUE(dialog.user_pick(NATURE, index));
}

TEST_F(PidGeneratorTest, EverySearchMeetsTheStatedNatureAbilityGenderAndShininess) {
  const PidRequest request{0, 12345, BULBASAUR};
  // Lives outside the script so that the last PID shown can be compared with the returned one
  // after the dialog has closed.
  std::optional<uint32_t> last;
  const auto chosen = run(request, [&last](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.entry_count(NATURE), 25);
    pick_nature(dialog, 3);
    EXPECT_TRUE(dialog.user_click(FIRST_ABILITY));
    EXPECT_TRUE(dialog.user_click(FEMALE));
    EXPECT_FALSE(dialog.checked(SHINY));
    for (int search = 0; search < 50; ++search) {
      EXPECT_TRUE(dialog.user_click(GENERATE_AGAIN));
      const auto pid = dialog.get_uint(PID);
      ASSERT_TRUE(pid.has_value());
      // Nature is the remainder by 25, an even PID means the first ability, and with trainer 0 the
      // two halves must XOR to more than 7. For example, 1048578 (0x00100002) passes: remainder 3,
      // even, low byte 2, and 2 XOR 16 = 18. The female range 1 to 15 is narrower than the
      // threshold of 31 requires.
      EXPECT_EQ(*pid % 25, 3u);
      EXPECT_EQ(*pid % 2, 0u);
      EXPECT_GE(*pid & 0xFF, 1u);
      EXPECT_LE(*pid & 0xFF, 15u);
      EXPECT_GT((*pid & 0xFFFF) ^ (*pid >> 16), 7u);
      last = pid;
    }
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(chosen, last);
}

TEST_F(PidGeneratorTest, AShinyMaleOfTheSecondAbilityForATrainer) {
  // Two 16-bit halves that XOR to 13020, so a shiny PID needs halves whose own XOR lies between
  // 13016 and 13023.
  const uint32_t trainer = 4321 | (8765u << 16);
  run(PidRequest{trainer, 0, BULBASAUR}, [trainer](ui::Dialog& dialog) {
    dialog.user_click(SECOND_ABILITY);
    dialog.user_click(MALE);
    dialog.user_click(SHINY);
    for (int search = 0; search < 5; ++search) {
      dialog.user_click(GENERATE_AGAIN);
      const uint32_t pid = dialog.get_uint_or_zero(PID);
      EXPECT_EQ(pid % 2, 1u);
      EXPECT_GE(pid & 0xFF, 240u);
      EXPECT_LE(pid & 0xFF, 254u);
      EXPECT_TRUE(pid_shiny(pid, trainer));
    }
    dialog.user_click(ui::ID_CANCEL);
  });
}

// A genderless species takes any low byte but the two no mixed threshold could read.
TEST_F(PidGeneratorTest, AGenderlessSpeciesDisablesTheGenderButtonsAndAvoidsLowBytes0And255) {
  run(PidRequest{0, 0x12345678, DITTO}, [](ui::Dialog& dialog) {
    EXPECT_FALSE(dialog.enabled(MALE));
    EXPECT_FALSE(dialog.enabled(FEMALE));
    // The click is refused, so a script can't force a gender on this species.
    EXPECT_FALSE(dialog.user_click(FEMALE));
    // With evenly spread low bytes, 400 searches would meet 0 or 255 about three times, enough to
    // make a missing exclusion likely to show.
    for (int search = 0; search < 400; ++search) {
      dialog.user_click(GENERATE_AGAIN);
      const uint32_t low_byte = dialog.get_uint_or_zero(PID) & 0xFF;
      ASSERT_GE(low_byte, 1u);
      ASSERT_LE(low_byte, 254u);
    }
    dialog.user_click(ui::ID_CANCEL);
  });
}

TEST_F(PidGeneratorTest, OpeningDescribesTheCallersPid) {
  struct Case {
    PidRequest request;
    int nature;
    int ability;
    int gender;
    bool shiny;
  };
  // Each row is worked out from the PID. 128 leaves 3 by 25, is even, and its low byte is not
  // below 127, so male. 31 leaves 6, is odd, and sits exactly on the threshold of 31, which
  // already counts as male. Trainer 8 with PID 0 gives an XOR of 8, the first value that is not
  // shiny.
  const Case cases[] = {
      {{0, 100, SPECIES_UNKNOWN}, 0, FIRST_ABILITY, FEMALE, false},  // threshold 127 without a species
      {{0, 128, SPECIES_UNKNOWN}, 3, FIRST_ABILITY, MALE, false},
      {{5 | (2u << 16), 0, BULBASAUR}, 0, FIRST_ABILITY, FEMALE, true},  // 5 XOR 2 = 7
      {{8, 0, BULBASAUR}, 0, FIRST_ABILITY, FEMALE, false},
      {{0, 0x12345678, BULBASAUR}, 21, FIRST_ABILITY, MALE, false},
      {{0, 31, BULBASAUR}, 6, SECOND_ABILITY, MALE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.pid);
    run(c.request, [&c](ui::Dialog& dialog) {
      EXPECT_EQ(dialog.text(PID), std::to_string(c.request.pid));
      EXPECT_EQ(dialog.selected_text(NATURE), nature_name_of(c.nature));
      EXPECT_TRUE(dialog.checked(c.ability));
      EXPECT_TRUE(dialog.checked(c.gender));
      EXPECT_TRUE(dialog.enabled(MALE));
      EXPECT_EQ(dialog.checked(SHINY), c.shiny);
      dialog.user_click(ui::ID_CANCEL);
    });
  }
}

TEST_F(PidGeneratorTest, CancelAfterSearchesGivesNothingAndOkTheShownPid) {
  EXPECT_EQ(run(PidRequest{0, 777, BULBASAUR},
                [](ui::Dialog& dialog) {
                  // The search and the new nature change only the dialog; cancelling drops both.
                  dialog.user_click(GENERATE_AGAIN);
                  pick_nature(dialog, 10);
                  dialog.user_click(ui::ID_CANCEL);
                }),
            std::nullopt);
  // Closing the window counts as cancelling, while OK without a search returns the caller's own
  // PID.
  EXPECT_EQ(run(PidRequest{0, 777, BULBASAUR}, [](ui::Dialog& dialog) { dialog.user_close(); }), std::nullopt);
  EXPECT_EQ(run(PidRequest{0, 777, BULBASAUR}, [](ui::Dialog& dialog) { dialog.user_click(ui::ID_OK); }), 777u);
  EXPECT_EQ(run(PidRequest{0, 777, BULBASAUR},
                [](ui::Dialog& dialog) {
                  // An emptied field is accepted as 0, a real result distinct from nullopt, and
                  // shows no error message.
                  dialog.set_text(PID, "");
                  dialog.user_click(ui::ID_OK);
                }),
            0u);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace tanager

// The personality value generator "性格值生成" (template 6): the person states a nature, an ability
// slot, a gender and whether the monster is shiny, and gets a random PID that has them. The monster
// editor and the event editor open it.
#pragma once

#include <cstdint>
#include <optional>

#include "base/error_sink.h"
#include "monster/random.h"
#include "ui/dialog.h"
#include "ui/shell.h"
#include "ui/template.h"

namespace tanager {

inline constexpr int PID_GENERATOR_TEMPLATE = 6;

namespace pid_generator_ids {
inline constexpr int PID = 103;
inline constexpr int NATURE = 105;
inline constexpr int FIRST_ABILITY = 107;
inline constexpr int SECOND_ABILITY = 108;
inline constexpr int MALE = 110;
inline constexpr int FEMALE = 111;
inline constexpr int SHINY = 112;
inline constexpr int GENERATE_AGAIN = 101;
}  // namespace pid_generator_ids

struct PidRequest {
  uint32_t trainer_id = 0;  // ot_id in the low, ot_secret_id in the high 16 bits
  uint32_t pid = 0;         // shown when the dialog opens
  int32_t species = -1;     // for the gender rule; -1 (SPECIES_UNKNOWN) when the caller has none
};

const ui::DialogTemplate& pid_generator_template();

// The PID in the field when the person confirms (0 for an empty field), nothing when they cancel.
std::optional<uint32_t> run_pid_generator(ui::Shell& shell, ui::Dialog* owner, RandomGenerator& random,
                                          ErrorSink& errors, const PidRequest& request);

}  // namespace tanager

// The real Platinum save of the fixtures, which every editor is confirmed untouched against.
#pragma once

#include "save/save_image.h"

namespace tanager::testkit {

// Below tests/fixtures/.
inline constexpr const char* PLATINUM_SAVE = "saves/platinum/rocs_Pokemon_Platinum.sav";

// The real save loaded as the editor loads it (blocks selected, no hooks, no error sink).
SaveImage real_save();

}  // namespace tanager::testkit

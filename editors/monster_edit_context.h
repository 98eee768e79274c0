// What the monster editor shares with the status editor it opens: the place the record came from and
// the plain working copy that both edit. Only the monster editor's OK writes the copy back.
#pragma once

#include <cstdint>
#include <vector>

#include "editors/monster_place.h"

namespace tanager {

struct MonsterEditContext {
  MonsterPlace stored;           // the record in its place, stored form
  std::vector<uint8_t> working;  // plain form, as long as the place; empty while no copy is open
  bool busy = false;             // set while the editor rewrites the level or the experience itself
};

}  // namespace tanager

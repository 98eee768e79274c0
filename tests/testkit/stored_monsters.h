// Monster records made in code: a monster of a species, PID and nickname, stored as the game stores it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tanager::testkit {

// A stored record of 136 (box) or 236 (party) bytes; the nickname is GBK.
std::vector<uint8_t> stored_monster(std::size_t length, uint16_t species, uint32_t pid, const std::string& nickname);

}  // namespace tanager::testkit

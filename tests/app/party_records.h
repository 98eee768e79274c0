// Party records made in code: a monster of a species, PID and nickname, stored as the game stores it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tanager::testkit {

// A stored party record (236 bytes); the nickname is GBK.
std::vector<uint8_t> stored_party_monster(uint16_t species, uint32_t pid, const std::string& nickname);

}  // namespace tanager::testkit

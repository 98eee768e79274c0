// Monster records made in code: a monster of a species, PID and nickname, stored as the game stores it,
// and the two forms of a record turned into each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tanager::testkit {

// A stored record of 136 (box) or 236 (party) bytes; the nickname is GBK.
std::vector<uint8_t> stored_monster(std::size_t length, uint16_t species, uint32_t pid, const std::string& nickname);

// A plain record of 136 or 236 bytes: the blank record with a species, a PID and an experience total.
std::vector<uint8_t> plain_monster(std::size_t length, uint16_t species, uint32_t pid, uint32_t experience = 0);
// The stored form of a plain record, with its checksum made right first.
std::vector<uint8_t> stored_of(std::vector<uint8_t> plain);
// The plain form of a stored record; fails the test (and gives nothing) for a length the codec refuses.
std::vector<uint8_t> plain_of(std::span<const uint8_t> stored);

}  // namespace tanager::testkit

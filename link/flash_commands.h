// The bytes of the adapter firmware's flash commands, for the protocol code and the simulated firmware
// that answers it.
#pragma once

#include <array>
#include <cstdint>

namespace tanager {

inline constexpr uint8_t CMD_PORT = 0x02;      // 02 register value: set a port register
inline constexpr uint8_t CMD_WRITE = 0x04;     // 04 97 9B a2 a1 a0 n2 n1 n0, then n data bytes
inline constexpr uint8_t CMD_READ = 0x05;      // 05 97 9B a2 a1 a0 01, then 64-byte frames on the data pipe
inline constexpr uint8_t CMD_READ_END = 0x06;  // 06, then one frame more, of no meaning
inline constexpr uint8_t CMD_ERASE = 0x09;     // 09 97, no answer
inline constexpr uint8_t PORT_CONTROL = 0x97;  // the register naming the cartridge port in every flash command
inline constexpr uint8_t FLASH_SELECT = 0x9B;
inline constexpr uint8_t READ_BLOCK_MODE = 0x01;
inline constexpr uint8_t PORT_CARTRIDGE = 1u << 2;  // the port value bit the init sets
inline constexpr std::array<uint8_t, 12> INIT_COMMANDS = {CMD_PORT, 0x94, 0x00, CMD_PORT, 0x9D, 0xFF,
                                                          CMD_PORT, 0x95, 0x00, CMD_PORT, 0x9E, 0x00};

}  // namespace tanager

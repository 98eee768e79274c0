// Any record of a valid length decodes and encodes back to itself (and the other way round); any other
// length is refused without touching the destination.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "monster/monster_record.h"

using namespace tanager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::vector<uint8_t> input(data, data + size);
  std::vector<uint8_t> once(size, 0xA5), back(size, 0x5A);
  if (!monster_length_valid(size)) {
    if (monster_crypt(once, input, MONSTER_DECODE) != -1 || monster_crypt(once, input, MONSTER_ENCODE) != -1 ||
        monster_crypt(input, MONSTER_DECODE) || once != std::vector<uint8_t>(size, 0xA5))
      std::abort();
    return 0;
  }
  for (int direction : {MONSTER_DECODE, MONSTER_ENCODE}) {
    const int inverse = direction == MONSTER_DECODE ? MONSTER_ENCODE : MONSTER_DECODE;
    if (monster_crypt(once, input, direction) != 0 || monster_crypt(back, once, inverse) != 0 || back != input)
      std::abort();
    // In place gives the same bytes as into another buffer.
    std::vector<uint8_t> in_place = input;
    if (monster_crypt(in_place, in_place, direction) != 0 || in_place != once) std::abort();
  }
  return 0;
}

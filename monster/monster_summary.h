// What a place label shows of a stored record: its nickname, species and gender code.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/error_sink.h"

namespace tanager {

struct MonsterSummary {
  std::string nickname;  // GBK
  uint16_t species;      // 0: the place counts as empty
  int gender;            // GenderCode
};

// Decodes a stored record of 136 or 236 bytes. Nothing, without a message, for another length;
// nothing after "口袋怪兽数据解密失败                ." when the record cannot be decoded, or after
// "没有分配内存                  ." when the nickname cannot be had.
std::optional<MonsterSummary> monster_summary(std::span<const uint8_t> stored, ErrorSink& errors);

}  // namespace tanager

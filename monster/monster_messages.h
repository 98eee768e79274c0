// The fixed texts that the monster record layer reports through an ErrorSink, as UTF-8 source text
// (turned into GBK with gbk() where they are shown).
#pragma once

#include <string_view>

namespace tanager {

inline constexpr std::string_view MONSTER_NO_MEMORY_TEXT = "没有分配内存                  .";
inline constexpr std::string_view MONSTER_DECODE_FAILED_TEXT = "口袋怪兽数据解密失败                .";

}  // namespace tanager

/*
 * Builds two constant tables at compile time, one for accessories and one for seals, and moves
 * single numbers between a general block and the bits a table row describes. The row number is the
 * common key: it picks the label, the edit ID, the limit and the place in the block. Callers take
 * a table as a span and pass its rows to the read and write functions, which know nothing of
 * accessories or seals and keep no state.
 */
#include "save/counter_fields.h"

#include <algorithm>
#include <array>

namespace tanager {

namespace {

constexpr int FIRST_EDIT = 102;
constexpr int EDIT_STEP = 2;
// Steps by two because the ID just below each edit belongs to its label: row 0 has edit 102 and
// label 101, row 99 has edit 300.
constexpr int edit_of_row(int row) { return FIRST_EDIT + EDIT_STEP * row; }

// The position in this list is the row, so moving a name would put it on another row's bits.
constexpr const char* ACCESSORY_NAMES[ACCESSORY_ROWS] = {
    "白色柔毛", "黄色柔毛", "粉色柔毛", "茶色柔毛", "黑色柔毛", "橙色柔毛", "滚圆的石头", "闪闪发光的石头",
    "努力的石头", "坚硬的石头", "漆黑的石头", "小石头", "粉色的鳞片", "蓝色的鳞片", "绿色的鳞片", "紫色的鳞片",
    "大的鳞片", "细小的鳞片", "蓝色的羽毛", "红色的羽毛", "黄色的羽毛", "白色的羽毛", "黑色小胡子", "白色小胡子",
    "黑胡子", "白胡子", "小叶子", "大叶子", "细长的叶子", "爪尖", "角尖", "瘦蘑菇", "肥蘑菇", "树桩",
    "漂亮的水滴", "漂亮的雪花", "闪烁的火花", "熊熊的火焰", "奇异的火焰", "展现出的气势", "不可思议的汤匙",
    "看不清的烟", "毒液的精华", "富豪硬币", "骇人的东西", "弹簧", "稀有的碎片", "哼唱的音符", "闪光粉", "亮亮粉",
    "红花", "粉花", "白花", "蓝花", "橙花", "黄花", "团团圈眼镜", "漆黑的眼镜", "农林规格的眼镜", "甜甜糖果",
    "彩色纸屑",
    // From here on the player owns one or none.
    "色彩鲜艳的洋伞", "油纸伞", "聚光灯", "披风", "台式麦克风", "冲浪板", "地毯", "令人怀念的陶管", "软软的床",
    "玻璃球", "个人展示看板", "粉红染色剂", "大红染色剂", "蓝色染色剂", "黄色染色剂", "绿色染发剂", "粉色气球",
    "红色气球", "蓝色气球", "黄色气球", "绿色气球", "女式礼服", "丝绸帽", "丝绸面纱", "轻飘的头巾", "博士帽",
    "鲜花的舞台", "金色刀架", "玻璃舞台", "徽章架", "方形舞台", "嫩苗龟假面", "小火猴假面", "圆企鹅假面", "大树",
    "旗", "王冠", "冠状物", "流星",
};

constexpr int FIRST_FLAG_ROW = 61;
constexpr uint32_t NIBBLE_BITS = 4;

// The most of each kind the game lets the player hold, by the first row of its run.
constexpr uint32_t accessory_max(int row) {
  // The first matching bound wins, so the bounds must stay in ascending order. No limit may exceed
  // what the row's bits can hold, which is 15 for a nibble.
  if (row < 6) return 15;
  if (row < 12) return 12;
  if (row < 50) return 10;
  if (row < FIRST_FLAG_ROW) return 9;
  return 1;
}

constexpr std::array<CounterField, ACCESSORY_ROWS> make_accessory_fields() {
  std::array<CounterField, ACCESSORY_ROWS> fields{};
  for (int row = 0; row < ACCESSORY_ROWS; ++row) {
    CounterField& field = fields[row];
    field.control_id = edit_of_row(row);
    field.max = accessory_max(row);
    field.caption = ACCESSORY_NAMES[row];
    const auto k = static_cast<uint32_t>(row);
    if (row < FIRST_FLAG_ROW) {
      // Two rows share a byte: row 7 gets offset 0x4E3B and first bit 4, the high nibble.
      field.offset = ACCESSORY_COUNTS + k / 2;
      field.first_bit = (k % 2) * NIBBLE_BITS;
      field.bit_count = NIBBLE_BITS;
    } else {
      // Flags count from zero again in their own area: row 99 is flag 38, which is bit 6 of byte
      // 0x4E5C.
      const uint32_t flag = k - FIRST_FLAG_ROW;
      field.offset = ACCESSORY_FLAGS + flag / 8;
      field.first_bit = flag % 8;
      field.bit_count = 1;
    }
  }
  return fields;
}

constexpr auto ACCESSORY_FIELDS = make_accessory_fields();

constexpr const char* SEAL_NAMES[SEAL_ROWS] = {
    "心形贴纸A", "心形贴纸B", "心形贴纸C", "心形贴纸D", "心形贴纸E", "心形贴纸F",
    "星形贴纸A", "星形贴纸B", "星形贴纸C", "星形贴纸D", "星形贴纸E", "星形贴纸F",
    "线条贴纸A", "线条贴纸B", "线条贴纸C", "线条贴纸D",
    "雾之贴纸A", "雾之贴纸B", "雾之贴纸C", "雾之贴纸D",
    "电之贴纸A", "电之贴纸B", "电之贴纸C", "电之贴纸D",
    "泡沫贴纸A", "泡沫贴纸B", "泡沫贴纸C", "泡沫贴纸D",
    "火之贴纸A", "火之贴纸B", "火之贴纸C", "火之贴纸D",
    "碎片贴纸A", "碎片贴纸B", "碎片贴纸C", "碎片贴纸D",
    "花朵贴纸A", "花朵贴纸B", "花朵贴纸C", "花朵贴纸D", "花朵贴纸E", "花朵贴纸F",
    "音符贴纸A", "音符贴纸B", "音符贴纸C", "音符贴纸D", "音符贴纸E", "音符贴纸F", "音符贴纸G",
    "字母贴纸A", "字母贴纸B", "字母贴纸C", "字母贴纸D", "字母贴纸E", "字母贴纸F", "字母贴纸G",
    "字母贴纸H", "字母贴纸I", "字母贴纸J", "字母贴纸K", "字母贴纸L", "字母贴纸M", "字母贴纸N",
    "字母贴纸O", "字母贴纸P", "字母贴纸Q", "字母贴纸R", "字母贴纸S", "字母贴纸T", "字母贴纸U",
    "字母贴纸V", "字母贴纸W", "字母贴纸X", "字母贴纸Y", "字母贴纸Z", "字母贴纸!", "字母贴纸?",
};

constexpr uint32_t SEAL_MAX = 99;
constexpr int LINE_SEALS = 12;  // four rows, then the four fog seals
constexpr int FOG_SEALS = 16;
constexpr int SEALS_AFTER_FOG = 20;
constexpr int SWAPPED_RUN = 4;

// The line and fog seals trade edits: the window shows the fog seals' edits 126-132 before the lines'
// 134-140, while the bytes keep the game's order.
constexpr int seal_edit(int row) {
  // Only the edit ID is swapped: row 12 gets edit 134 and row 16 gets 126. The exchange stays
  // one-to-one because the two runs are adjacent and equally long.
  if (row >= LINE_SEALS && row < FOG_SEALS) return edit_of_row(row + SWAPPED_RUN);
  if (row >= FOG_SEALS && row < SEALS_AFTER_FOG) return edit_of_row(row - SWAPPED_RUN);
  return edit_of_row(row);
}

constexpr std::array<CounterField, SEAL_ROWS> make_seal_fields() {
  std::array<CounterField, SEAL_ROWS> fields{};
  for (int row = 0; row < SEAL_ROWS; ++row) {
    fields[row] = {seal_edit(row), SEAL_COUNTS + static_cast<uint32_t>(row), 0, 8, SEAL_MAX, SEAL_NAMES[row]};
  }
  return fields;
}

constexpr auto SEAL_FIELDS = make_seal_fields();

}  // namespace

std::span<const CounterField> accessory_fields() { return ACCESSORY_FIELDS; }
std::span<const CounterField> seal_fields() { return SEAL_FIELDS; }

uint32_t read_counter_field(std::span<const uint8_t> general, const CounterField& field) {
  uint32_t value = 0;
  for (uint32_t j = 0; j < field.bit_count; ++j) {
    const uint32_t bit = field.first_bit + j;
    // The value is not held to max here, so a nibble storing 15 reads as 15 even where the limit
    // is 9.
    if ((general[field.offset + bit / 8] >> (bit % 8)) & 1u) value |= 1u << j;
  }
  return value;
}

void write_counter_field(std::span<uint8_t> general, const CounterField& field, uint32_t value) {
  // Limiting comes first, since the loop drops bits beyond the field's width. Writing 20 to row 7
  // stores 12, so bits 6 and 7 are set and bits 4 and 5 cleared.
  value = std::min(value, field.max);
  for (uint32_t j = 0; j < field.bit_count; ++j) {
    const uint32_t bit = field.first_bit + j;
    uint8_t& byte = general[field.offset + bit / 8];
    const auto mask = static_cast<uint8_t>(1u << (bit % 8));
    byte = ((value >> j) & 1u) ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
  }
}

}  // namespace tanager

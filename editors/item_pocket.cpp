/*
 * Describes where each item list lies in the general block and reads, writes or fills its entries.
 * Each accessor returns one descriptor, and the entry functions work from that descriptor alone,
 * so a new list needs a descriptor but no new access code. Offset arithmetic picks the layout,
 * then the field helpers pick the byte width. Entry indexes are not checked here, so callers must
 * stay below the pocket's slot count.
 */
#include "editors/item_pocket.h"

#include <utility>

#include "base/gbk.h"
#include "base/le.h"
#include "save/save_image.h"

namespace tanager {

namespace {

// The bag pockets lie back to back from 0x630 to 0xD5B as (u16 item, u16 count) pairs.
constexpr uint32_t POCKET_ITEMS_OFFSET = 0x630;
// Each gap divided by 4 bytes per pair gives the slot count of the earlier pocket: (0x8C4 - 0x630)
// / 4 = 165. The slot counts given to bag_pocket below must keep matching these gaps, or writes
// would run into the next pocket.
constexpr uint32_t POCKET_KEY_ITEMS_OFFSET = 0x8C4;
constexpr uint32_t POCKET_TMS_OFFSET = 0x98C;
constexpr uint32_t POCKET_MAIL_OFFSET = 0xB1C;
constexpr uint32_t POCKET_MEDICINE_OFFSET = 0xB4C;
constexpr uint32_t POCKET_BERRIES_OFFSET = 0xBEC;
constexpr uint32_t POCKET_BALLS_OFFSET = 0xCEC;
constexpr uint32_t POCKET_BATTLE_ITEMS_OFFSET = 0xD28;
constexpr uint32_t BAG_WIDTH = 2;
constexpr uint32_t BAG_MAX_COUNT = 999;

// The underground lists lie back to back from 0x4538 to 0x45FF as 40 byte values each; the spheres
// are followed by their 40 level bytes.
constexpr uint32_t UNDERGROUND_TRAPS_OFFSET = 0x4538;
constexpr uint32_t UNDERGROUND_FURNITURE_OFFSET = 0x4560;
constexpr uint32_t UNDERGROUND_GOODS_OFFSET = 0x4588;
// The values fill 0x45B0 to 0x45D7 and the levels 0x45D8 to 0x45FF.
constexpr uint32_t UNDERGROUND_SPHERES_OFFSET = 0x45B0;
constexpr uint32_t UNDERGROUND_WIDTH = 1;
constexpr uint32_t UNDERGROUND_SLOTS = 40;
constexpr uint32_t SPHERE_MAX_LEVEL = 99;

// The descriptor keeps a pointer to the name table, so the table has to live as long as the pocket
// is used.
ItemPocket bag_pocket(uint32_t offset, uint32_t slots, Pocket table) {
  return ItemPocket{offset,      BAG_WIDTH,   0, BAG_MAX_COUNT, slots, gbk("类型编辑    "),
                    gbk("名称"), gbk("数量"), &pocket_item_names(table)};
}

// Without a count caption the counts are neither read nor written. This matters for the traps,
// where the counts would start at 0x4560, the first byte of the furniture list.
ItemPocket underground_list(uint32_t offset, const char* title, uint32_t max_count,
                            std::optional<std::string> count_caption, const NameTable& items) {
  return ItemPocket{offset, UNDERGROUND_WIDTH, 1, max_count, UNDERGROUND_SLOTS, gbk(title), gbk("名称"),
                    std::move(count_caption), &items};
}

// Any width but 2 is treated as one byte, and high bits are cut off: 300 in a one-byte field
// becomes 44.
void write_field(std::span<uint8_t> general, uint32_t offset, uint32_t width, uint32_t value) {
  if (width == 2) {
    write_u16(general, offset, static_cast<uint16_t>(value));
  } else {
    write_u8(general, offset, static_cast<uint8_t>(value));
  }
}

uint32_t read_field(std::span<const uint8_t> general, uint32_t offset, uint32_t width) {
  return width == 2 ? read_u16(general, offset) : read_u8(general, offset);
}

}  // namespace

// A function-local static, so the descriptor is built once on first use and the returned reference
// stays valid; the accessors below work alike.
const ItemPocket& pocket_items() {
  static const ItemPocket pocket = bag_pocket(POCKET_ITEMS_OFFSET, 165, Pocket::Items);
  return pocket;
}
const ItemPocket& pocket_medicine() {
  static const ItemPocket pocket = bag_pocket(POCKET_MEDICINE_OFFSET, 40, Pocket::Medicine);
  return pocket;
}
const ItemPocket& pocket_balls() {
  static const ItemPocket pocket = bag_pocket(POCKET_BALLS_OFFSET, 15, Pocket::Balls);
  return pocket;
}
const ItemPocket& pocket_tms() {
  static const ItemPocket pocket = bag_pocket(POCKET_TMS_OFFSET, 100, Pocket::Machines);
  return pocket;
}
const ItemPocket& pocket_berries() {
  static const ItemPocket pocket = bag_pocket(POCKET_BERRIES_OFFSET, 64, Pocket::Berries);
  return pocket;
}
const ItemPocket& pocket_mail() {
  static const ItemPocket pocket = bag_pocket(POCKET_MAIL_OFFSET, 12, Pocket::Mail);
  return pocket;
}
const ItemPocket& pocket_battle_items() {
  static const ItemPocket pocket = bag_pocket(POCKET_BATTLE_ITEMS_OFFSET, 13, Pocket::Battle);
  return pocket;
}
const ItemPocket& pocket_key_items() {
  static const ItemPocket pocket = bag_pocket(POCKET_KEY_ITEMS_OFFSET, 50, Pocket::Key);
  return pocket;
}

const ItemPocket& underground_traps() {
  static const ItemPocket pocket =
      underground_list(UNDERGROUND_TRAPS_OFFSET, "陷阱编辑    ", 0, std::nullopt, underground_trap_names());
  return pocket;
}
const ItemPocket& underground_furniture() {
  static const ItemPocket pocket =
      underground_list(UNDERGROUND_FURNITURE_OFFSET, "家具编辑  ", 0, std::nullopt, underground_furniture_names());
  return pocket;
}
const ItemPocket& underground_goods() {
  static const ItemPocket pocket =
      underground_list(UNDERGROUND_GOODS_OFFSET, "物品编辑    ", 0, std::nullopt, underground_goods_names());
  return pocket;
}
const ItemPocket& underground_spheres() {
  static const ItemPocket pocket = underground_list(UNDERGROUND_SPHERES_OFFSET, "宝石编辑", SPHERE_MAX_LEVEL,
                                                    gbk("等级  "), underground_sphere_names());
  return pocket;
}

// Entry 3 of pocket_items is at 0x630 + 2 * 2 * 3 = 0x63C; entry 3 of the spheres is at 0x45B0 + 3
// = 0x45B3.
uint32_t entry_value_offset(const ItemPocket& pocket, uint32_t entry) {
  return pocket.separate != 0 ? pocket.offset + pocket.width * entry : pocket.offset + 2 * pocket.width * entry;
}

// For the same entries this gives 0x63E in the pair layout and 0x45B0 + 40 + 3 = 0x45DB in the
// separate one.
uint32_t entry_count_offset(const ItemPocket& pocket, uint32_t entry) {
  return pocket.separate != 0 ? pocket.offset + pocket.width * (pocket.slots + entry)
                              : pocket.offset + 2 * pocket.width * entry + pocket.width;
}

PocketEntry read_pocket_entry(const SaveImage& image, const ItemPocket& pocket, uint32_t entry) {
  const auto general = image.general();
  PocketEntry content;
  content.value = read_field(general, entry_value_offset(pocket, entry), pocket.width);
  if (pocket.has_counts()) content.count = read_field(general, entry_count_offset(pocket, entry), pocket.width);
  return content;
}

void write_pocket_entry(SaveImage& image, const ItemPocket& pocket, uint32_t entry, PocketEntry content) {
  const auto general = image.general();
  write_field(general, entry_value_offset(pocket, entry), pocket.width, content.value);
  if (pocket.has_counts()) write_field(general, entry_count_offset(pocket, entry), pocket.width, content.count);
}

void fill_pocket(SaveImage& image, const ItemPocket& pocket, uint32_t count) {
  if (!image.present) return;
  const NameTable& items = *pocket.items;
  for (uint32_t entry = 0; entry < pocket.slots; ++entry) {
    const std::size_t row = entry + 1;  // row 0 is the empty entry
    // Items beyond the slots are left out. A table of 11 rows in a pocket of 15 slots fills
    // entries 0 to 9 from rows 1 to 10 and clears entries 10 to 14. The count is not capped to
    // max_count.
    const PocketEntry content =
        row < items.size() ? PocketEntry{static_cast<uint32_t>(items[row].number), count} : PocketEntry{};
    write_pocket_entry(image, pocket, entry, content);
  }
}

}  // namespace tanager

// The fixed-length item lists of the general block: the eight bag pockets and the four underground
// lists. One descriptor tells where a list lies, how its entries are laid out, which items it may hold
// and how the item-list editor labels it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "monster/name_tables.h"

namespace tanager {

class SaveImage;

struct ItemPocket {
  uint32_t offset;     // general block offset of the list
  uint32_t width;      // bytes of one value and of one count: 1 or 2
  uint32_t separate;   // 0: (value, count) pairs; otherwise all the values, then all the counts
  uint32_t max_count;  // largest count; 0 when the list has no counts
  uint32_t slots;      // number of entries
  std::string title;         // GBK: caption of the editor window
  std::string name_caption;  // GBK: header of the name column and label of the item choice
  std::optional<std::string> count_caption;  // GBK; none: the list holds values only
  const NameTable* items;    // row 0 is the empty entry (0, "(空缺)")

  bool has_counts() const { return count_caption.has_value(); }
};

const ItemPocket& pocket_items();
const ItemPocket& pocket_medicine();
const ItemPocket& pocket_balls();
const ItemPocket& pocket_tms();
const ItemPocket& pocket_berries();
const ItemPocket& pocket_mail();
const ItemPocket& pocket_battle_items();
const ItemPocket& pocket_key_items();
const ItemPocket& underground_traps();
const ItemPocket& underground_spheres();
const ItemPocket& underground_goods();
const ItemPocket& underground_furniture();

// General block offsets of entry i's value and count. A list without counts has no count address.
uint32_t entry_value_offset(const ItemPocket& pocket, uint32_t entry);
uint32_t entry_count_offset(const ItemPocket& pocket, uint32_t entry);

// One entry as the save holds it; value 0 is an empty entry. Lists without counts read count 0.
struct PocketEntry {
  uint32_t value = 0;
  uint32_t count = 0;
};

PocketEntry read_pocket_entry(const SaveImage& image, const ItemPocket& pocket, uint32_t entry);
// Writes the value, and the count when the list has counts, in the pocket's width (the low bytes of
// each); counts are stored as given, callers clamp them.
void write_pocket_entry(SaveImage& image, const ItemPocket& pocket, uint32_t entry, PocketEntry content);

// Fills the list with every item of its table from row 1 on, in table order, each with this count;
// entries beyond the table are emptied (value 0, count 0). Does nothing without an image.
void fill_pocket(SaveImage& image, const ItemPocket& pocket, uint32_t count);

}  // namespace tanager

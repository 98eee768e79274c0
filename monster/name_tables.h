// The name tables: every number the save holds for a game thing is shown as a name and chosen back by
// name. A table is a list of (number, name) rows in display order; row 0 is its default row. Names are
// GBK and compared whole, byte for byte, blanks included.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/name_rows.h"

namespace tanager {

struct NameEntry {
  int32_t number;
  std::string name;  // GBK
};

using NameTable = std::vector<NameEntry>;

// The text that stands for a number no table names: "(???:[%u])", the number read as unsigned 32 bits.
std::string unknown_number_text(int32_t number);

// Number to name over every row from row 0; a number no row holds gives its unknown-number text.
std::string name_of(const NameTable& table, int32_t number);
// Name to number: an unknown-number text gives its number, whatever the table; otherwise the rows from
// row 1 are searched, and a text no row holds gives row 0's number.
int32_t number_of(const NameTable& table, const std::string& text);

// The eight bag pocket tables in bag order (items, medicine, balls, machines, berries, mail, battle
// items, key items); together they name every item once.
const std::vector<const NameTable*>& item_name_lists();
// Item lookups over the pocket tables: the first list from row 1, every later list from row 0. A number
// or text no list holds gives the first list's row 0 ("(空缺)", 0); there is no unknown-number text.
std::string item_name_of(std::span<const NameTable* const> lists, int32_t number);
int32_t item_number_of(std::span<const NameTable* const> lists, const std::string& text);

// Species and nature lookups search from row 1. A number no row holds gives row 0's name ("(空缺)", the
// first nature); a text no row holds gives 0. Neither reads unknown-number texts.
std::string species_name_of(int32_t number);
int32_t species_number_of(const std::string& text);
std::string nature_name_of(int32_t number);
int32_t nature_number_of(const std::string& text);

// The tables, built on first use.
const NameTable& species_names();
const NameTable& nature_names();
const NameTable& move_names();
const NameTable& ability_names();
const NameTable& ball_names();  // the ball pocket
const NameTable& location_names();
const NameTable& language_names();
const NameTable& origin_game_names();
const NameTable& link_appearance_names();
const NameTable& pocket_item_names(Pocket pocket);
const NameTable& underground_trap_names();
const NameTable& underground_sphere_names();
const NameTable& underground_goods_names();
const NameTable& underground_furniture_names();
const NameTable& wallpaper_names();
const NameTable& poffin_flavour_names();
const NameTable& poketch_app_names();
const NameTable& gift_type_names();
// The alternate forms of a species, numbered by form number; null for a species without forms.
const NameTable* form_names(int32_t species);

}  // namespace tanager

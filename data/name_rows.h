// The constant rows of the name tables: (number, name) in row order, which is display order. Names are
// UTF-8 here; monster/name_tables turns each table into GBK once, on first use. Trailing blanks are part
// of a name wherever a table carries them.
#pragma once

#include <cstdint>
#include <span>
#include "base/plain_text.h"
#include "data/shown_name.h"

namespace tanager {

struct NameRow {
  consteval NameRow(int32_t number, const char* name)
      : number(number), name(name), shown(shown_name(name)) {}

  int32_t number;
  const char* name;  // UTF-8
  PlainText shown;  // the name without its padding
};

// Generated from the game data tables by tools/gen_name_tables.py.
std::span<const NameRow> move_name_rows();
std::span<const NameRow> ability_name_rows();
std::span<const NameRow> location_name_rows();

// The bag pockets in bag order; each pocket's rows begin with (0, "(空缺)").
enum class Pocket { Items, Medicine, Balls, Machines, Berries, Mail, Battle, Key };
inline constexpr int POCKET_COUNT = 8;
std::span<const NameRow> pocket_name_rows(Pocket pocket);
// The row of an item, by its number: the one the item lists' search finds (the items pocket from row 1,
// every later pocket from row 0), or the items pocket's row 0 ("(空缺)") for a number no pocket names.
const NameRow& item_name_row(int32_t number);

// Written by hand.
std::span<const NameRow> language_name_rows();
std::span<const NameRow> origin_game_name_rows();
std::span<const NameRow> link_appearance_name_rows();
std::span<const NameRow> underground_trap_name_rows();
std::span<const NameRow> underground_sphere_name_rows();
std::span<const NameRow> underground_goods_name_rows();
std::span<const NameRow> underground_furniture_name_rows();
std::span<const NameRow> wallpaper_name_rows();
std::span<const NameRow> poffin_flavour_name_rows();
std::span<const NameRow> poketch_app_name_rows();
std::span<const NameRow> gift_type_name_rows();

// The alternate forms of one species group, numbered by form number; second_species is 0 for a group
// of one species.
struct FormNameList {
  int32_t species;
  int32_t second_species;
  std::span<const NameRow> rows;
};
std::span<const FormNameList> form_name_lists();

}  // namespace tanager

/*
 * Turns the UTF-8 row sources into GBK tables, each built when first asked for and then kept in a
 * function-local static. Later calls convert nothing, and the references and pointers handed out
 * stay valid while the program runs. The pocket tables are built together, and the ball names and
 * the item list refer to those same objects rather than to copies.
 */
#include "monster/name_tables.h"

#include <array>

#include "base/gbk.h"
#include "data/nature_table.h"
#include "data/species_table.h"

namespace tanager {

namespace {

// The UTF-8 rows as a GBK table. The species and nature tables end in a row without a name.
template <typename Row>
NameTable from_rows(std::span<const Row> rows) {
  std::vector<NameEntry> entries;
  entries.reserve(rows.size());
  for (const Row& row : rows) {
    // The end row must stop the loop before its null name reaches gbk(). A source without such a
    // row is simply read to its end.
    if (row.name == nullptr) break;
    entries.push_back({row.number, gbk(row.name)});
  }
  return NameTable(std::move(entries));
}

// One table per row source, converted on first use.
template <std::span<const NameRow> (*rows)()>
const NameTable& table_of() {
  // The row function is a template argument, so each source has its own instance of this function
  // and with it its own static table.
  static const NameTable table = from_rows(rows());
  return table;
}

}  // namespace

const NameTable& species_names() {
  static const NameTable table = from_rows(species_table());
  return table;
}

const NameTable& nature_names() {
  static const NameTable table = from_rows(nature_table());
  return table;
}

const NameTable& move_names() { return table_of<move_name_rows>(); }
const NameTable& ability_names() { return table_of<ability_name_rows>(); }
const NameTable& ball_names() { return pocket_item_names(Pocket::Balls); }
const NameTable& location_names() { return table_of<location_name_rows>(); }
const NameTable& language_names() { return table_of<language_name_rows>(); }
const NameTable& origin_game_names() { return table_of<origin_game_name_rows>(); }
const NameTable& link_appearance_names() { return table_of<link_appearance_name_rows>(); }
const NameTable& underground_trap_names() { return table_of<underground_trap_name_rows>(); }
const NameTable& underground_sphere_names() { return table_of<underground_sphere_name_rows>(); }
const NameTable& underground_goods_names() { return table_of<underground_goods_name_rows>(); }
const NameTable& underground_furniture_names() { return table_of<underground_furniture_name_rows>(); }
const NameTable& wallpaper_names() { return table_of<wallpaper_name_rows>(); }
const NameTable& poffin_flavour_names() { return table_of<poffin_flavour_name_rows>(); }
const NameTable& poketch_app_names() { return table_of<poketch_app_name_rows>(); }
const NameTable& gift_type_names() { return table_of<gift_type_name_rows>(); }

const NameTable& pocket_item_names(Pocket pocket) {
  // The first request for one pocket converts all of them. The tables are stored by pocket value,
  // so the argument must lie in 0 to POCKET_COUNT - 1; it is not checked here.
  static const std::array<NameTable, POCKET_COUNT> tables = [] {
    std::array<NameTable, POCKET_COUNT> built;
    for (int index = 0; index < POCKET_COUNT; ++index) built[index] = from_rows(pocket_name_rows(Pocket(index)));
    return built;
  }();
  return tables[static_cast<std::size_t>(pocket)];
}

const std::vector<const NameTable*>& item_name_lists() {
  static const std::vector<const NameTable*> lists = [] {
    std::vector<const NameTable*> built;
    // The pointers lead into the static array of pocket_item_names, which is never resized, so
    // they do not dangle. Pocket order here decides which list an item lookup tries first.
    for (int index = 0; index < POCKET_COUNT; ++index) built.push_back(&pocket_item_names(Pocket(index)));
    return built;
  }();
  return lists;
}

const NameTable* form_names(int32_t species) {
  // Entry i is built from list i of form_name_lists(), and the search below relies on that: the
  // lists must come in the same order on every call.
  static const std::vector<NameTable> tables = [] {
    std::vector<NameTable> built;
    for (const FormNameList& list : form_name_lists()) built.push_back(from_rows(list.rows));
    return built;
  }();
  const auto lists = form_name_lists();
  for (std::size_t index = 0; index < lists.size(); ++index) {
    const FormNameList& list = lists[index];
    // A list may serve two species, and a second_species of 0 means there is no second one.
    // Without the zero test, asking for species 0 would match the first list that has no second
    // species.
    if (list.species == species || (list.second_species != 0 && list.second_species == species)) return &tables[index];
  }
  return nullptr;
}

}  // namespace tanager

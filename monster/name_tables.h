// The name tables: every number the save holds for a game thing is shown as a name and chosen back by
// name. A table is a list of (number, name) rows in display order; row 0 is its default row. Names are
// GBK and compared whole, byte for byte, blanks included.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "data/name_rows.h"

namespace tanager {

struct NameEntry {
  int32_t number;
  std::string name;  // GBK
};

// The rows of a table, read-only once made, with an index from number to row: a number finds its row in
// one step, whatever the table. Reads like a vector of its rows.
class NameTable {
 public:
  using const_iterator = std::vector<NameEntry>::const_iterator;

  NameTable() = default;
  NameTable(std::initializer_list<NameEntry> rows) : NameTable(std::vector<NameEntry>(rows)) {}
  explicit NameTable(std::vector<NameEntry> rows);

  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const NameEntry& operator[](std::size_t row) const { return rows_[row]; }
  const NameEntry& front() const { return rows_.front(); }
  const NameEntry& back() const { return rows_.back(); }
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }
  const std::vector<NameEntry>& rows() const { return rows_; }

  // The first row from first_row (0 or 1) that holds the number; null when none does.
  const NameEntry* find_number(int32_t number, std::size_t first_row = 0) const;

 private:
  std::vector<NameEntry> rows_;
  // By number - lowest_: the first row from row 1 holding it, or NO_ROW. Empty for a table whose numbers
  // spread too far for an index to pay, which is then searched.
  static constexpr int32_t NO_ROW = -1;
  int32_t lowest_ = 0;
  std::vector<int32_t> row_of_number_;
};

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

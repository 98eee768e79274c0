/*
 * Holds the constant tables behind the editor's repeated rows and the small functions that read
 * them. Callers take a table as a span and walk it; six-value rows then go through one read and
 * write pair, which hides whether a number is a whole byte or part of a shared word. Two lookups
 * run the other way, from a species or a record offset to its row, and give null when no row fits.
 */
#include "editors/monster_editor_fields.h"

#include <algorithm>

#include "base/le.h"
#include "editors/monster_editor_ids.h"
#include "monster/name_tables.h"

namespace tanager {

namespace {

namespace id = monster_editor_ids;

constexpr const char* STAT_LABELS[STAT_COUNT] = {"HP", "物攻", "物防", "速度", "特攻", "特防"};
constexpr const char* CONDITION_LABELS[STAT_COUNT] = {"帅气度", "美丽度", "可爱度", "聪明度", "坚强度", "满腹度"};

// The individual values pass FIELD_IV_WORD only to fill the offset column; the other two rows
// count bytes from theirs. Position in ids, label and stored value share one index, so their
// orders must agree.
constexpr SixValueGroup SIX_VALUE_GROUPS[] = {
    {9011, "个体值", id::INDIVIDUAL_VALUES, STAT_LABELS, 9110, FIELD_IV_WORD, true, 2, IV_MAX},
    {9012, "努力值", id::EFFORT_VALUES, STAT_LABELS, 9120, FIELD_EFFORT, false, 3, 255},
    {9013, "精灵状况", id::CONDITION, CONDITION_LABELS, 9130, FIELD_CONTEST, false, 3, 255},
};

constexpr uint32_t EFFORT_EVEN = 85;
constexpr uint32_t PP_UPS_MAX = 3;
// The ids are bare pointers, so count is the only bound the loop over them has; the PP Ups row has
// one edit per move, not six.
constexpr SetAllButton SET_ALL_BUTTONS[] = {
    {id::INDIVIDUAL_ALL_MAX, "全部最大值", id::INDIVIDUAL_VALUES, STAT_COUNT, IV_MAX},
    {id::EFFORT_ALL_MAX, "全部最大值", id::EFFORT_VALUES, STAT_COUNT, 255},
    {id::EFFORT_ALL_85, "全部为85", id::EFFORT_VALUES, STAT_COUNT, EFFORT_EVEN},
    {id::CONDITION_ALL_MAX, "全部最大值", id::CONDITION, STAT_COUNT, 255},
    {id::PP_UPS_ALL_MAX, "最大値", id::MOVE_PP_UPS, static_cast<int>(FIELD_MOVE_COUNT), PP_UPS_MAX},
};

constexpr FormList FORM_LISTS[] = {
    {id::FORM_UNOWN, "未知图腾的形状", 9140, 201},    {id::FORM_BURMY, "蓑衣虫的样子", 9141, 412},
    {id::FORM_SHELLOS, "红/蓝蛞蝓的形态", 9142, 422}, {id::FORM_DEOXYS, "迪奥西斯形态", 9143, 386},
    {id::FORM_ROTOM, "电鬼的形态", 9144, 479},        {id::FORM_GIRATINA, "鬼龙的形态", 9145, 487},
    {id::FORM_SHAYMIN, "草刺猬的形态", 9146, 492},
};

// Each byte of ribbons_contest holds two categories, the first in its low nibble.
constexpr std::array<ContestRibbon, CONTEST_CATEGORIES * id::CONTEST_RANKS> make_contest_ribbons() {
  std::array<ContestRibbon, CONTEST_CATEGORIES * id::CONTEST_RANKS> ribbons{};
  for (int category = 0; category < CONTEST_CATEGORIES; ++category) {
    for (int rank = 0; rank < id::CONTEST_RANKS; ++rank) {
      // Category 3, rank 2 gives shift 4 + 2 = 6: mask 0x40 in the second byte, control 238 + 2 =
      // 240.
      const int shift = (category % 2) * id::CONTEST_RANKS + rank;
      ribbons[category * id::CONTEST_RANKS + rank] = {id::CONTEST_RIBBONS_FIRST[category] + rank,
                                                      FIELD_RIBBONS_CONTEST + static_cast<std::size_t>(category / 2),
                                                      static_cast<uint8_t>(1u << shift)};
    }
  }
  return ribbons;
}
constexpr auto CONTEST_RIBBONS = make_contest_ribbons();

// Keep RAW_COUNT rows: a shorter list would still compile, with zero-filled rows at the end.
constexpr RawByte RAW_BYTES[id::RAW_COUNT] = {
    {295, 0x41, "41h", 9160}, {296, 0x42, "42h", 9161}, {297, 0x43, "43h", 9162}, {298, 0x44, "44h", 9163},
    {299, 0x45, "45h", 9164}, {300, 0x46, "46h", 9165}, {301, 0x47, "47h", 9166}, {302, 0x5E, "5Eh", 9167},
    {303, 0x63, "63h", 9168}, {304, 0x64, "64h", 9169}, {305, 0x65, "65h", 9170}, {306, 0x66, "66h", 9171},
    {307, 0x67, "67h", 9172}, {308, 0x85, "85h", 9173}, {309, 0x86, "86h", 9174},
};

}  // namespace

std::span<const SixValueGroup> six_value_groups() { return SIX_VALUE_GROUPS; }

uint32_t read_six_value(std::span<const uint8_t> record, const SixValueGroup& group, int index) {
  if (group.individual_values) return individual_value(read_u32(record, FIELD_IV_WORD), static_cast<Stat>(index));
  return read_u8(record, group.offset + static_cast<std::size_t>(index));
}

void write_six_value(std::span<uint8_t> record, const SixValueGroup& group, int index, uint32_t value) {
  // Clamping comes before the narrowing below: 300 is stored as 255, where the cast alone would
  // give 44.
  value = std::min(value, group.max);
  if (group.individual_values) {
    write_u32(record, FIELD_IV_WORD,
              with_individual_value(read_u32(record, FIELD_IV_WORD), static_cast<Stat>(index), value));
  } else {
    write_u8(record, group.offset + static_cast<std::size_t>(index), static_cast<uint8_t>(value));
  }
}

std::span<const SetAllButton> set_all_buttons() { return SET_ALL_BUTTONS; }

std::span<const FormList> form_lists() { return FORM_LISTS; }

const FormList* form_list_of(int32_t species) {
  const NameTable* forms = form_names(species);
  if (!forms) return nullptr;
  for (const FormList& list : FORM_LISTS) {
    // Species that share one name table share a list, so the second of a pair is found without its
    // own row. The result points into FORM_LISTS because the editor compares addresses to pick the
    // list to enable.
    if (form_names(list.species) == forms) return &list;
  }
  return nullptr;
}

std::span<const ContestRibbon> contest_ribbons() { return CONTEST_RIBBONS; }

std::span<const RawByte> raw_bytes() { return RAW_BYTES; }

const RawByte* raw_byte_at(std::size_t offset) {
  // The offsets have gaps, such as 47h to 5Eh, so the row is searched for, not computed.
  const auto found = std::find_if(std::begin(RAW_BYTES), std::end(RAW_BYTES),
                                  [offset](const RawByte& raw) { return raw.offset == offset; });
  return found == std::end(RAW_BYTES) ? nullptr : found;
}

}  // namespace tanager

/*
 * Moves a wonder card's face between the bytes of its record and the dialog's controls. The limits
 * are set first; then a card is shown, and it must be stored into the same record before another
 * is shown, because the touched flags that mark the person's changes are cleared by each showing.
 * No state is kept here: the flags live in the dialog and the bytes belong to the caller.
 */
#include "editors/card_face_controls.h"

#include <algorithm>

#include "base/le.h"
#include "editors/game_text_edit.h"
#include "editors/gift_editor_ids.h"
#include "monster/game_text.h"
#include "save/mystery_gifts.h"

namespace tanager {
namespace {

using namespace gift_ids;

constexpr int TITLE_LIMIT = 40;
constexpr int COMMENT_LIMIT = 249;
constexpr int ICON_DIGITS = 5;
constexpr int SHARE_COUNT_DIGITS = 3;
constexpr int YEAR_DIGITS = 4;
constexpr int MONTH_DIGITS = 2;
constexpr int DAY_DIGITS = 2;
constexpr uint32_t YEAR_LOWEST = 2000;
constexpr uint32_t YEAR_HIGHEST = 2099;
constexpr uint32_t MONTHS = 12;
constexpr uint32_t DAYS_MOST = 31;

// Pairs a check box with its bit in the share target byte; showing and storing walk the same
// table, so the two directions agree.
struct TargetBox {
  int box;
  uint8_t bit;
};
constexpr TargetBox TARGETS[] = {
    {TARGET_DIAMOND, SHARE_DIAMOND}, {TARGET_PEARL, SHARE_PEARL}, {TARGET_PLATINUM, SHARE_PLATINUM}};

// The controls whose touched flags a showing clears. One that storing tests but this list lacked
// would carry its flag over and rewrite the next card's field.
constexpr int FACE_CONTROLS[] = {CARD_ID_FIELD,  TITLE,        COMMENT,
                                 ICONS[0],       ICONS[1],     ICONS[2],
                                 SHARES_COUNTED, SHARE_COUNT,  SHARES_UNLIMITED,
                                 TARGET_DIAMOND, TARGET_PEARL, TARGET_PLATINUM,
                                 YEAR,           MONTH,        DAY};

std::span<const uint8_t> title_field(std::span<const uint8_t> card) {
  return card.subspan(CARD_TITLE, GIFT_TITLE_SIZE);
}
std::span<const uint8_t> comment_field(std::span<const uint8_t> card) {
  return card.subspan(CARD_COMMENT, GIFT_DESCRIPTION_SIZE);
}

bool any_touched(const ui::Dialog& dialog, std::initializer_list<int> ids) {
  return std::any_of(ids.begin(), ids.end(), [&](int id) { return dialog.touched(id); });
}

// A number of an edit (0 when empty) within [lowest, highest].
uint32_t clamped(const ui::Dialog& dialog, int id, uint32_t lowest, uint32_t highest) {
  // An empty edit counts as 0 and so becomes the lowest value: a year left blank is stored as
  // 2000.
  return std::clamp(dialog.get_uint_or_zero(id), lowest, highest);
}

}  // namespace

void reset_card_face(ui::Dialog& dialog) {
  dialog.set_limit(TITLE, TITLE_LIMIT);
  dialog.set_limit(COMMENT, COMMENT_LIMIT);
  make_game_text_edit(dialog, TITLE, GIFT_TITLE_SIZE);
  make_game_text_edit(dialog, COMMENT, GIFT_DESCRIPTION_SIZE);
  for (int icon : ICONS) dialog.set_limit(icon, ICON_DIGITS);
  dialog.set_limit(SHARE_COUNT, SHARE_COUNT_DIGITS);
  dialog.set_limit(YEAR, YEAR_DIGITS);
  dialog.set_limit(MONTH, MONTH_DIGITS);
  dialog.set_limit(DAY, DAY_DIGITS);
  dialog.select_radio(SHARES_UNLIMITED);
}

void show_card_face(ui::Dialog& dialog, std::span<const uint8_t> card) {
  dialog.set_uint(CARD_ID_FIELD, read_u16(card, CARD_ID));
  dialog.set_text(TITLE, game_text_to_gbk(title_field(card)));
  dialog.set_text(COMMENT, game_text_to_gbk(comment_field(card)));
  const uint8_t shares = card[CARD_SHARE_COUNT];
  // The unlimited marker is not a count, so the edit shows 0 and the radio button carries the
  // meaning; switching to the counted button without typing then stores 0.
  dialog.set_uint(SHARE_COUNT, shares == CARD_SHARES_UNLIMITED ? 0 : shares);
  dialog.select_radio(shares == CARD_SHARES_UNLIMITED ? SHARES_UNLIMITED : SHARES_COUNTED);
  for (uint32_t k = 0; k < CARD_ICON_COUNT; ++k) dialog.set_uint(ICONS[k], read_u16(card, CARD_ICONS + 2 * k));
  for (const TargetBox& target : TARGETS) {
    dialog.set_check(target.box,
                     (card[CARD_SHARE_TARGETS] & target.bit) != 0 ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
  }
  const GameDate date = date_of_days(read_u16(card, CARD_RECEIVED_DATE));
  dialog.set_uint(YEAR, date.year);
  // The date's month and day count from 0, the edits from 1.
  dialog.set_uint(MONTH, date.month + 1);
  dialog.set_uint(DAY, date.day + 1);
  // Comes after the filling, so that only changes made from here on count as the person's.
  for (int id : FACE_CONTROLS) dialog.clear_touched(id);
}

void store_card_face(const ui::Dialog& dialog, std::span<uint8_t> card) {
  if (dialog.touched(CARD_ID_FIELD)) {
    write_u16(card, CARD_ID, static_cast<uint16_t>(clamped(dialog, CARD_ID_FIELD, CARD_ID_LOWEST, CARD_ID_HIGHEST)));
  }
  if (dialog.touched(TITLE)) {
    gbk_to_game_text(card.subspan(CARD_TITLE, GIFT_TITLE_SIZE), dialog.text(TITLE), GIFT_TEXT_FILL);
  }
  if (dialog.touched(COMMENT)) {
    gbk_to_game_text(card.subspan(CARD_COMMENT, GIFT_DESCRIPTION_SIZE), dialog.text(COMMENT), GIFT_TEXT_FILL);
  }
  // The buttons and the count share one byte, so a change to any of the three rebuilds it; a typed
  // count is ignored while unlimited is selected.
  if (any_touched(dialog, {SHARES_COUNTED, SHARE_COUNT, SHARES_UNLIMITED})) {
    card[CARD_SHARE_COUNT] = dialog.checked(SHARES_UNLIMITED)
                                 ? CARD_SHARES_UNLIMITED
                                 : static_cast<uint8_t>(clamped(dialog, SHARE_COUNT, 0, CARD_SHARES_MOST));
  }
  for (uint32_t k = 0; k < CARD_ICON_COUNT; ++k) {
    // Only the low 16 bits of a number typed beyond them are kept.
    if (dialog.touched(ICONS[k]))
      write_u16(card, CARD_ICONS + 2 * k, static_cast<uint16_t>(dialog.get_uint_or_zero(ICONS[k])));
  }
  uint8_t& targets = card[CARD_SHARE_TARGETS];
  for (const TargetBox& target : TARGETS) {
    // Needs no touched test: a box shows its bit exactly, so an unclicked one writes back the same
    // value.
    targets = dialog.checked(target.box) ? static_cast<uint8_t>(targets | target.bit)
                                         : static_cast<uint8_t>(targets & ~target.bit);
  }
  // The three edits make up one 16-bit day count, so changing one rewrites it from all three,
  // while an untouched date keeps its value even outside the years allowed here.
  if (any_touched(dialog, {YEAR, MONTH, DAY})) {
    // The day is not checked against its month: 31 February runs on into March.
    const uint32_t year = clamped(dialog, YEAR, YEAR_LOWEST, YEAR_HIGHEST);
    const uint32_t month = clamped(dialog, MONTH, 1, MONTHS);
    const uint32_t day = clamped(dialog, DAY, 1, DAYS_MOST);
    // Back to counting from 0: 5 March is passed as month 2, day 4.
    write_u16(card, CARD_RECEIVED_DATE, days_of_date(year, month - 1, day - 1));
  }
}

}  // namespace tanager

/*
 * Carries the type byte and 16-bit parameter of a gift record into one side's controls and back. A
 * single mapping from type to control decides which control is enabled, whose touch mark counts
 * when storing and where a typed number is read from. The lists have to be filled before a record
 * is shown. Storing relies on the dialog's touch marks, so these must be cleared between slots, or
 * a change made for one slot would be written into the next.
 */
#include "editors/gift_type_controls.h"

#include <algorithm>

#include "base/le.h"
#include "editors/dialog_choice_list.h"
#include "monster/name_choice.h"
#include "monster/name_tables.h"
#include "save/mystery_gifts.h"

namespace tanager {
namespace {

constexpr int PARAMETER_DIGITS = 5;
// Five digits admit 99999, so the cap is still needed: 70000 is stored as 65535, where a bare cast
// to 16 bits would give 4464.
constexpr uint32_t PARAMETER_MOST = 0xFFFF;
// The owner flag of a monster or egg gift: 0 makes the player the monster's original trainer.
constexpr uint16_t OWNER_IS_PLAYER = 0;
constexpr uint16_t OWNER_IS_SENDER = 1;

// The control that edits the parameter of a type; 0 for a type without one.
int parameter_control(const GiftSideIds& side, uint32_t type) {
  switch (type) {
    case GIFT_POKEMON:
    case GIFT_EGG:
      return side.owner;
    case GIFT_ITEM:
      return side.item;
    case GIFT_RULE:
      return side.rule;
    case GIFT_SEAL:
      return side.seal;
    case GIFT_ACCESSORY:
      return side.accessory;
    case GIFT_POKETCH_APP:
      return side.poketch_app;
    case GIFT_SECRET_KEY:
      return side.secret_key;
    // Callers take 0 to mean that there is no control, so no id in GiftSideIds may be 0.
    default:
      return 0;
  }
}

// Members rather than ids, so one table serves both sides. A control missing here would be neither
// enabled by type nor cleared of its touch mark.
const int GiftSideIds::*const PARAMETER_CONTROLS[] = {
    &GiftSideIds::owner, &GiftSideIds::item,      &GiftSideIds::poketch_app, &GiftSideIds::rule,
    &GiftSideIds::seal,  &GiftSideIds::accessory, &GiftSideIds::secret_key};
const int GiftSideIds::*const NUMBER_EDITS[] = {&GiftSideIds::rule, &GiftSideIds::seal, &GiftSideIds::accessory,
                                                &GiftSideIds::secret_key};

uint32_t selected_type(ui::Dialog& dialog, const GiftSideIds& side) {
  return static_cast<uint32_t>(choice_number(DialogChoiceList(dialog, side.type), gift_type_names()));
}

// Reads just the control that belongs to the type; the others may still hold a number meant for
// another type.
uint16_t parameter_of(ui::Dialog& dialog, const GiftSideIds& side, uint32_t type) {
  switch (type) {
    case GIFT_POKEMON:
    case GIFT_EGG:
      return dialog.checked(side.owner) ? OWNER_IS_PLAYER : OWNER_IS_SENDER;
    case GIFT_ITEM:
      return static_cast<uint16_t>(held_item_choice(DialogChoiceList(dialog, side.item)));
    case GIFT_POKETCH_APP:
      return static_cast<uint16_t>(choice_number(DialogChoiceList(dialog, side.poketch_app), poketch_app_names()));
    case GIFT_RULE:
    case GIFT_SEAL:
    case GIFT_ACCESSORY:
    case GIFT_SECRET_KEY:
      return static_cast<uint16_t>(std::min(dialog.get_uint_or_zero(parameter_control(side, type)), PARAMETER_MOST));
    default:
      return 0;
  }
}

}  // namespace

void fill_type_controls(ui::Dialog& dialog, const GiftSideIds& side) {
  DialogChoiceList types(dialog, side.type);
  fill_choice(types, gift_type_names());
  DialogChoiceList items(dialog, side.item);
  fill_held_item_choice(items);
  DialogChoiceList apps(dialog, side.poketch_app);
  fill_choice(apps, poketch_app_names());
  dialog.set_check(side.owner, ui::CHECK_UNCHECKED);
  for (const auto edit : NUMBER_EDITS) {
    dialog.set_text(side.*edit, "");
    dialog.set_limit(side.*edit, PARAMETER_DIGITS);
  }
}

void show_gift_type(ui::Dialog& dialog, const GiftSideIds& side, std::span<const uint8_t> record) {
  DialogChoiceList types(dialog, side.type);
  show_choice_number(types, gift_type_names(), record[GIFT_TYPE]);
  const uint16_t parameter = read_u16(record, GIFT_PARAMETER);
  // Any parameter but 0 leaves the box clear: a stored 7 looks like 1, and stays 7 unless the box
  // or the type is touched.
  dialog.set_check(side.owner, parameter == OWNER_IS_PLAYER ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
  DialogChoiceList items(dialog, side.item);
  show_held_item(items, parameter);
  DialogChoiceList apps(dialog, side.poketch_app);
  show_choice_number(apps, poketch_app_names(), parameter);
  for (const auto edit : NUMBER_EDITS) dialog.set_uint(side.*edit, parameter);
}

void store_gift_type(ui::Dialog& dialog, const GiftSideIds& side, std::span<uint8_t> record) {
  const bool type_picked = dialog.touched(side.type);
  const uint32_t type = selected_type(dialog, side);
  if (type_picked) record[GIFT_TYPE] = static_cast<uint8_t>(type);
  const int control = parameter_control(side, type);
  // A picked type brings its own parameter, because the old number was meant for the old type. The
  // test for 0 comes first so that touched is asked about real controls only.
  if (!type_picked && (control == 0 || !dialog.touched(control))) return;
  write_u16(record, GIFT_PARAMETER, parameter_of(dialog, side, type));
}

void update_type_controls(ui::Dialog& dialog, const GiftSideIds& side) {
  const int enabled = parameter_control(side, selected_type(dialog, side));
  for (const auto control : PARAMETER_CONTROLS) dialog.enable(side.*control, side.*control == enabled);
}

void clear_type_marks(ui::Dialog& dialog, const GiftSideIds& side) {
  dialog.clear_touched(side.type);
  // All of them, not just the enabled one: a control may have been changed under a type that was
  // selected earlier.
  for (const auto control : PARAMETER_CONTROLS) dialog.clear_touched(side.*control);
}

}  // namespace tanager

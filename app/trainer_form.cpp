/*
 * Moves the trainer's values between the general block of a save image and the controls of one
 * dialog, mostly through small descriptors that tie a control to an offset, a width and a maximum.
 * A show fills the controls and then keeps the bytes a commit would store at that moment. Later
 * commits into a scratch copy are compared with those bytes to tell whether the form was edited.
 * Typed numbers are clamped at commit, not refused. The appearance edit and its list follow each
 * other through their change handlers, with busy_ stopping the echo.
 */
#include "app/trainer_form.h"

#include <algorithm>
#include <string>

#include "app/main_window_ids.h"
#include "app/pocket_rows.h"
#include "app/unsaved_changes.h"
#include "base/gbk.h"
#include "base/le.h"
#include "editors/game_text_edit.h"
#include "editors/item_pocket.h"
#include "monster/game_text.h"
#include "monster/name_tables.h"
#include "save/game_date.h"
#include "save/trainer_fields.h"

namespace tanager {
namespace {

namespace id = main_ids;

// A number of the general block shown in one edit and clamped to `max` when stored.
struct NumberField {
  int edit;
  uint32_t offset;
  int width;  // bytes
  // Has to fit into `width` bytes, because write_number cuts the value to that width after the
  // clamp.
  uint32_t max;
};

constexpr NumberField TRAINER_ID_FIELD{id::TRAINER_ID, TRAINER_ID, 2, 65535};
constexpr NumberField SECRET_ID_FIELD{id::SECRET_ID, TRAINER_SECRET_ID, 2, 65535};
// Six digits do not fit into two bytes, which end at 65535, hence the width of 4.
constexpr NumberField MONEY_FIELD{id::MONEY, TRAINER_MONEY, 4, 999999};
constexpr NumberField APPEARANCE_FIELD{id::APPEARANCE_EDIT, TRAINER_LINK_APPEARANCE, 1, 255};
constexpr NumberField PLAY_HOURS_FIELD{id::PLAY_HOURS, TRAINER_PLAY_HOURS, 2, 999};
// Two characters can be typed, so 75 is possible in the edit; the commit stores it as 59.
constexpr NumberField PLAY_MINUTES_FIELD{id::PLAY_MINUTES, TRAINER_PLAY_MINUTES, 1, 59};
constexpr NumberField PLAY_SECONDS_FIELD{id::PLAY_SECONDS, TRAINER_PLAY_SECONDS, 1, 59};
constexpr NumberField PARTY_COUNT_FIELD{id::PARTY_COUNT, PARTY_COUNT, 1, 6};
constexpr NumberField MAP_FIELD{id::MAP, WORLD_MAP, 2, 65535};
constexpr NumberField POSITION_X_FIELD{id::X, WORLD_X, 2, 65535};
constexpr NumberField POSITION_Y_FIELD{id::Y, WORLD_Y, 2, 65535};
constexpr NumberField POSITION_Z_FIELD{id::Z, WORLD_Z, 2, 65535};
constexpr NumberField REPEL_STEPS_FIELD{id::REPEL_STEPS, REPEL_STEPS, 1, 255};

// The edits the reset empties, in its order, with their typing limits in GBK bytes.
struct EditLimit {
  int edit;
  int limit;
};
// The limits of the number edits only count characters: five still let 99999 through for a maximum
// of 65535, so the clamp at commit is needed as well.
constexpr EditLimit RESET_EDITS[] = {
    {id::TRAINER_ID, 5},   {id::SECRET_ID, 5},    {id::APPEARANCE_EDIT, 3}, {id::MONEY, 6},
    {id::TRAINER_NAME, 10}, {id::RIVAL_NAME, 10}, {id::SCORE, 9},           {id::PLAY_HOURS, 3},
    {id::PLAY_MINUTES, 2}, {id::PLAY_SECONDS, 2}, {id::START_YEAR, 4},      {id::START_MONTH, 2},
    {id::START_DAY, 2},    {id::START_HOUR, 2},   {id::START_MINUTE, 2},    {id::START_SECOND, 2},
    {id::MAP, 5},          {id::X, 5},            {id::Y, 5},               {id::Z, 5},
    {id::REPEL_STEPS, 3},  {id::PARTY_COUNT, 1},
};

constexpr int POCKET_COUNT_LIMIT = 3;
constexpr uint32_t POCKET_COUNT_MAX = 999;

// The start date is kept within the years the game shows.
constexpr uint32_t FIRST_YEAR = 2000;
constexpr uint32_t LAST_YEAR = 2099;

uint32_t read_number(std::span<const uint8_t> general, const NumberField& field) {
  switch (field.width) {
    case 1: return read_u8(general, field.offset);
    case 2: return read_u16(general, field.offset);
    // Every width other than 1 and 2 is handled as four bytes, here and in write_number, so a new
    // width needs a case in both.
    default: return read_u32(general, field.offset);
  }
}

void show_number(ui::Dialog& window, std::span<const uint8_t> general, const NumberField& field) {
  window.set_uint(field.edit, read_number(general, field));
}

// The casts drop the high bytes without notice, so the value must already be clamped to what
// `width` holds.
void write_number(std::span<uint8_t> general, uint32_t offset, int width, uint32_t value) {
  switch (width) {
    case 1: write_u8(general, offset, static_cast<uint8_t>(value)); break;
    case 2: write_u16(general, offset, static_cast<uint16_t>(value)); break;
    default: write_u32(general, offset, value); break;
  }
}

// Typing 70000 into a two-byte field stores 65535; without the clamp the cast would leave 4464.
void commit_number(const ui::Dialog& window, std::span<uint8_t> general, const NumberField& field) {
  write_number(general, field.offset, field.width, std::min(window.get_uint_or_zero(field.edit), field.max));
}

// A coordinate the game also keeps at `copy`: the copy follows the form only when the person changed the
// coordinate, so a save whose two places differ keeps them as they were.
void commit_coordinate(const ui::Dialog& window, std::span<uint8_t> general, const NumberField& field, uint32_t copy) {
  commit_number(window, general, field);
  // Read back from the block and not from the edit, so the copy gets the clamped number. This
  // needs the commit above to have run first.
  if (window.touched(field.edit)) write_number(general, copy, field.width, read_number(general, field));
}

// A name of the general block in game text, shown as GBK in one edit.
struct NameField {
  int edit;
  uint32_t offset;
  std::size_t size;
};

constexpr NameField TRAINER_NAME_FIELD{id::TRAINER_NAME, TRAINER_NAME, TRAINER_NAME_SIZE};
constexpr NameField RIVAL_NAME_FIELD{id::RIVAL_NAME, RIVAL_NAME, RIVAL_NAME_SIZE};

void show_name(ui::Dialog& window, std::span<const uint8_t> general, const NameField& field) {
  // Only the field's own bytes are passed on, so the conversion cannot run into the data behind
  // the name.
  window.set_text(field.edit, game_text_to_gbk(general.subspan(field.offset, field.size)));
}

// A name whose codes have no exact way through the edit (an unknown code, the bytes after its end)
// would change on every save, so it is written only when the person changed it.
void commit_name(const ui::Dialog& window, std::span<uint8_t> general, const NameField& field) {
  if (!window.touched(field.edit)) return;
  gbk_to_game_text(general.subspan(field.offset, field.size), window.text(field.edit), NAME_FILL);
}

void show_start_time(ui::Dialog& window, std::span<const uint8_t> general) {
  const GameDate date = seconds_to_date(read_u32(general, TRAINER_START_TIME));
  window.set_uint(id::START_YEAR, date.year);
  // GameDate counts months and days from 0, people from 1: January is stored as 0 and shown as 1.
  // commit_start_time takes the 1 off again.
  window.set_uint(id::START_MONTH, date.month + 1);
  window.set_uint(id::START_DAY, date.day + 1);
  window.set_uint(id::START_HOUR, date.hour);
  window.set_uint(id::START_MINUTE, date.minute);
  window.set_uint(id::START_SECOND, date.second);
}

// A number below `low` is raised to it, so a year of 0 becomes 2000. `low` must not exceed `high`,
// which std::clamp requires.
uint32_t read_clamped(const ui::Dialog& window, int edit, uint32_t low, uint32_t high) {
  return std::clamp(window.get_uint_or_zero(edit), low, high);
}

void commit_start_time(const ui::Dialog& window, std::span<uint8_t> general) {
  const uint32_t year = read_clamped(window, id::START_YEAR, FIRST_YEAR, LAST_YEAR);
  const uint32_t month = read_clamped(window, id::START_MONTH, 1, 12);
  const uint32_t day = read_clamped(window, id::START_DAY, 1, 31);
  const uint32_t hour = read_clamped(window, id::START_HOUR, 0, 23);
  const uint32_t minute = read_clamped(window, id::START_MINUTE, 0, 59);
  const uint32_t second = read_clamped(window, id::START_SECOND, 0, 59);
  // The lower limit of 1 on month and day matters here: both are unsigned, and 0 - 1 would wrap to
  // a huge number.
  write_u32(general, TRAINER_START_TIME, date_to_seconds(year, month - 1, day - 1, hour, minute, second));
}

void show_check(ui::Dialog& window, std::span<const uint8_t> general, int check_box, uint32_t offset) {
  // Any nonzero byte shows as checked, but commit_check stores 1. A byte of 2 thus turns into 1 at
  // a commit, which is no edit, since the commit recorded by the show already holds the 1.
  window.set_check(check_box, read_u8(general, offset) != 0 ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
}

void commit_check(const ui::Dialog& window, std::span<uint8_t> general, int check_box, uint32_t offset) {
  write_u8(general, offset, window.checked(check_box) ? 1 : 0);
}

// The game keeps the national Pokédex flag in the trainer's info too; the bit follows the box when the
// person clicked it, and the other bits stay.
void commit_national_pokedex(const ui::Dialog& window, std::span<uint8_t> general) {
  // The flag's own byte follows the box at every commit; only the bit below waits for a click.
  commit_check(window, general, id::NATIONAL_POKEDEX, NATIONAL_POKEDEX);
  if (!window.touched(id::NATIONAL_POKEDEX)) return;
  const uint8_t flags = read_u8(general, TRAINER_INFO_FLAGS);
  write_u8(general, TRAINER_INFO_FLAGS,
           window.checked(id::NATIONAL_POKEDEX) ? flags | NATIONAL_POKEDEX_BIT : flags & ~NATIONAL_POKEDEX_BIT);
}

// The controls whose values a commit writes only when the person changed them; a show starts them afresh.
constexpr int FIELDS_WRITTEN_WHEN_TOUCHED[] = {id::TRAINER_NAME, id::RIVAL_NAME, id::X, id::Y, id::NATIONAL_POKEDEX};

// Acts only when the chosen radio disagrees with the image, so repeated commits convert once. With
// neither radio checked the size stays.
void convert_size_class(const ui::Dialog& window, SaveImage& image) {
  if (window.checked(id::SIZE_256K) && image.is512k) {
    shrink_to_256k(image);
  } else if (window.checked(id::SIZE_512K) && !image.is512k) {
    expand_to_512k(image);
  }
}

// Only rows on their all radio are filled, with a count held between 1 and 999. A show does not
// move these radios, so a row left on it is filled again at each commit, including the scratch
// commit that a show records.
void fill_chosen_pockets(const ui::Dialog& window, SaveImage& image) {
  for (const PocketRow& row : pocket_rows()) {
    uint32_t count = window.get_uint_or_zero(row.count_edit);
    if (count == 0) count = 1;
    count = std::min(count, POCKET_COUNT_MAX);
    if (window.checked(row.all_radio)) fill_pocket(image, row.pocket(), count);
  }
}

}  // namespace

void TrainerForm::attach(ui::Dialog* window) {
  window_ = window;
  // A guard still set from an earlier window would silence both appearance handlers.
  busy_ = false;
}

void TrainerForm::reset_main_form(SaveImage&) {
  // Done before the window check, so the bytes of the last shown image are dropped even while no
  // window is attached.
  shown_commit_.clear();
  if (!window_) return;
  ui::Dialog& window = *window_;
  window.set_title(id::TITLE);
  // The size choice needs an image to convert; show_main_form enables it once one is present.
  window.enable(id::SIZE_256K, false);
  window.enable(id::SIZE_512K, false);
  for (const EditLimit& edit : RESET_EDITS) {
    window.set_text(edit.edit, "");
    window.set_limit(edit.edit, edit.limit);
  }
  // Runs after the plain limits above, which cover these two edits as well, so whatever it sets on
  // them stands.
  for (const NameField& name : {TRAINER_NAME_FIELD, RIVAL_NAME_FIELD}) {
    make_game_text_edit(window, name.edit, name.size);
  }
  // Each reset fills the list anew; without the clearing the names would pile up.
  window.clear_entries(id::APPEARANCE_COMBO);
  for (const NameEntry& entry : link_appearance_names()) window.add_entry(id::APPEARANCE_COMBO, entry.name);
  window.select_entry(id::APPEARANCE_COMBO, 0);
  window.select_radio(id::MALE);
  for (const PocketRow& row : pocket_rows()) {
    window.set_uint(row.count_edit, row.reset_count);
    window.set_limit(row.count_edit, POCKET_COUNT_LIMIT);
    window.select_radio(row.keep_radio);
  }
  window.set_check(id::POKEDEX_COMPLETE, ui::CHECK_UNCHECKED);
  window.set_check(id::POKEDEX, ui::CHECK_UNCHECKED);
  window.set_check(id::NATIONAL_POKEDEX, ui::CHECK_UNCHECKED);
}

void TrainerForm::show_main_form(SaveImage& image) {
  if (!window_ || !image.present) return;
  ui::Dialog& window = *window_;
  window.enable(id::SIZE_256K, true);
  window.enable(id::SIZE_512K, true);
  window.select_radio(image.is512k ? id::SIZE_512K : id::SIZE_256K);

  // Must come before the commit at the end of the show. With an old mark left, that commit would
  // rewrite the names and the coordinate copies, and later edits would be measured against those
  // bytes.
  for (const int control : FIELDS_WRITTEN_WHEN_TOUCHED) window.clear_touched(control);
  const std::span<const uint8_t> general = image.general();
  refresh_slot_labels(window, -1, 0, 0, general, party_labels_, errors_);
  show_number(window, general, TRAINER_ID_FIELD);
  show_number(window, general, SECRET_ID_FIELD);
  show_number(window, general, APPEARANCE_FIELD);  // its change notification moves the list along
  show_name(window, general, TRAINER_NAME_FIELD);
  show_name(window, general, RIVAL_NAME_FIELD);
  show_number(window, general, MONEY_FIELD);
  show_number(window, general, PLAY_HOURS_FIELD);
  show_number(window, general, PLAY_MINUTES_FIELD);
  show_number(window, general, PLAY_SECONDS_FIELD);
  show_start_time(window, general);
  // Every value but 0 shows as female, and the commit then stores it as 1.
  window.select_radio(read_u8(general, TRAINER_GENDER) == 0 ? id::MALE : id::FEMALE);
  show_check(window, general, id::POKEDEX, POKEDEX_OBTAINED);
  show_check(window, general, id::NATIONAL_POKEDEX, NATIONAL_POKEDEX);
  show_number(window, general, MAP_FIELD);
  show_number(window, general, POSITION_X_FIELD);
  show_number(window, general, POSITION_Y_FIELD);
  show_number(window, general, POSITION_Z_FIELD);
  show_number(window, general, REPEL_STEPS_FIELD);
  show_number(window, general, PARTY_COUNT_FIELD);
  shown_commit_ = committed(image);  // last: the commit reads every field
  // Needs the new shown_commit_: has_unsaved_changes asks the image's hooks, and a comparison with
  // the bytes of an earlier show could put an asterisk on an unedited image.
  show_title(image);
}

void TrainerForm::commit_main_form(SaveImage& image) {
  if (!window_ || !image.present) return;
  const ui::Dialog& window = *window_;
  // Comes before the view of the general block is taken, because a conversion works on the whole
  // image and may move that block.
  convert_size_class(window, image);

  std::span<uint8_t> general = image.general();
  commit_number(window, general, TRAINER_ID_FIELD);
  commit_number(window, general, SECRET_ID_FIELD);
  commit_number(window, general, APPEARANCE_FIELD);
  commit_name(window, general, TRAINER_NAME_FIELD);
  commit_name(window, general, RIVAL_NAME_FIELD);
  commit_number(window, general, MONEY_FIELD);
  commit_number(window, general, PLAY_HOURS_FIELD);
  commit_number(window, general, PLAY_MINUTES_FIELD);
  commit_number(window, general, PLAY_SECONDS_FIELD);
  commit_start_time(window, general);
  write_u8(general, TRAINER_GENDER, window.checked(id::MALE) ? 0 : window.checked(id::FEMALE) ? 1 : 0);

  fill_chosen_pockets(window, image);

  // The view is taken afresh, since the pockets were filled through the image and a span does not
  // follow storage that moves.
  general = image.general();
  commit_check(window, general, id::POKEDEX, POKEDEX_OBTAINED);
  commit_national_pokedex(window, general);
  commit_number(window, general, MAP_FIELD);
  commit_coordinate(window, general, POSITION_X_FIELD, LOCATION_X);
  commit_coordinate(window, general, POSITION_Y_FIELD, LOCATION_Y);
  commit_number(window, general, POSITION_Z_FIELD);
  commit_number(window, general, REPEL_STEPS_FIELD);
  commit_number(window, general, PARTY_COUNT_FIELD);
}

// Runs the real commit on a copy, so the check for changes and the saving cannot drift apart.
// Without a window the commit returns at once and the image's bytes come back as they are.
std::vector<uint8_t> TrainerForm::committed(const SaveImage& image) {
  SaveImage scratch = scratch_copy(image);
  commit_main_form(scratch);
  // A member is not moved out of a local by itself; without std::move the whole image would be
  // copied again.
  return std::move(scratch.data);
}

bool TrainerForm::main_form_changed(const SaveImage& image) {
  // The cheap tests come first because committed() copies the whole image. Whole images are
  // compared, not just the form's fields, so bytes written elsewhere since the last show count
  // too.
  return window_ && image.present && committed(image) != shown_commit_;
}

void TrainerForm::show_title(const SaveImage& image) {
  if (!window_) return;
  const char* mark = has_unsaved_changes(image) ? "*" : "";
  if (image.path.empty()) {
    window_->set_title(mark + std::string(id::TITLE));
  } else {
    window_->set_title(std::string(id::TITLE) + " - " + mark, image.path);
  }
}

void TrainerForm::appearance_edit_changed() {
  if (!window_ || busy_) return;
  busy_ = true;
  // Clamped as the commit does it, so the list names the number that would be stored: 300 selects
  // the row of 255.
  const uint32_t number = std::min(window_->get_uint_or_zero(id::APPEARANCE_EDIT), APPEARANCE_FIELD.max);
  const int row = window_->find_exact(id::APPEARANCE_COMBO,
                                      name_of(link_appearance_names(), static_cast<int>(number)));
  // A number without a row falls back to the first one. busy_ is still set, so that row's number
  // is not written over the one typed.
  window_->select_entry(id::APPEARANCE_COMBO, std::max(row, 0));
  busy_ = false;
}

void TrainerForm::appearance_picked() {
  if (!window_ || busy_) return;
  busy_ = true;
  const int number = number_of(link_appearance_names(), window_->selected_text(id::APPEARANCE_COMBO));
  // A negative number means that the selected text names no appearance; the edit then keeps what
  // it has.
  if (number >= 0) window_->set_uint(id::APPEARANCE_EDIT, static_cast<uint32_t>(number));
  busy_ = false;
}

void TrainerForm::select_pocket_rows(bool fill) {
  if (!window_) return;
  // Relies on the order of pocket_rows(): the rows that take part must stand first. Only radios
  // move here; the pockets are filled at the next commit.
  for (int i = 0; i < POCKET_ROWS_SELECTED_TOGETHER; ++i) {
    const PocketRow& row = pocket_rows()[static_cast<std::size_t>(i)];
    window_->select_radio(fill ? row.all_radio : row.keep_radio);
  }
}

}  // namespace tanager

#include "editors/event_editor.h"

#include <algorithm>
#include <optional>

#include "base/le.h"
#include "editors/dialog_choice_list.h"
#include "editors/event_editor_ids.h"
#include "editors/gift_editor.h"
#include "editors/monster_editor_ids.h"
#include "editors/pid_generator.h"
#include "editors/working_copy.h"
#include "monster/derived_values.h"
#include "monster/name_choice.h"
#include "monster/name_tables.h"
#include "save/roamers.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"

namespace tanager {
namespace {

using namespace event_ids;

constexpr int PID_DIGITS = 10;
constexpr int LEVEL_DIGITS = 3;
constexpr int HP_DIGITS = 3;
constexpr int IV_DIGITS = 2;
constexpr int MAP_DIGITS = 10;
// What an egg without a PID of its own shows, so ticking "得到蛋" and confirming gives one.
constexpr uint32_t NEW_EGG_PID = 1;

// The status boxes in the order of RoamerRow::statuses: the bits each box shows, and the bits a tick
// stores (a sleeping monster sleeps one more turn; bad poison is stored as poison).
struct StatusBit {
  uint8_t shown;
  uint8_t stored;
};
constexpr StatusBit STATUS_BITS[ROAMER_STATUS_BOXES] = {{ROAMER_SLEEP, 1},
                                                        {ROAMER_POISON | ROAMER_BAD_POISON, ROAMER_POISON},
                                                        {ROAMER_BURN, ROAMER_BURN},
                                                        {ROAMER_FREEZE, ROAMER_FREEZE},
                                                        {ROAMER_PARALYSIS, ROAMER_PARALYSIS}};

int badge_box(int bit) { return FIRST_BADGE + bit; }

void set_ticked(ui::Dialog& dialog, int id, bool ticked) {
  dialog.set_check(id, ticked ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
}

void show_species(ui::Dialog& dialog, int id, uint32_t species) {
  DialogChoiceList list(dialog, id);
  select_choice_text(list, species_name_of(static_cast<int32_t>(species)));
}

uint16_t species_choice(ui::Dialog& dialog, int id) {
  return static_cast<uint16_t>(species_number_of(choice_text(DialogChoiceList(dialog, id))));
}

// A number of an edit (0 when empty) within [lowest, highest].
uint32_t clamped(const ui::Dialog& dialog, int id, uint32_t lowest, uint32_t highest) {
  return std::clamp(dialog.get_uint_or_zero(id), lowest, highest);
}

// The trainer ID in the low and the secret ID in the high half, as the main window's edits hold them now
// (stored or not), each at most 65535; 0 without a main window.
uint32_t trainer_ids(const ui::Dialog* main_window) {
  constexpr uint32_t ID_MOST = 0xFFFF;
  if (!main_window) return 0;
  return std::min(main_window->get_uint_or_zero(monster_editor_ids::MAIN_TRAINER_ID), ID_MOST) |
         std::min(main_window->get_uint_or_zero(monster_editor_ids::MAIN_SECRET_ID), ID_MOST) << 16;
}

template <std::size_t N>
bool any_touched(const ui::Dialog& dialog, const int (&ids)[N]) {
  return std::any_of(std::begin(ids), std::end(ids), [&](int id) { return dialog.touched(id); });
}

class EventEditor : public ui::DialogHandler {
 public:
  EventEditor(const EventEditorHost& host, SaveImage& image) : host_(host), image_(image) {}

  void on_init(ui::Dialog& dialog) override {
    reset_event_controls(dialog);
    if (image_.present) {
      copy_.emplace(image_.general());
      show_events(dialog, copy_->bytes());
    }
    update_egg_controls(dialog);
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification) override {
    if (id == ui::ID_OK) {
      if (copy_) {
        store_events(dialog, copy_->bytes());
        copy_->commit();
      }
      dialog.end(ui::ID_OK);
    } else if (id == ui::ID_CANCEL) {
      dialog.end(ui::ID_CANCEL);
    } else if (id == HAS_EGG) {
      update_egg_controls(dialog);
    } else if (id == GIFTS && copy_) {
      run_gift_editor(EventEditorHost{host_.shell, &dialog, host_.main_window, host_.random, host_.errors},
                      copy_->bytes());
    } else if (id == EGG_GENERATE) {
      generate_pid(dialog, EGG_PID, SPECIES_UNKNOWN);
    } else {
      for (const RoamerRow& r : ROAMER_ROWS) {
        if (id == r.generate) generate_pid(dialog, r.pid, species_choice(dialog, r.species));
      }
    }
  }

 private:
  // The generator starts from the edit's number; what it gives goes into the edit, and reaches the copy
  // only with the editor's OK.
  void generate_pid(ui::Dialog& dialog, int pid_edit, int32_t species) {
    const PidRequest request{trainer_ids(host_.main_window), dialog.get_uint_or_zero(pid_edit), species};
    if (const auto pid = run_pid_generator(host_.shell, &dialog, host_.random, host_.errors, request))
      dialog.set_uint(pid_edit, *pid);
  }

  static void reset_event_controls(ui::Dialog& dialog) {
    DialogChoiceList museum(dialog, MUSEUM);
    fill_choice(museum, species_names());
    set_ticked(dialog, HAS_EGG, false);
    dialog.set_text(EGG_PID, "");
    for (int bit = 0; bit < BADGE_COUNT; ++bit) set_ticked(dialog, badge_box(bit), false);
    for (const RoamerRow& r : ROAMER_ROWS) {
      DialogChoiceList species(dialog, r.species);
      fill_choice(species, species_names());
      set_ticked(dialog, r.present, false);
      for (int box : r.statuses) set_ticked(dialog, box, false);
      for (const auto& [edit, digits] : {std::pair{r.pid, PID_DIGITS}, std::pair{r.level, LEVEL_DIGITS},
                                         std::pair{r.hp, HP_DIGITS}, std::pair{r.map(), MAP_DIGITS}}) {
        dialog.set_text(edit, "");
        dialog.set_limit(edit, digits);
      }
      for (int edit : r.ivs) {
        dialog.set_text(edit, "");
        dialog.set_limit(edit, IV_DIGITS);
      }
    }
  }

  static void show_events(ui::Dialog& dialog, std::span<const uint8_t> general) {
    show_species(dialog, MUSEUM, read_u16(general, MINING_MUSEUM_SPECIES));
    const uint32_t egg = read_u32(general, DAYCARE_EGG_PID);
    set_ticked(dialog, HAS_EGG, egg != 0);
    dialog.set_uint(EGG_PID, egg != 0 ? egg : NEW_EGG_PID);
    for (int bit = 0; bit < BADGE_COUNT; ++bit)
      set_ticked(dialog, badge_box(bit), (general[TRAINER_BADGES] >> bit & 1) != 0);
    for (const RoamerRow& r : ROAMER_ROWS) {
      const auto record = general.subspan(roamer_record(r.slot));
      set_ticked(dialog, r.present, record[ROAMER_PRESENT] != 0);
      const uint32_t ivs = read_u32(record, ROAMER_IVS);
      for (uint32_t k = 0; k < ROAMER_IV_COUNT; ++k) dialog.set_uint(r.ivs[k], roamer_iv(ivs, k));
      dialog.set_uint(r.pid, read_u32(record, ROAMER_PID));
      show_species(dialog, r.species, read_u16(record, ROAMER_SPECIES));
      dialog.set_uint(r.hp, read_u16(record, ROAMER_HP));
      dialog.set_uint(r.level, record[ROAMER_LEVEL]);
      for (int k = 0; k < ROAMER_STATUS_BOXES; ++k)
        set_ticked(dialog, r.statuses[k], (record[ROAMER_STATUS] & STATUS_BITS[k].shown) != 0);
      dialog.set_uint(r.map(), read_u32(general, roamer_slot(r.slot) + ROAMER_MAP));
    }
  }

  static void update_egg_controls(ui::Dialog& dialog) {
    const bool egg = dialog.checked(HAS_EGG);
    dialog.enable(EGG_PID, egg);
    dialog.enable(EGG_GENERATE, egg);
  }

  static void store_events(ui::Dialog& dialog, std::span<uint8_t> general) {
    // A species number no list names shows as "(空缺)"; it is replaced only when another was picked.
    if (dialog.touched(MUSEUM)) write_u16(general, MINING_MUSEUM_SPECIES, species_choice(dialog, MUSEUM));
    // An egg whose PID reads as 0 is no egg at all.
    write_u32(general, DAYCARE_EGG_PID, dialog.checked(HAS_EGG) ? dialog.get_uint_or_zero(EGG_PID) : 0);
    uint8_t badges = 0;
    for (int bit = 0; bit < BADGE_COUNT; ++bit) {
      if (dialog.checked(badge_box(bit))) badges = static_cast<uint8_t>(badges | 1u << bit);
    }
    general[TRAINER_BADGES] = badges;
    for (const RoamerRow& r : ROAMER_ROWS) store_roamer(dialog, r, general);
  }

  static void store_roamer(ui::Dialog& dialog, const RoamerRow& r, std::span<uint8_t> general) {
    const auto record = general.subspan(roamer_record(r.slot));
    const bool present = dialog.checked(r.present);
    if (dialog.touched(r.present)) record[ROAMER_PRESENT] = present ? 1 : 0;
    if (!present) return;
    if (any_touched(dialog, r.ivs)) {
      uint32_t values[ROAMER_IV_COUNT];
      for (uint32_t k = 0; k < ROAMER_IV_COUNT; ++k) values[k] = clamped(dialog, r.ivs[k], 0, ROAMER_IV_MOST);
      write_u32(record, ROAMER_IVS, roamer_iv_word(values));
    }
    // The edit shows the PID whole, and the generator fills it from code.
    write_u32(record, ROAMER_PID, dialog.get_uint_or_zero(r.pid));
    if (dialog.touched(r.species)) write_u16(record, ROAMER_SPECIES, species_choice(dialog, r.species));
    if (dialog.touched(r.hp))
      write_u16(record, ROAMER_HP, static_cast<uint16_t>(clamped(dialog, r.hp, 1, ROAMER_HP_MOST)));
    if (dialog.touched(r.level))
      record[ROAMER_LEVEL] = static_cast<uint8_t>(clamped(dialog, r.level, 1, ROAMER_LEVEL_MOST));
    // The boxes show a sleep counter and bad poison only as ticks, so the byte is rebuilt only when one
    // of them was clicked.
    if (any_touched(dialog, r.statuses)) {
      uint8_t status = 0;
      for (int k = 0; k < ROAMER_STATUS_BOXES; ++k) {
        if (dialog.checked(r.statuses[k])) status = static_cast<uint8_t>(status | STATUS_BITS[k].stored);
      }
      record[ROAMER_STATUS] = status;
    }
    if (dialog.touched(r.map())) write_u32(general, roamer_slot(r.slot) + ROAMER_MAP, dialog.get_uint_or_zero(r.map()));
  }

  EventEditorHost host_;
  SaveImage& image_;
  std::optional<WorkingCopy> copy_;
};

}  // namespace

void run_event_editor(const EventEditorHost& host, SaveImage& image) {
  EventEditor editor(host, image);
  host.shell.run_modal(event_editor_template(), host.owner, editor);
}

}  // namespace tanager

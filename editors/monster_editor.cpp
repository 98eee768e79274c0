#include "editors/monster_editor.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "editors/dialog_choice_list.h"
#include "editors/monster_controls.h"
#include "editors/monster_edit_context.h"
#include "editors/monster_editor_fields.h"
#include "editors/monster_editor_ids.h"
#include "editors/pid_generator.h"
#include "editors/ribbon_editor.h"
#include "editors/status_editor.h"
#include "monster/derived_values.h"
#include "monster/monster_record.h"
#include "monster/name_choice.h"

namespace tanager {

namespace {

namespace id = monster_editor_ids;

constexpr uint32_t TRAINER_ID_MAX = 65535;
constexpr std::size_t TRAINER_NAME_COPY_MAX = 2047;  // bytes of the main window's name field copied
constexpr int32_t LEVEL_MAX = 100;

// The plain record an opening edits: the blank record for a place of zero bytes, else the place decoded.
std::optional<std::vector<uint8_t>> plain_record_of(MonsterPlace place, ErrorSink& errors) {
  if (!monster_length_valid(place.size())) return std::nullopt;
  if (std::all_of(place.begin(), place.end(), [](uint8_t byte) { return byte == 0; }))
    return monster_new_blank(place.size(), errors);
  return monster_crypt(place, MONSTER_DECODE);
}

class MonsterEditor : public ui::DialogHandler {
 public:
  MonsterEditor(const MonsterEditorHost& host, MonsterPlace place) : host_(host) { context_.stored = place; }

  void on_init(ui::Dialog& dialog) override {
    std::optional<std::vector<uint8_t>> record = plain_record_of(context_.stored, host_.errors);
    if (!record) {
      dialog.end(0);
      return;
    }
    context_.working = *record;
    opened_ = std::move(*record);
    prepare_monster_controls(dialog);
    dialog.enable(id::STATUS, context_.stored.size() == MONSTER_PARTY_SIZE);
    show(dialog);
  }

  void on_command(ui::Dialog& dialog, int control, ui::Notification notification) override {
    switch (notification) {
      case ui::Notification::Clicked: clicked(dialog, control); break;
      case ui::Notification::Changed: text_changed(dialog, control); break;
      case ui::Notification::SelChange: picked(dialog, control); break;
      case ui::Notification::EditChange: break;
    }
  }

 private:
  void clicked(ui::Dialog& dialog, int control) {
    switch (control) {
      case ui::ID_OK: confirm(dialog); return;
      case ui::ID_CANCEL: dialog.end(0); return;
      case id::DELETE_RECORD:
        monster_make_blank(context_.working);
        show_new_record(dialog);
        return;
      case id::STATUS: edit_status(dialog); return;
      case id::RIBBONS: run_ribbon_editor(host_.shell, &dialog, context_.working); return;
      case id::GENERATE_PID: generate_pid(dialog); return;
      case id::COPY_TRAINER_ID: copy_trainer_id(dialog); return;
      case id::COPY_TRAINER_NAME: copy_trainer_name(dialog); return;
      case id::COPY_SPECIES_NAME:
        dialog.set_text(id::NICKNAME, choice_text(DialogChoiceList(dialog, id::SPECIES)));
        return;
      case id::EGG:
        if (!context_.busy) derive(dialog, false);
        return;
      case id::CONTEST_RIBBONS_ALL:
      case id::CONTEST_RIBBONS_NONE:
        for (const ContestRibbon& ribbon : contest_ribbons())
          dialog.set_check(ribbon.id, control == id::CONTEST_RIBBONS_ALL ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
        return;
      default: set_all(dialog, control); return;
    }
  }

  void text_changed(ui::Dialog& dialog, int control) {
    if (control == id::LEVEL || control == id::EXPERIENCE) {
      if (!context_.busy) derive(dialog, control == id::LEVEL);
      return;
    }
    number_changed(dialog, control);
  }

  void picked(ui::Dialog& dialog, int control) {
    if (control == id::SPECIES) {
      if (!context_.busy) derive(dialog, false);
      return;
    }
    list_picked(dialog, control);
  }

  // Shows the working copy in every control, then the level and the enable states it gives.
  void show(ui::Dialog& dialog) {
    context_.busy = true;
    show_monster(dialog, context_.working);
    context_.busy = false;
    derive(dialog, false);
  }

  // The working copy became another record: what the person touched belonged to the one before.
  void show_new_record(ui::Dialog& dialog) {
    dialog.clear_all_touched();
    show(dialog);
  }

  // The level follows the experience (or, when the person typed a level, the experience the level); the
  // friendship and hatch fields and the form lists follow the egg box and the species.
  void derive(ui::Dialog& dialog, bool level_typed) {
    context_.busy = true;
    const int32_t species = species_number_of(choice_text(DialogChoiceList(dialog, id::SPECIES)));
    if (level_typed) {
      const uint32_t typed = dialog.get_uint_or_zero(id::LEVEL);
      const int32_t level = typed == 0 ? 1 : static_cast<int32_t>(std::min<uint32_t>(typed, LEVEL_MAX));
      dialog.set_uint(id::EXPERIENCE, experience_for_level(species, level));
    } else {
      dialog.set_uint(id::LEVEL,
                      static_cast<uint32_t>(level_for_experience(species, dialog.get_uint_or_zero(id::EXPERIENCE))));
    }
    const bool egg = dialog.checked(id::EGG);
    dialog.enable(id::FRIENDSHIP, !egg);
    dialog.enable(id::HATCH_STEPS, egg);
    const FormList* own_forms = form_list_of(species);
    for (const FormList& list : form_lists()) dialog.enable(list.id, &list == own_forms);
    context_.busy = false;
  }

  // An OK that changed nothing leaves the place as it was: its checksum, even a stale one, and an empty
  // place's zero bytes. When the person touched no control the controls are not read back at all, so a
  // record the controls cannot show whole (the bytes of an item gift, a debug gift's garbage) keeps every
  // byte; what Delete or a sub-window did to the working copy is still written.
  void confirm(ui::Dialog& dialog) {
    if (dialog.touched_any_but({ui::ID_OK})) commit_monster(dialog, context_.working);
    if (context_.working != opened_) {
      monster_update_checksum(context_.working);
      monster_crypt(context_.stored, context_.working, MONSTER_ENCODE);
    }
    dialog.end(0);
  }

  // The status editor works on the working copy, so what this window shows goes in first (when the person
  // changed any of it).
  void edit_status(ui::Dialog& dialog) {
    if (context_.stored.size() != MONSTER_PARTY_SIZE) return;
    if (dialog.touched_any_but({ui::ID_OK, id::STATUS})) commit_monster(dialog, context_.working);
    show_new_record(dialog);
    run_status_editor(host_.shell, &dialog, context_);
  }

  uint32_t trainer_id(const ui::Dialog& dialog) const {
    const uint32_t ot_id = std::min(dialog.get_uint_or_zero(id::OT_ID), TRAINER_ID_MAX);
    const uint32_t secret_id = std::min(dialog.get_uint_or_zero(id::OT_SECRET_ID), TRAINER_ID_MAX);
    return ot_id | (secret_id << 16);
  }

  void generate_pid(ui::Dialog& dialog) {
    PidRequest request;
    request.trainer_id = trainer_id(dialog);
    request.pid = dialog.get_uint_or_zero(id::PID);
    request.species = species_number_of(choice_text(DialogChoiceList(dialog, id::SPECIES)));
    if (const auto pid = run_pid_generator(host_.shell, &dialog, host_.random, host_.errors, request))
      dialog.set_uint(id::PID, *pid);
  }

  void copy_trainer_id(ui::Dialog& dialog) const {
    if (!host_.main_window) return;
    dialog.set_uint(id::OT_ID, std::min(host_.main_window->get_uint_or_zero(id::MAIN_TRAINER_ID), TRAINER_ID_MAX));
    dialog.set_uint(id::OT_SECRET_ID,
                    std::min(host_.main_window->get_uint_or_zero(id::MAIN_SECRET_ID), TRAINER_ID_MAX));
  }

  void copy_trainer_name(ui::Dialog& dialog) const {
    if (!host_.main_window) return;
    const std::string name = host_.main_window->text(id::MAIN_TRAINER_NAME);
    dialog.set_text(id::OT_NAME, name.substr(0, gbk_prefix_length(name, TRAINER_NAME_COPY_MAX)));
  }

  static void set_all(ui::Dialog& dialog, int control) {
    for (const SetAllButton& button : set_all_buttons()) {
      if (button.id != control) continue;
      for (int i = 0; i < button.count; ++i) dialog.set_uint(button.ids[i], button.value);
    }
  }

  const MonsterEditorHost& host_;
  MonsterEditContext context_;
  std::vector<uint8_t> opened_;  // the working copy as it was when the editor opened
};

}  // namespace

void open_monster_editor(const MonsterEditorHost& host, MonsterPlace place) {
  MonsterEditor editor(host, place);
  host.shell.run_modal(monster_editor_template(), host.owner, editor);
}

}  // namespace tanager

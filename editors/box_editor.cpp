/*
 * Runs the modal dialog that edits the storage boxes of a save, one box at a time. Edits go to a
 * working copy of the storage, which OK commits and which Cancel or closing the window drops. Box
 * name and wallpaper live in the controls while a box is on show, so they are stored before
 * another box is shown and before the commit. Monster imports, edits and clearing act on the copy
 * directly, and the slot labels are refreshed after them.
 */
#include "editors/box_editor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "base/gbk.h"
#include "editors/box_editor_ids.h"
#include "editors/game_text_edit.h"
#include "editors/monster_editor.h"
#include "editors/monster_file_commands.h"
#include "editors/monster_place.h"
#include "editors/slot_labels.h"
#include "editors/working_copy.h"
#include "monster/game_text.h"
#include "monster/monster_files.h"
#include "monster/monster_record.h"
#include "monster/name_tables.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"

namespace tanager {
namespace {

using namespace box_ids;

constexpr const char* CLEAR_QUESTION = "是否消去这个号码箱的所有口袋怪兽?                      ";
constexpr const char* CLEAR_CAPTION = "确认";
constexpr int BOX_NUMBER_DIGITS = 2;  // boxes 1-18; the edit is read-only, so this only sizes it

// The labels as the slot-label refresh takes them, ended by a negative id.
constexpr std::array<int, BOX_SLOTS + 1> LABEL_IDS = [] {
  // Index, row of BOX_ROWS and place in the box are the same number here, which lets a label's
  // colour be found by its place.
  std::array<int, BOX_SLOTS + 1> ids{};
  for (std::size_t place = 0; place < BOX_SLOTS; ++place) ids[place] = BOX_ROWS[place].label;
  ids[BOX_SLOTS] = -1;
  return ids;
}();

// The place (0-29) a control stands for in one column of the row table, or -1.
int place_of(int BoxRow::*column, int control) {
  // The column is a pointer to member, so one search serves the label, export, import and edit ids
  // alike.
  const auto found =
      std::find_if(BOX_ROWS.begin(), BOX_ROWS.end(), [&](const BoxRow& row) { return row.*column == control; });
  return found == BOX_ROWS.end() ? -1 : static_cast<int>(found - BOX_ROWS.begin());
}

// Handler for one run of the dialog. copy_ is empty when the save has no image present, and the
// methods that reach into the storage check for that first.
class BoxEditor : public ui::DialogHandler {
 public:
  explicit BoxEditor(const BoxEditorHost& host)
      : host_(host), labels_{BOX_FIRST, MONSTER_STORED_SIZE, BOX_SLOT_STRIDE, LABEL_IDS, colours_} {}

  void on_init(ui::Dialog& dialog) override {
    // The copy is made only after the controls are set up. Until then show_box and store_box
    // return at once, so a move of the arrows during set-up cannot write anything. The wallpaper
    // list must be filled before show_box, which looks its entry up by text.
    copy_.reset();
    dialog.set_text(NUMBER, "");
    dialog.set_limit(NUMBER, BOX_NUMBER_DIGITS);
    dialog.set_range(NUMBER_ARROWS, 1, static_cast<int>(BOX_COUNT));
    dialog.set_position(NUMBER_ARROWS, 1);
    dialog.set_text(NAME, "");
    make_game_text_edit(dialog, NAME, BOX_NAME_SIZE);
    dialog.clear_entries(WALLPAPER);
    for (const NameEntry& wallpaper : wallpaper_names()) dialog.add_entry(WALLPAPER, wallpaper.name);
    dialog.select_entry(WALLPAPER, 0);
    if (host_.image.present) copy_.emplace(host_.image.storage());
    show_box(dialog, dialog.position(NUMBER_ARROWS));
  }

  void on_updown(ui::Dialog& dialog, int id, ui::UpDownPhase phase, int position) override {
    if (id != NUMBER_ARROWS) return;
    // Before the move, position is taken as the box being left, afterwards as the box arrived at.
    // Storing has to come first, because show_box overwrites both controls and clears their
    // touched marks.
    if (phase == ui::UpDownPhase::AboutToMove) {
      store_box(dialog, position);
    } else {
      show_box(dialog, position);
    }
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification notification) override {
    if (notification != ui::Notification::Clicked) return;
    switch (id) {
      case ui::ID_OK:
        if (copy_) {
          // The box on show may have changes that no arrow move has stored yet; without this step
          // the commit would miss them.
          store_box(dialog, dialog.position(NUMBER_ARROWS));
          copy_->commit();
        }
        close(dialog);
        return;
      case ui::ID_CANCEL: close(dialog); return;
      case EXPORT_BOX: export_box_command(window(dialog), box_on_show(dialog)); return;
      case IMPORT_BOX: import_box_command(window(dialog), box_on_show(dialog), [&] { relabel(dialog, -1); }); return;
      case CLEAR_BOX: clear(dialog); return;
      default: place_command(dialog, id); return;
    }
  }

  void on_close(ui::Dialog& dialog) override { close(dialog); }

  // Labels outside the slot table get no colour of their own.
  std::optional<ui::Colour> on_label_colour(ui::Dialog&, int id) override {
    const int place = place_of(&BoxRow::label, id);
    if (place < 0) return std::nullopt;
    return colours_[static_cast<std::size_t>(place)];
  }

 private:
  // The arrows count from 1 and the storage from 0: position 1 is box 0, position 18 is box 17.
  static uint32_t box_index(int position) { return static_cast<uint32_t>(position - 1); }
  // Without a copy this is an empty span, so box_name and wallpaper may be called only once copy_
  // has been checked.
  std::span<uint8_t> storage() { return copy_ ? copy_->bytes() : std::span<uint8_t>{}; }
  std::span<uint8_t> box_name(uint32_t box) {
    return storage().subspan(BOX_NAMES + BOX_NAME_STRIDE * box, BOX_NAME_SIZE);
  }
  uint8_t& wallpaper(uint32_t box) { return storage()[BOX_WALLPAPERS + box]; }

  // The box on show, read at the moment of the click; empty without a copy.
  std::span<uint8_t> box_on_show(const ui::Dialog& dialog) {
    if (!copy_) return {};
    return whole_box(storage(), box_index(dialog.position(NUMBER_ARROWS)));
  }
  MonsterPlace place_on_show(const ui::Dialog& dialog, int place) {
    if (!copy_) return {};
    return box_place(storage(), box_index(dialog.position(NUMBER_ARROWS)), static_cast<uint32_t>(place));
  }

  PlaceCommandWindow window(ui::Dialog& dialog) const { return {host_.shell, &dialog, host_.errors}; }

  // Fills the controls from the copy. The touched marks are cleared last, so that filling the
  // controls does not itself count as a change and cause a needless write in store_box.
  void show_box(ui::Dialog& dialog, int position) {
    if (!copy_) return;
    const uint32_t box = box_index(position);
    dialog.set_uint(NUMBER, static_cast<uint32_t>(position));
    dialog.set_text(NAME, game_text_to_gbk(box_name(box)));
    const int entry = dialog.find_exact(WALLPAPER, name_of(wallpaper_names(), wallpaper(box)));
    // A wallpaper not found in the list shows as the first entry, but the stored value stays until
    // the entry is touched.
    dialog.select_entry(WALLPAPER, std::max(entry, 0));
    // What the person changes from here on belongs to this box.
    dialog.clear_touched(NAME);
    dialog.clear_touched(WALLPAPER);
    relabel(dialog, -1);
  }

  // The name and the wallpaper go back only when the person changed them: a name can hold characters
  // the table lacks and words after its end, a wallpaper a value the list cannot name.
  void store_box(ui::Dialog& dialog, int position) {
    if (!copy_) return;
    const uint32_t box = box_index(position);
    dialog.set_uint(NUMBER, static_cast<uint32_t>(position));
    if (dialog.touched(NAME)) gbk_to_game_text(box_name(box), dialog.text(NAME), NAME_FILL);
    if (dialog.touched(WALLPAPER)) {
      // With no entry selected, the first one is taken instead of a negative index.
      const int entry = std::max(dialog.selected_entry(WALLPAPER), 0);
      // The list position is not the stored value: after the gap in the numbers, entry 16 stands
      // for wallpaper 24. The entry's text is therefore turned back into its number.
      wallpaper(box) = static_cast<uint8_t>(number_of(wallpaper_names(), dialog.entry_text(WALLPAPER, entry)));
    }
  }

  // A place (0-29) of the box on show, or all of them for a negative place.
  void relabel(ui::Dialog& dialog, int place) {
    // The box comes from the arrows, so the labels match the box on show. Without a copy the
    // storage passed is empty.
    refresh_slot_labels(dialog, place, static_cast<int>(BOX_SLOTS),
                        static_cast<int>(box_index(dialog.position(NUMBER_ARROWS))), storage(), labels_, host_.errors);
  }

  // The export list is searched first, then the import list, then the edit list.
  void place_command(ui::Dialog& dialog, int id) {
    if (const int exported = place_of(&BoxRow::export_button, id); exported >= 0) {
      export_place_command(window(dialog), place_on_show(dialog, exported));
    } else if (const int imported = place_of(&BoxRow::import_button, id); imported >= 0) {
      // Export and import run even without a copy and then receive an empty place, whereas the
      // edit button does nothing in that case. An id found in none of the three columns is
      // ignored.
      import_place_command(window(dialog), place_on_show(dialog, imported), [&] { relabel(dialog, imported); });
    } else if (const int edited = place_of(&BoxRow::edit_button, id); edited >= 0 && copy_) {
      const MonsterEditorHost editor{host_.shell, &dialog, host_.owner, host_.random, host_.errors};
      open_monster_editor(editor, place_on_show(dialog, edited));
      relabel(dialog, edited);
    }
  }

  void clear(ui::Dialog& dialog) {
    if (!copy_) return;
    const int answer =
        host_.shell.message_box(&dialog, gbk(CLEAR_QUESTION), gbk(CLEAR_CAPTION), ui::MessageKind::Question);
    if (answer != ui::ID_YES) return;
    // Only the working copy is cleared, so Cancel still brings the monsters back.
    clear_box(box_on_show(dialog));
    relabel(dialog, -1);
  }

  // Drops the copy without committing, which is why OK must commit before it calls this.
  void close(ui::Dialog& dialog) {
    copy_.reset();
    dialog.end(0);
  }

  // Held by reference, so the host must outlive the editor; run_box_editor keeps to this by
  // running the dialog modally within its own call.
  const BoxEditorHost& host_;
  std::optional<WorkingCopy> copy_;
  // Declared before labels_, because members are initialised in declaration order and labels_ is
  // given these colours.
  std::array<ui::Colour, BOX_SLOTS> colours_{};
  SlotLabelDescriptor labels_;
};

}  // namespace

void run_box_editor(const BoxEditorHost& host) {
  BoxEditor editor(host);
  host.shell.run_modal(box_editor_template(), host.owner, editor);
}

}  // namespace tanager

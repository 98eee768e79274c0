/*
 * Runs the mystery gift editor as one dialog handler over a working copy of the caller's general
 * block. Gift and card slots go through the same code, which takes its control ids and slot
 * functions from a Side record. The controls hold just the slot on show: a move of the arrows
 * stores the slot left and shows the one reached, while file and monster commands work on the
 * copy's bytes. OK stores the shown slots and then commits the copy. Without a copy, only OK and
 * Cancel have an effect.
 */
#include "editors/gift_editor.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/le.h"
#include "editors/card_face_controls.h"
#include "editors/gift_editor_ids.h"
#include "editors/gift_files.h"
#include "editors/gift_type_controls.h"
#include "editors/monster_editor.h"
#include "editors/monster_file_commands.h"
#include "editors/monster_place.h"
#include "editors/received_card_ids.h"
#include "editors/slot_labels.h"
#include "editors/working_copy.h"
#include "save/mystery_gifts.h"
#include "save/save_image.h"

namespace tanager {
namespace {

using namespace gift_ids;

constexpr int ID_DIGITS = 5;

// What tells the two sides apart: their controls, their slots and their monster labels.
struct Side {
  const GiftSideIds& ids;
  uint32_t slots;
  // store_slot writes through the span this returns, so it has to view the block passed in and not
  // a duplicate of the record.
  std::span<uint8_t> (*slot)(std::span<uint8_t>, uint32_t);
  MonsterPlace (*place)(std::span<uint8_t>, uint32_t);
  int (*import_file)(const PlaceCommandWindow&, std::span<uint8_t>, uint32_t);
  int (*export_file)(const PlaceCommandWindow&, std::span<const uint8_t>, uint32_t);
  bool card;  // the card side, whose slots have a face and no card number of their own
};

std::span<uint8_t> gift_record(std::span<uint8_t> general, uint32_t i) { return gift_slot(general, i); }
std::span<uint8_t> card_record(std::span<uint8_t> general, uint32_t i) { return card_slot(general, i); }

// The reference member binds to GIFT_SIDE, a constant with static storage, so it stays valid for
// the whole program.
const Side GIFTS{GIFT_SIDE, GIFT_COUNT, gift_record, gift_place, import_gift_file, export_gift_file, false};
const Side CARDS{CARD_SIDE, CARD_COUNT, card_record, card_place, import_card_file, export_card_file, true};

// A side shows one slot at a time, so its list names a single label.
constexpr int GIFT_LABEL_IDS[] = {GIFT_SIDE.monster_label, -1};
constexpr int CARD_LABEL_IDS[] = {CARD_SIDE.monster_label, -1};

class GiftEditor : public ui::DialogHandler {
 public:
  // The label descriptors are given views into this object's own colours_, the first entry for
  // gifts and the last for cards, so the handler must not be copied or moved once built.
  GiftEditor(const EventEditorHost& host, std::span<uint8_t> origin)
      : host_(host),
        origin_(origin),
        gift_labels_{GIFT_FIRST + GIFT_MONSTER, MONSTER_PARTY_SIZE, GIFT_STRIDE, GIFT_LABEL_IDS,
                     std::span(colours_).first(1)},
        card_labels_{CARD_FIRST + GIFT_MONSTER, MONSTER_PARTY_SIZE, CARD_STRIDE, CARD_LABEL_IDS,
                     std::span(colours_).last(1)} {}

  void on_init(ui::Dialog& dialog) override {
    for (const Side* side : {&GIFTS, &CARDS}) {
      fill_type_controls(dialog, side->ids);
      // Arrow positions count from 1 and records from 0, so position 3 stands for record 2.
      dialog.set_range(side->ids.arrows, 1, static_cast<int>(side->slots));
      dialog.set_position(side->ids.arrows, 1);
    }
    dialog.set_limit(ID_EDIT, ID_DIGITS);
    reset_card_face(dialog);
    // A span shorter than a general block, the empty one included, leaves copy_ unset, and the
    // later handlers test exactly that before they touch any bytes.
    if (origin_.size() >= GENERAL_BLOCK_LENGTH) copy_.emplace(origin_);
    if (copy_) {
      const auto general = copy_->bytes();
      dialog.set_check(RECEIVABLE, general[GIFT_RECEIVABLE] != 0 ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
      show_received_card_ids(dialog, general);
      show_slot(dialog, GIFTS, 1);
      show_slot(dialog, CARDS, 1);
    }
    // show_slot does not do this itself, so it has to follow wherever a slot is shown. Here it
    // runs without a copy as well.
    update_type_controls(dialog, GIFT_SIDE);
    update_type_controls(dialog, CARD_SIDE);
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification notification) override {
    if (id == ui::ID_OK) {
      if (copy_) {
        // The two slots on show may hold edits that no move of the arrows has stored yet, so they
        // go into the copy before it is committed.
        store_all(dialog);
        copy_->commit();
      }
      dialog.end(ui::ID_OK);
      return;
    }
    if (id == ui::ID_CANCEL) {
      dialog.end(ui::ID_CANCEL);
      return;
    }
    if (!copy_) return;
    if (id == ID_ADD) add_received_card_id(dialog);
    if (id == ID_REMOVE) remove_received_card_id(dialog);
    // Both sides are offered each command. Their control ids do not overlap, so at most one of
    // them acts on it.
    for (const Side* side : {&GIFTS, &CARDS}) side_command(dialog, *side, id, notification);
  }

  void on_updown(ui::Dialog& dialog, int id, ui::UpDownPhase phase, int position) override {
    if (!copy_) return;
    for (const Side* side : {&GIFTS, &CARDS}) {
      if (id != side->ids.arrows) continue;
      // The slot left is stored before the one reached is shown, so edits survive a move and back.
      if (phase == ui::UpDownPhase::AboutToMove) {
        // Going from slot 2 to 3, the first call brings position 2 and stores record 1; the next
        // brings 3 and shows record 2.
        store_slot(dialog, *side, position);
      } else {
        show_slot(dialog, *side, position);
        update_type_controls(dialog, side->ids);
      }
    }
  }

  // The handler never assigns colours_ itself; the entries can change only through the views held
  // for relabel's descriptors.
  std::optional<ui::Colour> on_label_colour(ui::Dialog&, int id) override {
    if (id == GIFT_SIDE.monster_label) return colours_[0];
    if (id == CARD_SIDE.monster_label) return colours_[1];
    return std::nullopt;
  }

 private:
  void side_command(ui::Dialog& dialog, const Side& side, int id, ui::Notification notification) {
    const GiftSideIds& ids = side.ids;
    const int position = current(dialog, side);
    const uint32_t i = static_cast<uint32_t>(position - 1);
    const auto general = copy_->bytes();
    const PlaceCommandWindow window{host_.shell, &dialog, host_.errors};
    if (id == ids.type && notification == ui::Notification::SelChange) {
      update_type_controls(dialog, ids);
    } else if (id == ids.export_file) {
      // The file holds what the controls show.
      store_slot(dialog, side, position);
      // Storing can change a value, for instance cut a card number to its maximum, so the slot is
      // shown again to make the controls agree with the bytes exported. This also clears the marks
      // of what was touched.
      show_slot(dialog, side, position);
      update_type_controls(dialog, ids);
      side.export_file(window, general, i);
    } else if (id == ids.import_file) {
      // Only a finished import shows the slot again, replacing edits not yet stored. After a
      // cancel or a failure those edits stay in the controls.
      if (side.import_file(window, general, i) == GIFT_FILE_DONE) {
        show_slot(dialog, side, position);
        update_type_controls(dialog, ids);
      }
    } else if (id == ids.export_monster) {
      export_place_command(window, side.place(general, i));
    } else if (id == ids.import_monster) {
      // The monster commands change the copy directly, so only the label is refreshed; showing the
      // whole slot would throw away unsaved edits in the side's other controls.
      import_place_command(window, side.place(general, i), [&] { relabel(dialog, side, position); });
    } else if (id == ids.edit_monster) {
      // This dialog, not host_.owner, is passed as the owner, so the monster editor opens on top
      // of the gift editor.
      open_monster_editor(MonsterEditorHost{host_.shell, &dialog, host_.main_window, host_.random, host_.errors},
                          side.place(general, i));
      relabel(dialog, side, position);
    }
  }

  // The slot position of a side's arrows, within its range.
  static int current(const ui::Dialog& dialog, const Side& side) {
    // Without the lower bound a position of 0 would become index -1, which the cast to uint32_t
    // turns into 4294967295.
    return std::clamp(dialog.position(side.ids.arrows), 1, static_cast<int>(side.slots));
  }

  void relabel(ui::Dialog& dialog, const Side& side, int position) {
    refresh_slot_labels(dialog, position - 1, 0, 0, copy_->bytes(), side.card ? card_labels_ : gift_labels_,
                        host_.errors);
  }

  void show_slot(ui::Dialog& dialog, const Side& side, int position) {
    // on_updown passes its position straight from the control, so it is clamped here and not only
    // in current().
    position = std::clamp(position, 1, static_cast<int>(side.slots));
    const auto record = side.slot(copy_->bytes(), static_cast<uint32_t>(position - 1));
    dialog.set_uint(side.ids.number, static_cast<uint32_t>(position));
    if (!side.card) {
      dialog.set_uint(CARD_NUMBER_FIELD, read_u16(record, GIFT_CARD_NUMBER));
      // The mark is cleared after the number is filled in, so a later touched() stands for a
      // change made during this showing.
      dialog.clear_touched(CARD_NUMBER_FIELD);
    }
    show_gift_type(dialog, side.ids, record);
    clear_type_marks(dialog, side.ids);
    relabel(dialog, side, position);
    if (side.card) show_card_face(dialog, record);
  }

  void store_slot(ui::Dialog& dialog, const Side& side, int position) {
    position = std::clamp(position, 1, static_cast<int>(side.slots));
    const auto record = side.slot(copy_->bytes(), static_cast<uint32_t>(position - 1));
    if (!side.card && dialog.touched(CARD_NUMBER_FIELD)) {
      // The limit is applied before the cast to 16 bits, which alone would turn 65537 into 1.
      const uint32_t card_number = std::min(dialog.get_uint_or_zero(CARD_NUMBER_FIELD), GIFT_CARD_NUMBER_MOST);
      write_u16(record, GIFT_CARD_NUMBER, static_cast<uint16_t>(card_number));
    }
    store_gift_type(dialog, side.ids, record);
    if (side.card) store_card_face(dialog, record);
  }

  void store_all(ui::Dialog& dialog) {
    const auto general = copy_->bytes();
    // The box shows any byte but 0 as a tick; the byte is rewritten only when the box was clicked.
    if (dialog.touched(RECEIVABLE)) general[GIFT_RECEIVABLE] = dialog.checked(RECEIVABLE) ? 1 : 0;
    store_received_card_ids(dialog, general);
    // Every other slot was stored when the arrows left it, so the two on show are all that remain.
    store_slot(dialog, GIFTS, current(dialog, GIFTS));
    store_slot(dialog, CARDS, current(dialog, CARDS));
  }

  EventEditorHost host_;
  std::span<uint8_t> origin_;
  std::optional<WorkingCopy> copy_;
  // Must stay declared before the two descriptors, whose initialisers take views of it.
  std::array<ui::Colour, 2> colours_{};
  SlotLabelDescriptor gift_labels_;
  SlotLabelDescriptor card_labels_;
};

}  // namespace

void run_gift_editor(const EventEditorHost& host, std::span<uint8_t> general_copy) {
  // The editor and its copy live only for this call, so anything not committed by OK is dropped on
  // return.
  GiftEditor editor(host, general_copy);
  host.shell.run_modal(gift_editor_template(), host.owner, editor);
}

}  // namespace tanager

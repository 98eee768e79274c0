/*
 * Connects window events with the save image held by Application. Opening attaches the trainer
 * form, makes it the image's hooks and starts a blank image. After that run_command() sends button
 * ids to the file, cartridge and editor commands; ids without a case of their own go to the party
 * helpers and then to the list lookup. Events that can change the image run inside handle(), which
 * refreshes the title once the outermost has finished. The destructor takes back the pointers to
 * the window and its form.
 */
#include "app/main_window.h"

#include <algorithm>
#include <iterator>

#include "app/cartridge_commands.h"
#include "app/file_commands.h"
#include "app/load_setting_dialog.h"
#include "app/pocket_rows.h"
#include "app/records_editor.h"
#include "app/unsaved_changes.h"
#include "base/gbk.h"
#include "codes/par_export_dialog.h"
#include "editors/box_editor.h"
#include "editors/counter_editor.h"
#include "editors/event_editor.h"
#include "editors/item_list_editor.h"
#include "editors/item_pocket.h"
#include "editors/monster_editor.h"
#include "editors/monster_editor_ids.h"
#include "editors/monster_file_commands.h"
#include "editors/monster_place.h"
#include "editors/poffin_case_editor.h"
#include "editors/poketch_editor.h"
#include "monster/monster_record.h"
#include "save/trainer_fields.h"

namespace tanager {
namespace {

namespace id = main_ids;

// The party labels as the slot-label refresh takes them, ended by a negative id.
constexpr int PARTY_LABEL_IDS[] = {id::PARTY_LABELS[0], id::PARTY_LABELS[1], id::PARTY_LABELS[2],
                                   id::PARTY_LABELS[3], id::PARTY_LABELS[4], id::PARTY_LABELS[5], -1};

// Posted to itself on opening, so the start file is read once the window shows and its failure shows
// over the blank image.
constexpr int OPEN_START_FILE = 1;

constexpr const char* CREDIT_LINE = "TANAGER for Platinum：口袋妖怪白金版存档编辑器，读取、修改并保存游戏存档";

// The underground lists, each edited by the item-list editor like a bag pocket.
struct UndergroundButton {
  int button;
  // A function rather than a pocket, so the table can be constant and the pocket is fetched when
  // its button is pressed.
  const ItemPocket& (*pocket)();
};
constexpr UndergroundButton UNDERGROUND_BUTTONS[] = {
    {id::UNDERGROUND_TRAPS, underground_traps},
    {id::UNDERGROUND_SPHERES, underground_spheres},
    {id::UNDERGROUND_GOODS, underground_goods},
    {id::UNDERGROUND_FURNITURE, underground_furniture},
};

// Looks through the bag rows, then the underground lists. The address of the returned reference is
// handed on, so the pocket functions must return objects that outlive the call.
const ItemPocket* pocket_of_button(int button) {
  for (const PocketRow& row : pocket_rows()) {
    if (row.edit_button == button) return &row.pocket();
  }
  for (const UndergroundButton& underground : UNDERGROUND_BUTTONS) {
    if (underground.button == button) return &underground.pocket();
  }
  return nullptr;
}

// The monster editor's copy buttons read the trainer fields of this window.
static_assert(monster_editor_ids::MAIN_TRAINER_ID == id::TRAINER_ID);
static_assert(monster_editor_ids::MAIN_SECRET_ID == id::SECRET_ID);
static_assert(monster_editor_ids::MAIN_TRAINER_NAME == id::TRAINER_NAME);

// The party place a control stands for in one of the id rows (labels, edit, export or import buttons);
// -1 for any other control.
int party_index(const int (&row)[id::PARTY_PLACES], int control) {
  const auto found = std::find(std::begin(row), std::end(row), control);
  return found == std::end(row) ? -1 : static_cast<int>(found - std::begin(row));
}

}  // namespace

// The label descriptor is built from party_colours_ and the form from the descriptor. Members are
// initialised in the order the header declares them, so that order must be kept.
MainWindow::MainWindow(Application& app, std::filesystem::path start_file)
    : app_(app),
      party_labels_{PARTY_FIRST, MONSTER_PARTY_SIZE, PARTY_STRIDE, PARTY_LABEL_IDS, party_colours_},
      form_(party_labels_, app),
      start_file_(std::move(start_file)) {}

MainWindow::~MainWindow() {
  // Message boxes after the window has gone have no owner, and the image no longer has a form.
  app_.set_main_window(nullptr);
  // Hooks set by something else stay in place; only a pointer to this window's own form is
  // cleared.
  if (app_.image().hooks == &form_) app_.image().hooks = nullptr;
}

// Counts the depth of nested events. If a load raises the depth to 1 and filling a field sends a
// notification, the depth goes to 2 and back to 1 without touching the title; the load's own
// return to 0 then shows it once.
template <typename Event>
void MainWindow::handle(Event event) {
  ++events_handled_;
  event();
  if (--events_handled_ == 0) form_.show_title(app_.image());
}

void MainWindow::on_init(ui::Dialog& dialog) {
  handle([&] {
    // Set before anything here can fail, so that an error box already has its owner.
    app_.set_main_window(&dialog);
    dialog.set_text(id::CREDIT, gbk(CREDIT_LINE));
    dialog.accept_files(true);
    // The form needs its dialog before it becomes the image's hooks, and the hooks must be in
    // place before the blank image is made, or the form would not hear of it.
    form_.attach(&dialog);
    app_.image().hooks = &form_;
    image_new_blank(app_.image());
    dialog.focus(id::OPEN);
    if (!start_file_.empty()) dialog.post(OPEN_START_FILE, 0);
  });
}

void MainWindow::on_command(ui::Dialog& dialog, int id, ui::Notification notification) {
  handle([&] { run_command(dialog, id, notification); });
}

void MainWindow::run_command(ui::Dialog& dialog, int id, ui::Notification notification) {
  ui::Shell& shell = app_.shell();
  SaveImage& image = app_.image();
  switch (id) {
    case id::OPEN: open_save_file(shell, &dialog, image); return;
    case id::RELOAD: reload_save_file(shell, &dialog, image); return;
    case id::SAVE: save_save_file(shell, &dialog, image); return;
    case id::SAVE_AS: save_save_file_as(shell, &dialog, image); return;
    case id::CARTRIDGE_READ: read_cartridge(app_, dialog); return;
    case id::CARTRIDGE_WRITE: write_cartridge(app_, dialog); return;
    case id::ADAPTER_FIRMWARE: choose_adapter_firmware(app_, dialog); return;
    case id::LOAD_SETTING: run_load_setting_dialog(shell, &dialog, image); return;
    case id::RECORDS: run_records_editor(shell, &dialog, image); return;
    case id::POFFINS: run_poffin_case_editor(shell, &dialog, image); return;
    case id::POKETCH: run_poketch_editor(shell, &dialog, image); return;
    case id::EVENTS:
      run_event_editor(EventEditorHost{shell, &dialog, &dialog, app_.random(), app_}, image);
      return;
    case id::ACCESSORIES: run_accessory_editor(shell, &dialog, image); return;
    case id::SEALS: run_seal_editor(shell, &dialog, image); return;
    case id::BOXES: run_box_editor({shell, &dialog, image, app_.random(), app_}); return;
    case id::PAR_EXPORT:
      // The export reads the image, so the form's unsaved values go in first, clamped as stored.
      form_.commit_main_form(image);
      form_.show_main_form(image);
      open_par_export_dialog(shell, &dialog, image, app_);
      return;
    case id::SELECT_ALL_POCKETS: form_.select_pocket_rows(true); return;
    case id::KEEP_ALL_POCKETS: form_.select_pocket_rows(false); return;
    case id::APPEARANCE_EDIT:
      // Acts on a change of the text alone; other notifications from the field are dropped. The
      // list below does the same with its selection.
      if (notification == ui::Notification::Changed) form_.appearance_edit_changed();
      return;
    case id::APPEARANCE_COMBO:
      if (notification == ui::Notification::SelChange) form_.appearance_picked();
      return;
    default:
      // The party helpers return true when the button is theirs, which ends the search. An id that
      // nobody claims reaches edit_list(), which finds no pocket and does nothing.
      if (!party_files(dialog, id) && !party_edit(dialog, id)) edit_list(dialog, id);
      return;
  }
}

bool MainWindow::party_edit(ui::Dialog& dialog, int button) {
  const int place = party_index(id::PARTY_EDIT, button);
  if (place < 0) return false;
  SaveImage& image = app_.image();
  // True although nothing was done: the button is a party button, so the caller must not look
  // further.
  if (!image.present) return true;
  const MonsterEditorHost host{app_.shell(), &dialog, &dialog, app_.random(), app_};
  open_monster_editor(host, party_place(image.general(), static_cast<uint32_t>(place)));
  // The label is refreshed whatever the editor did, as no result is looked at.
  refresh_slot_labels(dialog, place, 0, 0, image.general(), party_labels_, app_);
  return true;
}

bool MainWindow::party_files(ui::Dialog& dialog, int button) {
  // Both rows are searched because one handler serves them; the index that is not negative tells
  // which command was meant and for which place.
  const int exported = party_index(id::PARTY_EXPORT, button);
  const int imported = party_index(id::PARTY_IMPORT, button);
  if (exported < 0 && imported < 0) return false;
  SaveImage& image = app_.image();
  if (!image.present) return true;
  const PlaceCommandWindow window{app_.shell(), &dialog, app_};
  if (exported >= 0) {
    export_place_command(window, party_place(image.general(), static_cast<uint32_t>(exported)));
    return true;
  }
  // The import receives the label refresh as a callback, while the export takes none. The lambda
  // captures locals by reference, so it must not be kept beyond this call.
  import_place_command(window, party_place(image.general(), static_cast<uint32_t>(imported)), [&] {
    refresh_slot_labels(dialog, imported, 0, 0, image.general(), party_labels_, app_);
  });
  return true;
}

void MainWindow::edit_list(ui::Dialog& dialog, int button) {
  if (const ItemPocket* pocket = pocket_of_button(button)) {
    run_item_list_editor(app_.shell(), &dialog, app_.image(), *pocket);
  }
}

void MainWindow::on_close(ui::Dialog& dialog) {
  handle([&] {
    // A refusal leaves both window and image as they are. This has to come before the release,
    // which gives up the data that would be saved.
    if (!settle_unsaved_changes(app_.shell(), &dialog, app_.image())) return;
    if (app_.image().present) image_release(app_.image());
    // The value given here is the result of the modal run, which Application::run() returns.
    dialog.end(0);
  });
}

std::optional<ui::Colour> MainWindow::on_label_colour(ui::Dialog&, int id) {
  const int place = party_index(id::PARTY_LABELS, id);
  // Labels outside the party give no colour of their own; party labels take theirs from the array
  // the label descriptor was built with.
  if (place < 0) return std::nullopt;
  return party_colours_[static_cast<std::size_t>(place)];
}

void MainWindow::on_files_dropped(ui::Dialog& dialog, const std::vector<std::filesystem::path>& paths) {
  if (paths.empty()) return;
  // Only the first of several dropped files is opened, by the same path as one chosen in the
  // dialog, so unsaved changes are settled here too.
  handle([&] { load_save_file(app_.shell(), &dialog, app_.image(), paths.front()); });
}

void MainWindow::on_posted(ui::Dialog& dialog, int message, intptr_t) {
  // Posted by on_init() only when a start file was given, so the path is not empty here.
  if (message == OPEN_START_FILE) handle([&] { load_save_file(app_.shell(), &dialog, app_.image(), start_file_); });
}

}  // namespace tanager

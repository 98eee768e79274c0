// The main window (template 1): the file and cartridge commands, the trainer form, the six party places
// and one button for each editor. Every other window is opened from here.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/main_window_ids.h"
#include "editors/slot_labels.h"
#include "app/trainer_form.h"
#include "ui/dialog.h"

namespace tanager {

class MainWindow : public ui::DialogHandler {
 public:
  // A start file, when given, is opened once the window runs.
  explicit MainWindow(Application& app, std::filesystem::path start_file = {});
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  void on_init(ui::Dialog& dialog) override;
  void on_command(ui::Dialog& dialog, int id, ui::Notification notification) override;
  // The close box closes the window once the unsaved changes are settled; Escape does nothing, as the
  // window has no Cancel.
  void on_close(ui::Dialog& dialog) override;
  void on_escape(ui::Dialog&) override {}
  std::optional<ui::Colour> on_label_colour(ui::Dialog& dialog, int id) override;
  void on_files_dropped(ui::Dialog& dialog, const std::vector<std::filesystem::path>& paths) override;
  void on_posted(ui::Dialog& dialog, int message, intptr_t value) override;

 private:
  void run_command(ui::Dialog& dialog, int id, ui::Notification notification);
  // The item-list editor on the bag pocket or underground list of a button; other buttons do nothing.
  void edit_list(ui::Dialog& dialog, int button);
  // Export and import of a party place; false for any other button. Without an image they do nothing.
  bool party_files(ui::Dialog& dialog, int button);
  // The monster editor on the party place of an edit button, then the place's label again; false for any
  // other button. Without an image it does nothing.
  bool party_edit(ui::Dialog& dialog, int button);
  // After every event: the title's unsaved mark follows what the event did (a typed field, an editor's
  // OK, a load or a write). Events within events (the form's own notifications while it is shown) wait
  // for the outermost.
  template <typename Event>
  void handle(Event event);

  Application& app_;
  std::array<ui::Colour, main_ids::PARTY_PLACES> party_colours_{};
  // The party places: general block offset 0xA0, party records of 236 bytes.
  SlotLabelDescriptor party_labels_;
  TrainerForm form_;
  int events_handled_ = 0;  // nesting depth of the events being handled
  std::filesystem::path start_file_;
};

}  // namespace tanager

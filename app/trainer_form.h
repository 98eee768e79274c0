// The trainer form of the main window: the trainer's and the world's single values, the size class and
// the bag rows. It is not live: the image fills it (show), clears it (reset) and reads it back (commit)
// at fixed moments, through the form hooks.
#pragma once

#include "editors/slot_labels.h"
#include "save/save_image.h"
#include "ui/dialog.h"

namespace tanager {

class TrainerForm : public FormHooks {
 public:
  // `party_labels` labels the six party places whenever the form is shown; a place that cannot be
  // decoded is reported to `errors`.
  TrainerForm(const SlotLabelDescriptor& party_labels, ErrorSink& errors)
      : party_labels_(party_labels), errors_(errors) {}

  // The main window the form lives in; null while it is not open (the hooks then do nothing).
  void attach(ui::Dialog* window);

  void reset_main_form(SaveImage& image) override;
  void show_main_form(SaveImage& image) override;
  void commit_main_form(SaveImage& image) override;

  // The link battle appearance: the edit holds the stored number, the list is a chooser for it.
  void appearance_edit_changed();  // selects the row that names the edit's number
  void appearance_picked();        // writes the picked row's number into the edit

  // "选择全部" and "编辑全部": the all or the keep radio of every pocket row but the key items.
  void select_pocket_rows(bool fill);

 private:
  ui::Dialog* window_ = nullptr;
  const SlotLabelDescriptor& party_labels_;
  ErrorSink& errors_;
  // Set while one direction of the appearance runs, so the notifications it causes do not run the other.
  bool busy_ = false;
};

}  // namespace tanager

// The trainer form of the main window: the trainer's and the world's single values, the size class and
// the bag rows. It is not live: the image fills it (show), clears it (reset) and reads it back (commit)
// at fixed moments, through the form hooks.
#pragma once

#include <cstdint>
#include <vector>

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
  // Against a commit right after the form was shown, not against the image: a field that does not store
  // back exactly what it shows (a name with codes the table lacks) is no change while nobody edits it.
  bool main_form_changed(const SaveImage& image) override;

  // The link battle appearance: the edit holds the stored number, the list is a chooser for it.
  void appearance_edit_changed();  // selects the row that names the edit's number
  void appearance_picked();        // writes the picked row's number into the edit

  // "选择全部" and "编辑全部": the all or the keep radio of every pocket row but the key items.
  void select_pocket_rows(bool fill);

  // The window title: the program, the path, and an asterisk before the path (or, without one, before
  // the program) while the image has unsaved changes.
  void show_title(const SaveImage& image);

 private:
  // The image as a commit into it stores the form: bytes of a scratch copy, never of the image itself.
  std::vector<uint8_t> committed(const SaveImage& image);

  ui::Dialog* window_ = nullptr;
  std::vector<uint8_t> shown_commit_;  // what a commit stored right after the form was last shown
  const SlotLabelDescriptor& party_labels_;
  ErrorSink& errors_;
  // Set while one direction of the appearance runs, so the notifications it causes do not run the other.
  bool busy_ = false;
};

}  // namespace tanager

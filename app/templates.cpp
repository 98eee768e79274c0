/*
 * Gathers the dialog templates of the program into one list, by calling each accessor and taking
 * the address of what it returns. The list is kept by hand: a dialog whose accessor is not named
 * here is absent from it.
 */
#include "app/templates.h"

#include "app/load_setting_dialog.h"
#include "app/main_window_template.h"
#include "app/progress_dialog.h"
#include "app/records_editor.h"
#include "codes/par_export_dialog.h"
#include "editors/box_editor.h"
#include "editors/counter_editor.h"
#include "editors/event_editor.h"
#include "editors/gift_editor.h"
#include "editors/item_list_editor.h"
#include "editors/monster_editor.h"
#include "editors/pid_generator.h"
#include "editors/poffin_case_editor.h"
#include "editors/poketch_editor.h"
#include "editors/ribbon_editor.h"
#include "editors/status_editor.h"

namespace tanager {

// The caller gets a new vector on each call, but the pointers in it refer to the shared templates
// and must not be deleted.
std::vector<const ui::DialogTemplate*> all_templates() {
  return {
      &main_window_template(),
      &load_setting_template(),
      &item_list_editor_template(),
      &records_editor_template(),
      &par_export_template(),
      &poffin_case_editor_template(),
      &poketch_editor_template(),
      &accessory_editor_template(),
      &seal_editor_template(),
      &progress_template(),
      &pid_generator_template(),
      &monster_editor_template(),
      &ribbon_editor_template(),
      &status_editor_template(),
      &box_editor_template(),
      &event_editor_template(),
      &gift_editor_template(),
  };
}

}  // namespace tanager

#include "app/templates.h"

#include "app/load_setting_dialog.h"
#include "app/main_window_template.h"

namespace tanager {

std::vector<const ui::DialogTemplate*> all_templates() {
  return {
      &main_window_template(),
      &load_setting_template(),
  };
}

}  // namespace tanager

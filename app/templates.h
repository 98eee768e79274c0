// Every dialog template of the application, for the front end's checks and the smoke tests.
#pragma once

#include <vector>

#include "ui/template.h"

namespace tanager {

std::vector<const ui::DialogTemplate*> all_templates();

}  // namespace tanager

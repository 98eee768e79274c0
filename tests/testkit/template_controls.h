// Checks of a window's template: its controls by id, with their kinds and captions.
#pragma once

#include <span>
#include <vector>

#include "ui/template.h"

namespace tanager::testkit {

struct ExpectedControl {
  int id;
  ui::ControlKind kind;
  const char* caption;  // UTF-8
};

// The control of this id among a template's controls (ui::template_controls), or nullptr.
const ui::ControlSpec* find_control(const std::vector<const ui::ControlSpec*>& controls, int id);

// Every expected control is there, of its kind and with its caption.
void expect_controls(const std::vector<const ui::ControlSpec*>& controls, std::span<const ExpectedControl> expected);

}  // namespace tanager::testkit

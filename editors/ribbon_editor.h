// The ribbon editor "缎带编辑" (template 8): the 60 ribbon bits of ribbons_sinnoh_a (record bytes 36-39)
// and ribbons_hoenn (60-63) of a plain working copy, one check box each. Its OK rebuilds those eight
// bytes from the boxes; nothing else of the record is read or written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/dialog.h"
#include "ui/shell.h"
#include "ui/template.h"

namespace tanager {

inline constexpr int RIBBON_EDITOR_TEMPLATE = 8;

namespace ribbon_editor_ids {
inline constexpr int ALL = 152;
inline constexpr int NONE = 163;
}  // namespace ribbon_editor_ids

// One ribbon box and its bit, in bit order.
struct RibbonBox {
  int id;
  std::size_t byte;  // record offset
  int bit;
  const char* caption;
};
std::span<const RibbonBox> ribbon_boxes();

const ui::DialogTemplate& ribbon_editor_template();

// Works on the plain record (136 or 236 bytes) in place; the caller writes it back.
void run_ribbon_editor(ui::Shell& shell, ui::Dialog* owner, std::span<uint8_t> working);

}  // namespace tanager

// Labels for a column of monster places: each label shows the place number and the nickname of the
// monster there, in the colour of its gender. The main window, the box editor and the gift editor use it.
#pragma once

#include <cstdint>
#include <span>

#include "base/error_sink.h"
#include "ui/dialog.h"

namespace tanager {

inline constexpr ui::Colour LABEL_MALE{0, 0, 128};
inline constexpr ui::Colour LABEL_FEMALE{128, 0, 0};
inline constexpr ui::Colour LABEL_GENDERLESS{0, 128, 0};
inline constexpr ui::Colour LABEL_EMPTY{0, 0, 0};

// Room for the widest label, in wide characters, for the labels' template: a two-digit place number,
// ": " and the eleven ？ of a nickname field without a terminator.
inline constexpr int SLOT_LABEL_ROOM = 13;

struct SlotLabelDescriptor {
  uint32_t base = 0;          // offset of place 0 from the start of the region
  uint32_t recordLength = 0;  // 136 or 236
  uint32_t stride = 0;        // bytes from one place to the next
  std::span<const int> labelIds;  // the labels in place order, ended by a negative id
  std::span<ui::Colour> colours;  // one per label: the colour the refresh chose
};

// Relabels place `place` of group `group` (or, for a negative place, every label of the column). Place k
// of group g lies at base + stride * (k + places_per_group * g) in the region; an empty region clears the
// labels instead. A place whose record cannot be decoded keeps its label, after its message in `errors`.
void refresh_slot_labels(ui::Dialog& dialog, int place, int places_per_group, int group,
                         std::span<const uint8_t> region, const SlotLabelDescriptor& descriptor,
                         ErrorSink& errors);

}  // namespace tanager

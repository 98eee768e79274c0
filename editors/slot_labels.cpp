/*
 * Turns monster records in a byte region into label texts and colours. refresh_slot_labels finds
 * where the group starts, then handles one place or the whole column, through label_place, or
 * clear_label when the region is empty. The text goes to the dialog at once, while the colour is
 * only stored in the descriptor's colours, which therefore needs an entry for every label in use.
 */
#include "editors/slot_labels.h"

#include <string>

#include "base/gbk.h"
#include "monster/monster_summary.h"

namespace tanager {
namespace {

// Stops at the first negative id or at the end of the span, so ids 5, 6, -1 give 2.
std::size_t label_count(const SlotLabelDescriptor& descriptor) {
  std::size_t count = 0;
  while (count < descriptor.labelIds.size() && descriptor.labelIds[count] >= 0) ++count;
  return count;
}

ui::Colour gender_colour(int gender) {
  switch (gender) {
    case 0: return LABEL_MALE;
    case 1: return LABEL_FEMALE;
    default: return LABEL_GENDERLESS;
  }
}

void clear_label(ui::Dialog& dialog, const SlotLabelDescriptor& descriptor, std::size_t label) {
  dialog.set_text(descriptor.labelIds[label], "");
  descriptor.colours[label] = LABEL_EMPTY;
}

// Labels one place from the record at `offset` in the region, numbered `number`. A record beyond the
// region's end is treated like one that cannot be summarised.
void label_place(ui::Dialog& dialog, const SlotLabelDescriptor& descriptor, std::size_t label, int number,
                 std::span<const uint8_t> region, std::size_t offset, ErrorSink& errors) {
  // The offset is compared first because the sizes are unsigned: subtracting a larger offset would
  // wrap to a huge number and pass the second test.
  if (offset > region.size() || region.size() - offset < descriptor.recordLength) return;
  const auto summary = monster_summary(region.subspan(offset, descriptor.recordLength), errors);
  if (!summary) return;
  const std::string prefix = std::to_string(number) + ": ";
  if (summary->species != 0) {
    dialog.set_text(descriptor.labelIds[label], prefix + summary->nickname);
    descriptor.colours[label] = gender_colour(summary->gender);
  } else {
    dialog.set_text(descriptor.labelIds[label], prefix + gbk("(空缺)"));
    descriptor.colours[label] = LABEL_EMPTY;
  }
}

}  // namespace

void refresh_slot_labels(ui::Dialog& dialog, int place, int places_per_group, int group,
                         std::span<const uint8_t> region, const SlotLabelDescriptor& descriptor,
                         ErrorSink& errors) {
  const std::size_t labels = label_count(descriptor);
  if (labels == 0) return;
  // With base 0, stride 136 and 30 places a group, group 2 starts at 136 * 30 * 2 = 8160. Widening
  // the stride first makes the products std::size_t.
  const std::size_t group_start =
      descriptor.base + std::size_t{descriptor.stride} * static_cast<std::size_t>(places_per_group) *
                            static_cast<std::size_t>(group);
  if (place >= 0) {
    // A group may have more places than there are labels: with 6 labels, place 8 uses label 2 but
    // is numbered 9.
    const std::size_t label = static_cast<std::size_t>(place) % labels;
    if (region.empty()) {
      clear_label(dialog, descriptor, label);
      return;
    }
    label_place(dialog, descriptor, label, place + 1, region,
                group_start + std::size_t{descriptor.stride} * static_cast<std::size_t>(place), errors);
    return;
  }
  // The whole column shows the group's first places, one a label, numbered from 1.
  for (std::size_t i = 0; i < labels; ++i) {
    if (region.empty()) {
      clear_label(dialog, descriptor, i);
    } else {
      label_place(dialog, descriptor, i, static_cast<int>(i) + 1, region, group_start + descriptor.stride * i,
                  errors);
    }
  }
}

}  // namespace tanager

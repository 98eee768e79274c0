// The slot-label refresh on its own, as the box and gift editors use it: places in groups, labels
// reused by place number, and regions that hold no record.
#include "editors/slot_labels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/gbk.h"
#include "monster/monster_record.h"
#include "tests/testkit/stored_monsters.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/scripted_shell.h"

namespace tanager::testkit {
namespace {

constexpr int LABELS[] = {201, 202, 203, -1};
constexpr uint32_t BASE = 4;
constexpr uint32_t STRIDE = 140;  // a little wider than a box record
constexpr int PLACES_PER_GROUP = 3;

const ui::DialogTemplate& column_template() {
  static const ui::DialogTemplate column{
      99, "labels", ui::column({ui::label(201, "a"), ui::label(202, "b"), ui::label(203, "c")})};
  return column;
}

class SlotLabelsTest : public ::testing::Test {
 protected:
  SlotLabelsTest() {
    // Two groups of three places; place k of group g is female when k + 3g is odd.
    for (int place = 0; place < 2 * PLACES_PER_GROUP; ++place) {
      const auto record = stored_monster(MONSTER_STORED_SIZE, 1, place % 2 ? 0x1E : 0xFF, gbk("N") + char('0' + place));
      std::copy(record.begin(), record.end(), region.begin() + BASE + STRIDE * place);
    }
    colours.fill({9, 9, 9});
  }

  void refresh(int place, int group, std::span<const uint8_t> bytes) {
    refresh_slot_labels(dialog, place, PLACES_PER_GROUP, group, bytes, descriptor, errors);
  }

  ScriptedShell shell;
  ui::DialogHandler handler;
  ui::Dialog dialog{column_template(), nullptr, shell, handler};
  RecordingErrors errors;
  std::vector<uint8_t> region = std::vector<uint8_t>(BASE + STRIDE * 2 * PLACES_PER_GROUP);
  std::array<ui::Colour, 3> colours{};
  SlotLabelDescriptor descriptor{BASE, MONSTER_STORED_SIZE, STRIDE, LABELS, colours};
};

TEST_F(SlotLabelsTest, AllPlacesOfAGroupAreNumberedFromOne) {
  refresh(-1, 1, region);
  EXPECT_EQ(dialog.text(201), "1: N3");
  EXPECT_EQ(dialog.text(202), "2: N4");
  EXPECT_EQ(dialog.text(203), "3: N5");
  EXPECT_EQ(colours[0], LABEL_FEMALE);
  EXPECT_EQ(colours[1], LABEL_MALE);
  EXPECT_EQ(colours[2], LABEL_FEMALE);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(SlotLabelsTest, OnePlaceGoesToTheLabelOfItsNumberModuloTheColumn) {
  refresh(4, 0, region);  // place 4 of group 0 is the record of place 1 of group 1
  EXPECT_EQ(dialog.text(202), "5: N4");
  EXPECT_EQ(colours[1], LABEL_MALE);
  EXPECT_EQ(dialog.text(201), "a");
  EXPECT_EQ(dialog.text(203), "c");
}

TEST_F(SlotLabelsTest, WithoutARegionLabelsAreClearedToBlack) {
  refresh(1, 0, {});
  EXPECT_EQ(dialog.text(202), "");
  EXPECT_EQ(colours[1], LABEL_EMPTY);
  EXPECT_EQ(dialog.text(201), "a");
  refresh(-1, 0, {});
  for (int id : {201, 202, 203}) EXPECT_EQ(dialog.text(id), "");
  EXPECT_TRUE(std::all_of(colours.begin(), colours.end(), [](ui::Colour c) { return c == LABEL_EMPTY; }));
}

TEST_F(SlotLabelsTest, APlaceBeyondTheRegionKeepsItsLabel) {
  refresh(0, 2, region);  // group 2 lies past the end
  EXPECT_EQ(dialog.text(201), "a");
  EXPECT_EQ(colours[0], (ui::Colour{9, 9, 9}));
  refresh(-1, 0, std::span<const uint8_t>(region).first(BASE + STRIDE + MONSTER_STORED_SIZE));
  EXPECT_EQ(dialog.text(202), "2: N1");
  EXPECT_EQ(dialog.text(203), "c");
}

}  // namespace
}  // namespace tanager::testkit

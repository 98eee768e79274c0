// The event editor as a person uses it: what it shows of the general block, what its OK stores (and the
// bytes it keeps when nothing was changed), the roaming monster rows with their clamps and status boxes,
// the gift editor it opens on its copy, and the real save confirmed untouched.
#include "editors/event_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "base/le.h"
#include "editors/event_editor_ids.h"
#include "editors/gift_editor_ids.h"
#include "editors/pid_generator.h"
#include "monster/name_tables.h"
#include "save/mystery_gifts.h"
#include "save/roamers.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"
#include "tests/testkit/dismiss.h"
#include "tests/testkit/image_builder.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/real_save.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/template_controls.h"

namespace tanager {
namespace {

using namespace event_ids;
using testkit::ScriptedShell;

const RoamerRow& row_of(uint32_t slot) { return ROAMER_ROWS[slot]; }

void type(ui::Dialog& dialog, int id, const std::string& text) { ASSERT_TRUE(dialog.user_type(id, text)) << id; }

class EventEditorTest : public testing::Test {
 protected:
  void SetUp() override { shell.set_time_out(std::chrono::milliseconds(500)); }

  void run(ScriptedShell::Script script) {
    shell.queue(EVENT_EDITOR_TEMPLATE, std::move(script));
    run_event_editor(host, image);
    shell.expect_no_pending();
  }
  void confirm(const std::function<void(ui::Dialog&)>& script = {}) {
    run([&](ui::Dialog& dialog) {
      if (script) script(dialog);
      ASSERT_TRUE(dialog.user_click(ui::ID_OK));
      EXPECT_TRUE(dialog.ended());
    });
  }

  std::span<uint8_t> general() { return image.general(); }
  std::span<uint8_t> record(uint32_t slot) {
    return general().subspan(roamer_record(slot), ROAMER_STRIDE - ROAMER_RECORD);
  }

  SaveImage image = testkit::ImageBuilder().image();
  ScriptedShell shell;
  testkit::RecordingErrors errors;
  RandomGenerator random{1};
  EventEditorHost host{shell, nullptr, nullptr, random, errors};
};

TEST(EventEditorTemplate, HasItsControlsAndOneGroupPerRoamingSlot) {
  const ui::DialogTemplate& dialog_template = event_editor_template();
  EXPECT_EQ(dialog_template.number, 3);
  EXPECT_EQ(dialog_template.caption, "事件编辑");
  const auto controls = ui::template_controls(dialog_template);
  const auto spec = [&controls](int id) { return testkit::find_control(controls, id); };
  const testkit::ExpectedControl expected[] = {
      {ui::ID_OK, ui::ControlKind::Button, "确定"},
      {ui::ID_CANCEL, ui::ControlKind::Button, "取消"},
      {164, ui::ControlKind::Button, "剧情事件编辑"},
      {172, ui::ControlKind::Button, "不可思议的礼物编辑"},
      {165, ui::ControlKind::Group, "培育屋的蛋"},
      {166, ui::ControlKind::CheckBox, "得到蛋"},
      {167, ui::ControlKind::Label, "性格值"},
      {168, ui::ControlKind::Edit, ""},
      {169, ui::ControlKind::Button, "生成"},
      {112, ui::ControlKind::Label, "炭矿博物馆的精灵"},
      {1113, ui::ControlKind::ComboBox, ""},
      {102, ui::ControlKind::Group, "徽章"},
      {3104, ui::ControlKind::CheckBox, "岩石系徽章"},
      {3111, ui::ControlKind::CheckBox, "电系徽章"},
      {ROAMER_GROUP, ui::ControlKind::Group, "在地图上乱跑的精灵"},
      {105, ui::ControlKind::CheckBox, "出现"},
      {134, ui::ControlKind::CheckBox, "出现"},
      {107, ui::ControlKind::ComboBox, ""},
      {135, ui::ControlKind::ComboBox, ""},
      {162, ui::ControlKind::Button, "生成"},
      {163, ui::ControlKind::Button, "生成"},
      {129, ui::ControlKind::CheckBox, "睡眠"},
      {151, ui::ControlKind::CheckBox, "麻痹"},
  };
  testkit::expect_controls(controls, expected);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_TRUE(spec(164)->styles & ui::STYLE_DISABLED);
  const char* slot_names[] = {"艾姆利多", "克雷色利亚", "(未使用)", "火焰鸟", "闪电鸟", "急冻鸟"};
  for (uint32_t slot = 0; slot < ROAMER_SLOTS; ++slot) {
    const RoamerRow& r = row_of(slot);
    ASSERT_NE(spec(r.group()), nullptr) << slot;
    EXPECT_EQ(spec(r.group())->caption, slot_names[slot]);
    EXPECT_EQ(spec(r.iv_group())->caption, "个体值");
    EXPECT_EQ(spec(r.status_group())->caption, "状态");
    EXPECT_EQ(spec(r.map())->kind, ui::ControlKind::Edit);
    for (int id : {r.present, r.species, r.pid, r.generate, r.level, r.hp}) EXPECT_NE(spec(id), nullptr) << id;
  }
  // Every id once.
  std::vector<int> ids;
  for (const ui::ControlSpec* control : controls) ids.push_back(control->id);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// An egg PID of 0 is no egg: the box is clear, the edit shows 1 and cannot be changed until the box is
// ticked; ticking it and confirming gives the egg PID 1.
TEST_F(EventEditorTest, AnEggOfPidZeroShowsOneAndIsStoredAsOneOnceTicked) {
  confirm([](ui::Dialog& dialog) {
    EXPECT_FALSE(dialog.checked(HAS_EGG));
    EXPECT_EQ(dialog.text(EGG_PID), "1");
    EXPECT_FALSE(dialog.enabled(EGG_PID));
    EXPECT_FALSE(dialog.enabled(EGG_GENERATE));
    EXPECT_FALSE(dialog.user_type(EGG_PID, "5"));
    ASSERT_TRUE(dialog.user_click(HAS_EGG));
    EXPECT_TRUE(dialog.enabled(EGG_PID));
    EXPECT_TRUE(dialog.enabled(EGG_GENERATE));
  });
  EXPECT_EQ(read_u32(general(), DAYCARE_EGG_PID), 1u);

  confirm([](ui::Dialog& dialog) {
    EXPECT_TRUE(dialog.checked(HAS_EGG));
    type(dialog, EGG_PID, "4294967295");
  });
  EXPECT_EQ(read_u32(general(), DAYCARE_EGG_PID), 0xFFFFFFFFu);
  confirm([](ui::Dialog& dialog) { type(dialog, EGG_PID, "0"); });  // a PID of 0 is no egg
  EXPECT_EQ(read_u32(general(), DAYCARE_EGG_PID), 0u);
  write_u32(general(), DAYCARE_EGG_PID, 77);
  confirm([](ui::Dialog& dialog) { ASSERT_TRUE(dialog.user_click(HAS_EGG)); });
  EXPECT_EQ(read_u32(general(), DAYCARE_EGG_PID), 0u);
}

TEST_F(EventEditorTest, ShowsTheMuseumTheBadgesAndEveryRoamingSlot) {
  write_u16(general(), MINING_MUSEUM_SPECIES, 25);
  general()[TRAINER_BADGES] = 0xA5;
  for (uint32_t slot = 0; slot < ROAMER_SLOTS; ++slot) {
    const auto r = record(slot);
    write_u32(general(), roamer_slot(slot) + ROAMER_MAP, 100 + slot);
    write_u32(r, ROAMER_IVS, 0xC0000000u | 31u << 25 | 1u << 20 | 2u << 15 | 3u << 10 | 4u << 5 | slot);
    write_u32(r, ROAMER_PID, 0x80000000u + slot);
    write_u16(r, ROAMER_SPECIES, static_cast<uint16_t>(480 + slot));
    write_u16(r, ROAMER_HP, 1500);
    r[ROAMER_LEVEL] = 50;
    r[ROAMER_STATUS] = slot % 2 == 0 ? 0x85 : 0x50;  // sleep 5 and bad poison; burn and paralysis
    r[ROAMER_PRESENT] = static_cast<uint8_t>(slot);
  }
  run([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.title(), gbk("事件编辑"));
    EXPECT_EQ(dialog.entry_count(MUSEUM), static_cast<int>(species_names().size()));
    EXPECT_EQ(dialog.entry_text(MUSEUM, 0), gbk("(空缺)"));
    EXPECT_EQ(dialog.selected_text(MUSEUM), species_name_of(25));
    for (int bit = 0; bit < BADGE_COUNT; ++bit) EXPECT_EQ(dialog.checked(FIRST_BADGE + bit), (0xA5 >> bit & 1) != 0);
    for (uint32_t slot = 0; slot < ROAMER_SLOTS; ++slot) {
      SCOPED_TRACE(slot);
      const RoamerRow& r = row_of(slot);
      EXPECT_EQ(dialog.checked(r.present), slot != 0);
      EXPECT_EQ(dialog.text(r.map()), std::to_string(100 + slot));
      const std::string ivs[] = {std::to_string(slot), "4", "3", "2", "1", "31"};
      for (uint32_t k = 0; k < ROAMER_IV_COUNT; ++k) EXPECT_EQ(dialog.text(r.ivs[k]), ivs[k]) << k;
      EXPECT_EQ(dialog.text(r.pid), std::to_string(0x80000000u + slot));
      EXPECT_EQ(dialog.selected_text(r.species), species_name_of(static_cast<int32_t>(480 + slot)));
      EXPECT_EQ(dialog.text(r.hp), "1500");
      EXPECT_EQ(dialog.text(r.level), "50");
      const bool even = slot % 2 == 0;
      const bool ticks[] = {even, even, !even, false, !even};  // sleep, poison, burn, freeze, paralysis
      for (int k = 0; k < ROAMER_STATUS_BOXES; ++k) EXPECT_EQ(dialog.checked(r.statuses[k]), ticks[k]) << k;
    }
    dialog.user_click(ui::ID_CANCEL);
  });
}

// Confirmed without a change, every byte stays: a sleep counter of 5, bad poison, the bits above the
// individual values, a species without a name, a level of 0, an HP above 999, a "present" byte of 2.
TEST_F(EventEditorTest, UntouchedOkKeepsEveryByte) {
  write_u16(general(), MINING_MUSEUM_SPECIES, 999);
  write_u32(general(), DAYCARE_EGG_PID, 0x12345678);
  general()[TRAINER_BADGES] = 0x3C;
  for (uint32_t slot = 0; slot < ROAMER_SLOTS; ++slot) {
    const auto r = record(slot);
    write_u32(general(), roamer_slot(slot) + ROAMER_MAP, 0xFFFFFFFF);
    write_u32(r, ROAMER_IVS, 0xFFFFFFFF);
    write_u16(r, ROAMER_SPECIES, 600);
    write_u16(r, ROAMER_HP, 5000);
    r[ROAMER_LEVEL] = 0;
    r[ROAMER_STATUS] = 0x85;
    r[ROAMER_PRESENT] = 2;
    r[15] = 0xEE;
  }
  const std::vector<uint8_t> before = image.data;
  confirm();
  EXPECT_EQ(image.data, before);
}

// Typed numbers are clamped: individual values to 31, level and HP to 1 and at most 100 and 999. The
// individual value word is rebuilt with bits 30 and 31 clear.
TEST_F(EventEditorTest, TypedValuesAreClampedToTheirFields) {
  struct Case {
    const char *iv, *level, *hp;
    uint32_t stored_iv;
    uint8_t stored_level;
    uint16_t stored_hp;
  };
  // The HP edit takes three digits, so 5000 typed is 500.
  const Case cases[] = {{"45", "0", "0", 31, 1, 1},
                        {"", "250", "5000", 0, 100, 500},
                        {"7", "", "", 7, 1, 1},
                        {"31", "100", "999", 31, 100, 999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    write_u32(record(1), ROAMER_IVS, 0xFFFFFFFF);
    record(1)[ROAMER_PRESENT] = 1;
    confirm([&](ui::Dialog& dialog) {
      const RoamerRow& r = row_of(1);
      type(dialog, r.ivs[2], c.iv);
      type(dialog, r.level, c.level);
      type(dialog, r.hp, c.hp);
    });
    const uint32_t ivs = read_u32(record(1), ROAMER_IVS);
    EXPECT_EQ(ivs, 31u | 31u << 5 | c.stored_iv << 10 | 31u << 15 | 31u << 20 | 31u << 25);
    EXPECT_EQ(record(1)[ROAMER_LEVEL], c.stored_level);
    EXPECT_EQ(read_u16(record(1), ROAMER_HP), c.stored_hp);
    EXPECT_EQ(record(1)[ROAMER_PRESENT], 1);
  }
}

// The status byte is rebuilt only when one of the row's boxes was clicked: then a sleep counter becomes
// 1 and bad poison plain poison.
TEST_F(EventEditorTest, TheStatusByteIsRebuiltOnlyWhenAStatusBoxWasClicked) {
  for (uint32_t slot : {1u, 3u}) {
    record(slot)[ROAMER_STATUS] = 0x85;
    record(slot)[ROAMER_PRESENT] = 1;
  }
  confirm([](ui::Dialog& dialog) {
    type(dialog, row_of(3).level, "60");  // another field of the row changes, its status does not
    ASSERT_TRUE(dialog.user_click(row_of(1).statuses[3]));
  });
  EXPECT_EQ(record(1)[ROAMER_STATUS], 0x01 | 0x08 | 0x20);
  EXPECT_EQ(record(3)[ROAMER_STATUS], 0x85);
  EXPECT_EQ(record(3)[ROAMER_LEVEL], 60);
  confirm([](ui::Dialog& dialog) {
    for (int k : {0, 1, 3}) ASSERT_TRUE(dialog.user_click(row_of(1).statuses[k]));
    ASSERT_TRUE(dialog.user_click(row_of(1).statuses[2]));
    ASSERT_TRUE(dialog.user_click(row_of(1).statuses[4]));
  });
  EXPECT_EQ(record(1)[ROAMER_STATUS], 0x10 | 0x40);
}

// A row whose "出现" box is clear keeps everything but its present byte, whatever its controls show.
TEST_F(EventEditorTest, AnAbsentRowKeepsItsRecord) {
  const auto r = record(2);
  r[ROAMER_PRESENT] = 1;
  write_u16(r, ROAMER_SPECIES, 488);
  const std::vector<uint8_t> before(r.begin(), r.end());
  confirm([](ui::Dialog& dialog) {
    const RoamerRow& row = row_of(2);
    type(dialog, row.level, "99");
    type(dialog, row.pid, "5");
    type(dialog, row.map(), "5");
    ASSERT_TRUE(dialog.user_pick(row.species, 3));
    ASSERT_TRUE(dialog.user_click(row.statuses[4]));
    ASSERT_TRUE(dialog.user_click(row.present));
  });
  std::vector<uint8_t> expected = before;
  expected[ROAMER_PRESENT] = 0;
  EXPECT_EQ(std::vector<uint8_t>(r.begin(), r.end()), expected);
  EXPECT_EQ(read_u32(general(), roamer_slot(2) + ROAMER_MAP), 0u);
}

// The museum, the badges, and a whole row of a slot the system's own rows do not reach.
TEST_F(EventEditorTest, StoresWhatThePersonChanged) {
  write_u16(general(), MINING_MUSEUM_SPECIES, 999);
  record(5)[ROAMER_PRESENT] = 0;
  confirm([](ui::Dialog& dialog) {
    ASSERT_TRUE(dialog.user_pick(MUSEUM, 144));
    ASSERT_TRUE(dialog.user_click(FIRST_BADGE + 0));
    ASSERT_TRUE(dialog.user_click(FIRST_BADGE + 7));
    const RoamerRow& r = row_of(5);
    ASSERT_TRUE(dialog.user_click(r.present));
    ASSERT_TRUE(dialog.user_pick(r.species, 144));
    type(dialog, r.pid, "3735928559");
    type(dialog, r.map(), "1234");
    for (uint32_t k = 0; k < ROAMER_IV_COUNT; ++k) type(dialog, r.ivs[k], std::to_string(10 + k));
    type(dialog, r.level, "60");
    type(dialog, r.hp, "200");
    ASSERT_TRUE(dialog.user_click(r.statuses[0]));
  });
  EXPECT_EQ(read_u16(general(), MINING_MUSEUM_SPECIES), 144);
  EXPECT_EQ(general()[TRAINER_BADGES], 0x81);
  const auto r = record(5);
  EXPECT_EQ(r[ROAMER_PRESENT], 1);
  EXPECT_EQ(read_u16(r, ROAMER_SPECIES), 144);
  EXPECT_EQ(read_u32(r, ROAMER_PID), 3735928559u);
  EXPECT_EQ(read_u32(general(), roamer_slot(5) + ROAMER_MAP), 1234u);
  EXPECT_EQ(read_u32(r, ROAMER_IVS), 10u | 11u << 5 | 12u << 10 | 13u << 15 | 14u << 20 | 15u << 25);
  EXPECT_EQ(r[ROAMER_LEVEL], 60);
  EXPECT_EQ(read_u16(r, ROAMER_HP), 200);
  EXPECT_EQ(r[ROAMER_STATUS], 1);
}

// The gift editor changes the event editor's copy: the event editor's OK takes its changes into the
// image, its Cancel or close box drops them.
TEST_F(EventEditorTest, GiftEditsReachTheImageOnlyThroughTheEventEditorsOk) {
  const std::vector<uint8_t> before = image.data;
  for (testkit::Dismissal how : testkit::BOTH_DISMISSALS) {
    run([&](ui::Dialog& dialog) {
      shell.queue(GIFT_EDITOR_TEMPLATE, [](ui::Dialog& gifts) {
        ASSERT_TRUE(gifts.user_click(gift_ids::RECEIVABLE));
        ASSERT_TRUE(gifts.user_type(gift_ids::CARD_ID_FIELD, "55"));
        ASSERT_TRUE(gifts.user_click(ui::ID_OK));
      });
      ASSERT_TRUE(dialog.user_click(GIFTS));
      ASSERT_TRUE(dialog.user_click(FIRST_BADGE));
      testkit::dismiss(dialog, how);
      EXPECT_TRUE(dialog.ended());
    });
    EXPECT_EQ(image.data, before);
  }
  confirm([&](ui::Dialog& dialog) {
    shell.queue(GIFT_EDITOR_TEMPLATE, [](ui::Dialog& gifts) {
      ASSERT_TRUE(gifts.user_click(gift_ids::RECEIVABLE));
      ASSERT_TRUE(gifts.user_type(gift_ids::CARD_ID_FIELD, "55"));
      ASSERT_TRUE(gifts.user_click(ui::ID_OK));
    });
    ASSERT_TRUE(dialog.user_click(GIFTS));
    // A gift editor cancelled afterwards changes nothing of what the first one did.
    shell.queue(GIFT_EDITOR_TEMPLATE, [](ui::Dialog& gifts) {
      EXPECT_EQ(gifts.text(gift_ids::CARD_ID_FIELD), "55");
      ASSERT_TRUE(gifts.user_click(gift_ids::RECEIVABLE));
      ASSERT_TRUE(gifts.user_click(ui::ID_CANCEL));
    });
    ASSERT_TRUE(dialog.user_click(GIFTS));
  });
  EXPECT_EQ(general()[GIFT_RECEIVABLE], 1);
  EXPECT_EQ(read_u16(card_slot(general(), 0), CARD_ID), 55);
  EXPECT_EQ(shell.runs(), (std::vector<int>{3, 17, 3, 17, 3, 17, 17}));
}

// "生成" opens the generator on the edit's PID and the row's species (none for the egg); what it gives
// goes into the edit and reaches the image with OK. Cancelled, it changes nothing.
TEST_F(EventEditorTest, GenerateOpensThePidGeneratorOnTheRowsPidAndSpecies) {
  const auto r = record(1);
  r[ROAMER_PRESENT] = 1;
  write_u16(r, ROAMER_SPECIES, 488);  // female only
  write_u32(r, ROAMER_PID, 0x00000001);
  std::string generated, egg_generated;
  confirm([&](ui::Dialog& dialog) {
    shell.queue(PID_GENERATOR_TEMPLATE, [](ui::Dialog& generator) {
      EXPECT_EQ(generator.text(pid_generator_ids::PID), "1");
      EXPECT_TRUE(generator.checked(pid_generator_ids::FEMALE));
      ASSERT_TRUE(generator.user_click(ui::ID_CANCEL));
    });
    ASSERT_TRUE(dialog.user_click(row_of(1).generate));
    EXPECT_EQ(dialog.text(row_of(1).pid), "1");
    shell.queue(PID_GENERATOR_TEMPLATE, [&](ui::Dialog& generator) {
      ASSERT_TRUE(generator.user_click(pid_generator_ids::GENERATE_AGAIN));
      generated = generator.text(pid_generator_ids::PID);
      ASSERT_TRUE(generator.user_click(ui::ID_OK));
    });
    ASSERT_TRUE(dialog.user_click(row_of(1).generate));
    EXPECT_EQ(dialog.text(row_of(1).pid), generated);

    ASSERT_TRUE(dialog.user_click(HAS_EGG));
    type(dialog, EGG_PID, "4660");
    shell.queue(PID_GENERATOR_TEMPLATE, [&](ui::Dialog& generator) {
      EXPECT_EQ(generator.text(pid_generator_ids::PID), "4660");
      ASSERT_TRUE(generator.user_click(pid_generator_ids::GENERATE_AGAIN));
      egg_generated = generator.text(pid_generator_ids::PID);
      ASSERT_TRUE(generator.user_click(ui::ID_OK));
    });
    ASSERT_TRUE(dialog.user_click(EGG_GENERATE));
  });
  ASSERT_FALSE(generated.empty());
  EXPECT_EQ(std::to_string(read_u32(r, ROAMER_PID)), generated);
  EXPECT_EQ(std::to_string(read_u32(general(), DAYCARE_EGG_PID)), egg_generated);
  EXPECT_EQ(shell.runs(), (std::vector<int>{3, 6, 6, 6}));
}

TEST_F(EventEditorTest, WithoutAnImageItShowsAndWritesNothing) {
  image = SaveImage{};
  confirm([](ui::Dialog& dialog) {
    EXPECT_FALSE(dialog.checked(HAS_EGG));
    EXPECT_EQ(dialog.text(EGG_PID), "");
    EXPECT_EQ(dialog.selected_entry(MUSEUM), 0);
    EXPECT_TRUE(dialog.user_click(GIFTS));  // no gift editor opens
    EXPECT_FALSE(dialog.enabled(STORY_EVENTS));
  });
  EXPECT_TRUE(image.data.empty());
}

// The real save, through the event editor and the gift editor opened from it, every gift and card slot
// shown: both confirmed without a change, its bytes stay as they were.
TEST(EventEditorRealSave, ConfirmingUntouchedWindowsKeepsTheSave) {
  SaveImage image = testkit::real_save();
  const std::vector<uint8_t> before = image.data;
  ScriptedShell shell;
  shell.set_time_out(std::chrono::milliseconds(500));
  testkit::RecordingErrors errors;
  RandomGenerator random{1};
  shell.queue(EVENT_EDITOR_TEMPLATE, [&](ui::Dialog& dialog) {
    shell.queue(GIFT_EDITOR_TEMPLATE, [](ui::Dialog& gifts) {
      for (int k = 0; k < 7; ++k) ASSERT_TRUE(gifts.user_move_updown(183, 1));
      for (int k = 0; k < 2; ++k) ASSERT_TRUE(gifts.user_move_updown(186, 1));
      ASSERT_TRUE(gifts.user_click(ui::ID_OK));
    });
    ASSERT_TRUE(dialog.user_click(GIFTS));
    ASSERT_TRUE(dialog.user_click(ui::ID_OK));
  });
  run_event_editor(EventEditorHost{shell, nullptr, nullptr, random, errors}, image);
  shell.expect_no_pending();
  EXPECT_EQ(image.data, before);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace tanager

#include "editors/poketch_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/gbk.h"
#include "monster/name_tables.h"
#include "save/poketch.h"
#include "save/save_image.h"
#include "tests/testkit/dismiss.h"
#include "tests/testkit/image_builder.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/template_controls.h"
#include "ui/template.h"

namespace tanager {
namespace {

using namespace poketch_ids;
using testkit::ImageBuilder;
using testkit::ScriptedShell;

int app_box(uint32_t app) { return FIRST_APP + static_cast<int>(app); }

class PoketchEditorTest : public testing::Test {
 protected:
  void SetUp() override { shell.set_time_out(std::chrono::milliseconds(500)); }

  void run(ScriptedShell::Script script) {
    shell.queue(POKETCH_EDITOR_TEMPLATE, std::move(script));
    run_poketch_editor(shell, nullptr, image);
    shell.expect_no_pending();
  }

  uint8_t& general(uint32_t offset) { return image.general()[offset]; }
  std::vector<int> ticked_apps(const ui::Dialog& dialog) const {
    std::vector<int> ticked;
    for (uint32_t app = 0; app < POKETCH_APPS; ++app) {
      if (dialog.checked(app_box(app))) ticked.push_back(static_cast<int>(app));
    }
    return ticked;
  }

  SaveImage image = ImageBuilder().image();
  ScriptedShell shell;
};

TEST(PoketchEditorTemplateTest, HasEveryControlWithItsCaption) {
  const ui::DialogTemplate& dialog_template = poketch_editor_template();
  EXPECT_EQ(dialog_template.number, 4);
  EXPECT_EQ(dialog_template.caption, "手表功能编辑");
  const auto controls = ui::template_controls(dialog_template);
  const auto spec = [&controls](int id) { return testkit::find_control(controls, id); };
  const testkit::ExpectedControl expected[] = {
      {ui::ID_OK, ui::ControlKind::Button, "确定"},       {ui::ID_CANCEL, ui::ControlKind::Button, "取消"},
      {USABLE, ui::ControlKind::CheckBox, "手表可以使用"}, {CURRENT_LABEL, ui::ControlKind::Label, "现在使用的功能"},
      {CURRENT, ui::ControlKind::ComboBox, ""},            {OWNED_GROUP, ui::ControlKind::Group, "现在拥有的功能"},
      {3105, ui::ControlKind::CheckBox, "01 电子表"},      {3114, ui::ControlKind::CheckBox, "10 箱子查看器"},
      {3119, ui::ControlKind::CheckBox, "15 硬币"},        {3120, ui::ControlKind::CheckBox, "16 属性相克查询器"},
      {3126, ui::ControlKind::CheckBox, "22 颜色改变器"},  {3129, ui::ControlKind::CheckBox, "25 闹钟"},
  };
  testkit::expect_controls(controls, expected);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_FALSE(spec(CURRENT)->styles & ui::STYLE_EDITABLE);
  for (uint32_t app = 0; app < POKETCH_APPS; ++app) {
    ASSERT_NE(spec(app_box(app)), nullptr) << app;
    EXPECT_EQ(spec(app_box(app))->caption.substr(0, 2), (app < 9 ? "0" : "") + std::to_string(app + 1));
  }
}

// The box shows bit 0 of the flags; the combo the application on show by its padded name, the first
// entry for a number the table lacks; each box an application byte that is not zero.
TEST_F(PoketchEditorTest, OpensOnTheSavesWatch) {
  struct Case {
    uint8_t flags;
    bool usable;
    uint8_t current;
    int entry;
  };
  const Case cases[] = {{0x00, false, 0, 0},  {0x01, true, 1, 1},   {0x02, false, 12, 12},
                        {0x03, true, 24, 24}, {0x0B, true, 25, 0},  {0xFE, false, 255, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.flags));
    general(POKETCH_FLAGS) = c.flags;
    general(POKETCH_CURRENT_APP) = c.current;
    general(POKETCH_OWNED + 0) = 1;
    general(POKETCH_OWNED + 7) = 5;
    general(POKETCH_OWNED + 24) = 0xFF;
    run([&](ui::Dialog& dialog) {
      EXPECT_EQ(dialog.title(), gbk("手表功能编辑"));
      EXPECT_EQ(dialog.checked(USABLE), c.usable);
      EXPECT_EQ(dialog.entry_count(CURRENT), 25);
      EXPECT_EQ(dialog.entry_text(CURRENT, 0), gbk("电子表        "));
      EXPECT_EQ(dialog.entry_text(CURRENT, 22), gbk("精灵相爱度查看器        "));
      EXPECT_EQ(dialog.selected_entry(CURRENT), c.entry);
      EXPECT_EQ(ticked_apps(dialog), (std::vector<int>{0, 7, 24}));
      dialog.user_click(ui::ID_CANCEL);
    });
  }
}

// Confirmed untouched, nothing changes: not the flags byte, not an application number without a name,
// not an application byte other than 1 (which shows as a tick) nor a count that disagrees with the ticks.
// Once a box is clicked, the application bytes are written as 1 or 0 and their count follows them.
TEST_F(PoketchEditorTest, UntouchedOkKeepsTheFlagsAndTheApplicationOnShow) {
  for (uint8_t flags : {uint8_t{0x01}, uint8_t{0x02}, uint8_t{0x0B}, uint8_t{0x3C}}) {
    SCOPED_TRACE(static_cast<int>(flags));
    general(POKETCH_FLAGS) = flags;
    general(POKETCH_CURRENT_APP) = 40;
    general(POKETCH_OWNED_COUNT) = 20;
    general(POKETCH_OWNED + 3) = 5;
    general(POKETCH_OWNED + 9) = 1;
    const std::vector<uint8_t> before = image.data;
    run([](ui::Dialog& dialog) { dialog.user_click(ui::ID_OK); });
    EXPECT_EQ(image.data, before);
  }
  run([](ui::Dialog& dialog) {
    dialog.user_click(app_box(3));
    dialog.user_click(app_box(3));
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(general(POKETCH_OWNED + 3), 1);
  EXPECT_EQ(general(POKETCH_OWNED + 9), 1);
  EXPECT_EQ(general(POKETCH_OWNED_COUNT), 2);
}

// Switching the watch on or off sets or clears bits 0 and 1 together; the dot art and the screen
// colour keep their bits.
TEST_F(PoketchEditorTest, TheUsableBoxSwitchesBitsZeroAndOne) {
  struct Case {
    uint8_t before;
    int clicks;
    uint8_t after;
  };
  const Case cases[] = {{0x00, 1, 0x03}, {0x38, 1, 0x3B}, {0x04, 1, 0x07}, {0x03, 1, 0x00},
                        {0x0B, 1, 0x08}, {0x3F, 1, 0x3C}, {0x01, 2, 0x03}, {0x02, 2, 0x00}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    general(POKETCH_FLAGS) = c.before;
    run([&](ui::Dialog& dialog) {
      for (int i = 0; i < c.clicks; ++i) dialog.user_click(USABLE);
      dialog.user_click(ui::ID_OK);
    });
    EXPECT_EQ(general(POKETCH_FLAGS), c.after);
  }
}

// The count is that of the ticked boxes, whatever the byte held; the application on show need not be
// owned.
TEST_F(PoketchEditorTest, OwnedApplicationsAndTheApplicationOnShow) {
  general(POKETCH_OWNED_COUNT) = 25;
  general(POKETCH_OWNED + 20) = 1;
  run([](ui::Dialog& dialog) {
    for (uint32_t app : {0u, 2u, 4u, 6u, 8u, 10u, 24u}) dialog.user_click(app_box(app));
    dialog.user_click(app_box(20));  // cleared
    dialog.user_pick(CURRENT, 20);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(general(POKETCH_OWNED_COUNT), 7);
  EXPECT_EQ(general(POKETCH_CURRENT_APP), 20);
  for (uint32_t app = 0; app < POKETCH_APPS; ++app) {
    const bool owned = app <= 10 ? app % 2 == 0 : app == 24;
    EXPECT_EQ(general(POKETCH_OWNED + app), owned ? 1 : 0) << app;
  }
  EXPECT_EQ(general(POKETCH_FLAGS), 0);

  // A number the list has no name for is replaced once the person picks an entry.
  general(POKETCH_CURRENT_APP) = 30;
  run([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.selected_entry(CURRENT), 0);
    dialog.user_pick(CURRENT, 0);
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(general(POKETCH_CURRENT_APP), 0);
}

TEST_F(PoketchEditorTest, CancelAndTheCloseBoxWriteNothing) {
  general(POKETCH_FLAGS) = 0x0B;
  general(POKETCH_OWNED_COUNT) = 9;
  general(POKETCH_OWNED + 1) = 5;
  const std::vector<uint8_t> before = image.data;
  for (testkit::Dismissal how : testkit::BOTH_DISMISSALS) {
    run([&](ui::Dialog& dialog) {
      dialog.user_click(USABLE);
      dialog.user_click(app_box(3));
      dialog.user_pick(CURRENT, 4);
      testkit::dismiss(dialog, how);
      EXPECT_TRUE(dialog.ended());
    });
    EXPECT_EQ(image.data, before);
  }
}

TEST_F(PoketchEditorTest, WithoutAnImageTheControlsAreClearedAndOkWritesNothing) {
  image = SaveImage{};
  run([this](ui::Dialog& dialog) {
    EXPECT_FALSE(dialog.checked(USABLE));
    EXPECT_EQ(dialog.selected_entry(CURRENT), 0);
    EXPECT_TRUE(ticked_apps(dialog).empty());
    dialog.user_click(USABLE);
    dialog.user_click(app_box(0));
    dialog.user_click(ui::ID_OK);
    EXPECT_TRUE(dialog.ended());
  });
  EXPECT_FALSE(image.present);
  EXPECT_TRUE(image.data.empty());
}

}  // namespace
}  // namespace tanager

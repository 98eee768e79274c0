// The main window's "编辑" of the group "事件" opens the event editor over it on the image; what the
// editor and the gift editor behind it confirm reaches the image, and nothing else.
#include "app/main_window_ids.h"
#include "base/le.h"
#include "editors/event_editor_ids.h"
#include "editors/gift_editor_ids.h"
#include "editors/pid_generator.h"
#include "save/trainer_fields.h"
#include "tests/app/main_window_session.h"

namespace tanager::testkit {
namespace {

namespace id = main_ids;
using MainWindowEventsTest = MainWindowSession;

TEST_F(MainWindowEventsTest, TheEventsButtonOpensTheEventEditorOnTheImage) {
  run([&](ui::Dialog& window) {
    window.user_drop_files({fixture("saves/platinum/rocs_Pokemon_Platinum.sav")});
    ASSERT_TRUE(app.image().present);
    const std::vector<uint8_t> before = app.image().data;
    shell.queue(EVENT_EDITOR_TEMPLATE, [](ui::Dialog& events) {
      EXPECT_EQ(events.owner()->template_number(), id::TEMPLATE);
      ASSERT_TRUE(events.user_click(ui::ID_OK));
    });
    click(window, id::EVENTS);
    EXPECT_EQ(app.image().data, before);

    shell.queue(EVENT_EDITOR_TEMPLATE, [](ui::Dialog& events) {
      ASSERT_TRUE(events.user_click(event_ids::FIRST_BADGE + 7));
      ASSERT_TRUE(events.user_click(ui::ID_OK));
    });
    click(window, id::EVENTS);
    EXPECT_EQ(app.image().general()[TRAINER_BADGES], before[app.image().generalBase + TRAINER_BADGES] ^ 0x80);
  });
  EXPECT_TRUE(shell.messages().empty());
}

// The generator takes the trainer IDs as the main window's edits show them, typed and not yet stored: a
// PID shiny for trainer ID 0x444C and secret ID 0 shows as shiny only while the window shows those IDs.
TEST_F(MainWindowEventsTest, TheGeneratorTakesTheTrainerIdsTheMainWindowShows) {
  constexpr uint32_t PID = 0x12345678;  // 0x1234 ^ 0x5678 = 0x444C
  run([&](ui::Dialog& window) {
    for (const auto& [typed_id, shiny_for_id] :
         {std::pair{"17484", true}, std::pair{"17485", true}, std::pair{"0", false}}) {
      const std::string trainer_id = typed_id;
      const bool shiny = shiny_for_id;  // a lambda cannot capture a structured binding
      SCOPED_TRACE(trainer_id);
      type(window, id::TRAINER_ID, trainer_id);
      type(window, id::SECRET_ID, "0");
      shell.queue(EVENT_EDITOR_TEMPLATE, [&](ui::Dialog& events) {
        const RoamerRow& row = ROAMER_ROWS[1];
        ASSERT_TRUE(events.user_type(row.pid, std::to_string(PID)));
        shell.queue(PID_GENERATOR_TEMPLATE, [&](ui::Dialog& generator) {
          EXPECT_EQ(generator.checked(pid_generator_ids::SHINY), shiny);
          ASSERT_TRUE(generator.user_click(ui::ID_CANCEL));
        });
        ASSERT_TRUE(events.user_click(row.generate));
        ASSERT_TRUE(events.user_click(ui::ID_CANCEL));
      });
      click(window, id::EVENTS);
    }
  });
}

}  // namespace
}  // namespace tanager::testkit

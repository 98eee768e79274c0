// The main window's "编辑" of the group "事件" opens the event editor over it on the image; what the
// editor and the gift editor behind it confirm reaches the image, and nothing else.
#include "app/main_window_ids.h"
#include "base/le.h"
#include "editors/event_editor_ids.h"
#include "editors/gift_editor_ids.h"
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

}  // namespace
}  // namespace tanager::testkit

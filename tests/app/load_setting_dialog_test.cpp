// The load setting dialog, opened from the main window: the radios show the half preference, OK stores
// the choice, cancel and closing keep it, and the next load uses it.
#include "app/load_setting_dialog.h"
#include "app/main_window_ids.h"
#include "base/gbk.h"
#include "tests/app/main_window_session.h"

namespace tanager::testkit {
namespace {

constexpr int LOAD_SETTING = 20;
constexpr int RADIO_AUTO = 102;
constexpr int RADIO_FIRST = 103;
constexpr int RADIO_SECOND = 104;

using LoadSettingTest = MainWindowSession;

// Opens the dialog, checks which radio it shows, then clicks `radio` (0: none) and ends with `button`
// (0: the window is closed).
void queue_setting(ScriptedShell& shell, int shown, int radio, int button) {
  shell.queue(LOAD_SETTING, [=](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.checked(RADIO_AUTO), shown == RADIO_AUTO);
    EXPECT_EQ(dialog.checked(RADIO_FIRST), shown == RADIO_FIRST);
    EXPECT_EQ(dialog.checked(RADIO_SECOND), shown == RADIO_SECOND);
    if (radio) click(dialog, radio);
    if (button) {
      click(dialog, button);
    } else {
      dialog.user_close();
    }
    EXPECT_TRUE(dialog.ended());
  });
}

TEST_F(LoadSettingTest, ShowsItsCaptionsWithCancelInFullWidthKatakana) {
  // The half-width ｷｬﾝｾﾙ has no GBK form; the full-width キャンセル reads the same.
  EXPECT_FALSE(utf8_fits_gbk("ｷｬﾝｾﾙ"));
  shell.queue(LOAD_SETTING, [](ui::Dialog& dialog) {
    EXPECT_EQ(gbk_to_utf8(dialog.title()), "読み込み設定");
    const struct {
      int id;
      const char* caption;
    } captions[] = {{ui::ID_OK, "OK"},      {ui::ID_CANCEL, "キャンセル"}, {101, "バンク指定"},
                    {RADIO_AUTO, "自動"}, {RADIO_FIRST, "1 面"},        {RADIO_SECOND, "2 面"}};
    for (const auto& control : captions) EXPECT_EQ(gbk_to_utf8(dialog.text(control.id)), control.caption);
    click(dialog, ui::ID_CANCEL);
  });
  run([&](ui::Dialog& window) { click(window, main_ids::LOAD_SETTING); });
  EXPECT_EQ(shell.runs(), (std::vector<int>{main_ids::TEMPLATE, LOAD_SETTING}));
}

TEST_F(LoadSettingTest, OkStoresTheChoiceAndCancelOrClosingKeepsIt) {
  const struct {
    int shown, radio, button;
    int preference;
  } steps[] = {
      {RADIO_AUTO, RADIO_SECOND, ui::ID_OK, HALF_SECOND},
      {RADIO_SECOND, RADIO_FIRST, ui::ID_CANCEL, HALF_SECOND},
      {RADIO_SECOND, RADIO_FIRST, 0, HALF_SECOND},
      {RADIO_SECOND, RADIO_FIRST, ui::ID_OK, HALF_FIRST},
      {RADIO_FIRST, RADIO_AUTO, ui::ID_OK, HALF_AUTO},
  };
  for (const auto& step : steps) queue_setting(shell, step.shown, step.radio, step.button);
  run([&](ui::Dialog& window) {
    for (const auto& step : steps) {
      click(window, main_ids::LOAD_SETTING);
      EXPECT_EQ(app.image().halfPreference, step.preference);
    }
  });
}

TEST_F(LoadSettingTest, TheChoiceTakesEffectAtTheNextLoadOnly) {
  // The first half is newer by its counter; the preference asks for the second.
  ImageBuilder image;
  image.counters(Half::first, 6, 0).counters(Half::second, 5, 0);
  const std::string path = write_file("a.sav", image);
  queue_setting(shell, RADIO_AUTO, RADIO_SECOND, ui::ID_OK);
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    EXPECT_EQ(app.image().generalBase, 0u);
    click(window, main_ids::LOAD_SETTING);
    EXPECT_EQ(app.image().generalBase, 0u);
    click(window, main_ids::RELOAD);
    EXPECT_EQ(app.image().generalBase, HALF_LENGTH);
  });
}

}  // namespace
}  // namespace tanager::testkit

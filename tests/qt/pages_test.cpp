// Pages of a template: each shows behind a tab with its caption, the controls of every page have their
// widgets from the start and keep their ids, and the model's focus brings a control's page forward.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "tests/qt/qt_harness.h"

namespace tanager::ui::qt_test {
namespace {

enum PageId { NAME_LABEL = 101, NAME_EDIT = 102, LOCKED = 103, NOTE_EDIT = 104 };

const DialogTemplate& paged_template() {
  static const DialogTemplate dialog{
      901, "分页",
      column({pages({page("第一页", row({label(NAME_LABEL, "名字"), edit(NAME_EDIT)})),
                     page("第二页", column({check_box(LOCKED, "锁定"), edit(NOTE_EDIT)}))}),
              row({stretch(), button(ID_OK, "确定", STYLE_DEFAULT), button(ID_CANCEL, "取消")})})};
  return dialog;
}

TEST(Pages, AreNoControlsAndTheirControlsKeepTheirIds) {
  std::vector<int> ids;
  for (const ControlSpec* spec : template_controls(paged_template())) ids.push_back(spec->id);
  EXPECT_EQ(ids, (std::vector<int>{NAME_LABEL, NAME_EDIT, LOCKED, NOTE_EDIT, ID_OK, ID_CANCEL}));
}

TEST(Pages, ShowBehindTabsAndTheFocusBringsAControlsPageForward) {
  QtShell shell;
  RecordingHandler handler;
  run_window(shell, paged_template(), handler, [&handler](DialogWindow& window) {
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QString::fromUtf8("第一页"));
    EXPECT_EQ(tabs->tabText(1), QString::fromUtf8("第二页"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    auto* note = control<QLineEdit>(window, NOTE_EDIT);
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(note->accessibleName(), QString::fromUtf8("第二页"));  // no label: its page names it

    window.model().set_check(LOCKED, CHECK_CHECKED);
    EXPECT_TRUE(control<QCheckBox>(window, LOCKED)->isChecked());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.model().focus(NOTE_EDIT);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(note->hasFocus());
    handler.take();
    QTest::keyClicks(note, QStringLiteral("ab"));
    EXPECT_EQ(window.model().text(NOTE_EDIT), "ab");
    EXPECT_EQ(handler.take().size(), 2u);
    window.model().end(0);
  });
}

}  // namespace
}  // namespace tanager::ui::qt_test

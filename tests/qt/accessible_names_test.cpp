// What assistive technology reads of every window: each control's name (its caption, or the label or
// group it belongs to) and its id as its description, "id 5117".
#include <gtest/gtest.h>

#include <QWidget>

#include "app/templates.h"
#include "tests/qt/qt_harness.h"
#include "tests/qt/smoke_template.h"

namespace tanager::ui::qt_test {
namespace {

// Every control's widget, and the parts of it that take the focus (the arrows of an up-down), tell a
// name and the control's id.
void expect_every_control_named(DialogWindow& window) {
  for (const ControlSpec* spec : template_controls(window.model().dialog_template())) {
    SCOPED_TRACE("control " + std::to_string(spec->id));
    auto* widget = control<QWidget>(window, spec->id);
    ASSERT_NE(widget, nullptr);
    std::vector<QWidget*> parts{widget};
    for (const char* part : {"-up", "-down"}) {
      const QString name = QStringLiteral("id%1%2").arg(spec->id).arg(QLatin1String(part));
      if (auto* found = widget->findChild<QWidget*>(name)) parts.push_back(found);
    }
    for (QWidget* shown : parts) {
      EXPECT_FALSE(shown->accessibleName().trimmed().isEmpty()) << shown->objectName().toStdString();
      EXPECT_EQ(shown->accessibleDescription(), QStringLiteral("id %1").arg(spec->id));
    }
  }
}

TEST(AccessibleNames, ControlsAreNamedByCaptionLabelGroupOrDialog) {
  QtShell shell;
  RecordingHandler handler;
  handler.init = fill_smoke;
  run_window(shell, smoke_template(), handler, [](DialogWindow& window) {
    const auto name_of = [&window](int id, const char* part = "") {
      return control<QWidget>(window, id, part)->accessibleName();
    };
    EXPECT_EQ(name_of(NAME_EDIT), QString::fromUtf8("名字"));              // the label before it in its grid row
    EXPECT_EQ(name_of(COUNT_ARROWS), QString::fromUtf8("数量"));           // inside a row of that grid row
    EXPECT_EQ(name_of(COUNT_ARROWS, "-up"), QString::fromUtf8("数量 增加"));
    EXPECT_EQ(name_of(TYPED_COMBO), QString::fromUtf8("输入"));            // the nearest label before it
    EXPECT_EQ(name_of(ENTRY_LIST), QString::fromUtf8("控件一览"));         // no label, no group: the dialog
    EXPECT_EQ(name_of(PLAIN_CHECK), QString::fromUtf8("普通选项"));        // its caption
    EXPECT_EQ(name_of(TEXT_GROUP), QString::fromUtf8("文字"));
    EXPECT_EQ(name_of(SHARES_RADIO), QString::fromUtf8("分享次数"));       // no caption: its group
    EXPECT_EQ(name_of(SHARES_EDIT), QString::fromUtf8("回"));              // its suffix in a row that starts with it
    EXPECT_EQ(name_of(UNLIMITED_RADIO), QString::fromUtf8("无限"));
    expect_every_control_named(window);
    window.model().end(ID_CANCEL);
  });
}

// Labels that code fills later (the party places, say) are still named before it does.
TEST(AccessibleNames, EveryControlOfEveryWindowIsNamedAndTellsItsId) {
  QtShell shell;
  for (const DialogTemplate* dialog_template : all_templates()) {
    SCOPED_TRACE(dialog_template->number);
    DialogHandler handler;
    run_window(shell, *dialog_template, handler, [](DialogWindow& window) {
      expect_every_control_named(window);
      window.model().end(0);
    });
  }
}

}  // namespace
}  // namespace tanager::ui::qt_test

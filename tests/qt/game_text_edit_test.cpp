// A game-text edit in the Qt front end: what the game cannot show is refused at the keyboard with the
// hint beside the edit, and the limit counts characters as the game's field holds them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/application.h"
#include "app/main_window_ids.h"
#include "base/gbk.h"
#include "save/save_image.h"
#include "tests/qt/qt_harness.h"
#include "ui/qt/refusal_hint.h"

namespace tanager {
namespace {

using ui::qt_test::control;

// Text as an input method hands it over, the way Chinese, Japanese and Korean are typed.
void commit_text(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

QString hint_beside(const QWidget& edit) {
  const QLabel* hint = ui::shown_refusal_hint(edit);
  return hint ? hint->text() : QString();
}

TEST(GameTextEdit, TheTrainerNameRefusesWhatTheGameCannotShowAndCountsItsCharacters) {
  crc16_init();
  ui::QtShell shell;
  Application editor(shell, 1);
  ui::qt_test::on_next_modal([&](QWidget& shown) {
    auto* window = dynamic_cast<ui::DialogWindow*>(&shown);
    ASSERT_NE(window, nullptr);
    ui::Dialog& model = window->model();
    auto* name = control<QLineEdit>(*window, main_ids::TRAINER_NAME);
    ASSERT_NE(name, nullptr);
    const QString refused = QString::fromUtf8("游戏无法显示此字符");
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);  // the blank image's name shows as ？
    model.clear_all_touched();

    for (const char* character : {"小", "가"}) {
      SCOPED_TRACE(character);
      commit_text(name, QString::fromUtf8(character));
      EXPECT_EQ(name->text(), "");
      EXPECT_EQ(model.text(main_ids::TRAINER_NAME), "");
      EXPECT_EQ(hint_beside(*name), refused);
    }
    EXPECT_FALSE(model.touched(main_ids::TRAINER_NAME));

    commit_text(name, QString::fromUtf8("ヒカリ"));
    EXPECT_EQ(name->text(), QString::fromUtf8("ヒカリ"));
    EXPECT_EQ(model.text(main_ids::TRAINER_NAME), gbk("ヒカリ"));
    EXPECT_EQ(hint_beside(*name), "");

    // Seven characters and the terminator fill the field, though eight letters fit the ten bytes.
    name->selectAll();
    QTest::keyClicks(name, "abcdefgh");
    EXPECT_EQ(name->text(), "abcdefg");
    EXPECT_EQ(model.text(main_ids::TRAINER_NAME), "abcdefg");
    EXPECT_EQ(hint_beside(*name), "");
    ui::qt_test::press_in_next_message_box(QMessageBox::Discard);  // the typed name is not saved
    window->close();
  });
  EXPECT_EQ(editor.run(), 0);
}

}  // namespace
}  // namespace tanager

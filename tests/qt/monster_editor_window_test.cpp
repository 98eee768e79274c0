// The monster editor and its three sub-windows as a person sees them: opened on the real save's first
// party monster, each fits a 1366×768 screen with no control squeezed below the size it asks for, Tab
// walks its controls in reading order, and each is photographed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "editors/monster_edit_context.h"
#include "editors/monster_editor.h"
#include "editors/monster_editor_ids.h"
#include "editors/pid_generator.h"
#include "editors/ribbon_editor.h"
#include "editors/status_editor.h"
#include "monster/monster_record.h"
#include "save/save_image.h"
#include "tests/qt/qt_harness.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using ui::qt_test::control;

constexpr int SCREEN_WIDTH = 1366;
// The screen's height less a title bar and a desktop panel.
constexpr int USABLE_HEIGHT = 768 - 64;

// The template-order index of the control a widget belongs to, or -1.
int control_index(const QWidget* widget, const std::map<QString, int>& index_of_name) {
  for (const QWidget* at = widget; at; at = at->parentWidget()) {
    const auto found = index_of_name.find(at->objectName());
    if (found != index_of_name.end()) return found->second;
  }
  return -1;
}

// The smallest size a layout gives a widget: its own minimum where it sets one, else what it asks for.
QSize smallest_size(const QWidget& widget) {
  const QSize hint = widget.minimumSizeHint();
  return {widget.minimumWidth() > 0 ? widget.minimumWidth() : hint.width(),
          widget.minimumHeight() > 0 ? widget.minimumHeight() : hint.height()};
}

// The window as it shows now: its size, its controls' sizes, a photograph and the Tab order.
void expect_fits_and_tabs_in_reading_order_now(ui::DialogWindow& window, const QString& photo) {
  window.adjustSize();
  QApplication::processEvents();
  EXPECT_LE(window.width(), SCREEN_WIDTH);
  EXPECT_LE(window.height(), USABLE_HEIGHT);
  const QDir folder(QString::fromUtf8(TANAGER_SCREENSHOT_DIR));
  EXPECT_TRUE(window.grab().save(folder.filePath(photo)));

  std::map<QString, int> index_of_name;
  const auto controls = ui::template_controls(window.model().dialog_template());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    index_of_name[QStringLiteral("id%1").arg(controls[i]->id)] = static_cast<int>(i);
    if (QWidget* widget = control<QWidget>(window, controls[i]->id); widget && widget->isVisible()) {
      const QSize least = smallest_size(*widget);
      EXPECT_GE(widget->width(), least.width()) << "control " << controls[i]->id;
      EXPECT_GE(widget->height(), least.height()) << "control " << controls[i]->id;
    }
  }

  // One pass around the focus chain from the first control that takes Tab.
  std::vector<int> order;
  QWidget* first = nullptr;
  for (QWidget* at = window.nextInFocusChain(); at && at != first && at != &window; at = at->nextInFocusChain()) {
    if (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisibleTo(&window)) continue;
    if (!first) first = at;
    const int index = control_index(at, index_of_name);
    if (index >= 0 && (order.empty() || order.back() != index)) order.push_back(index);
  }
  EXPECT_FALSE(order.empty());
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "Tab leaves reading order";
}

// Every page of the window in turn (a window without pages as it is).
void expect_fits_and_tabs_in_reading_order(ui::DialogWindow& window, const char* photo) {
  const QString name = QString::fromLatin1(photo);
  auto* tabs = window.findChild<QTabWidget*>();
  if (!tabs) {
    expect_fits_and_tabs_in_reading_order_now(window, name + QStringLiteral(".png"));
    return;
  }
  for (int page = 0; page < tabs->count(); ++page) {
    SCOPED_TRACE(tabs->tabText(page).toStdString());
    tabs->setCurrentIndex(page);
    expect_fits_and_tabs_in_reading_order_now(window, name + QStringLiteral("_%1.png").arg(page + 1));
  }
}

class MonsterEditorWindow : public testing::Test {
 protected:
  void SetUp() override {
    crc16_init();
    image.errors = &errors;
    image_load(image, testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav"));
    ASSERT_TRUE(image.present);
    working = *monster_crypt(party_place(image.general(), 0), MONSTER_DECODE);
  }

  ui::QtShell shell;
  SaveImage image;
  testkit::RecordingErrors errors;
  RandomGenerator random{1};
  std::vector<uint8_t> working;
};

TEST_F(MonsterEditorWindow, FitsTheScreenAndTabsInReadingOrder) {
  ui::qt_test::on_next_modal([](QWidget& shown) {
    auto& window = dynamic_cast<ui::DialogWindow&>(shown);
    expect_fits_and_tabs_in_reading_order(window, "monster_editor");
    window.model().end(0);
  });
  const MonsterEditorHost host{shell, nullptr, nullptr, random, errors};
  const std::vector<uint8_t> before = image.data;
  open_monster_editor(host, party_place(image.general(), 0));
  EXPECT_EQ(image.data, before);
}

TEST_F(MonsterEditorWindow, TheSubWindowsFitAndTabInReadingOrder) {
  struct Case {
    const ui::DialogTemplate& dialog_template;
    const char* photo;
  };
  MonsterEditContext context{party_place(image.general(), 0), working};
  for (const Case& c :
       {Case{ribbon_editor_template(), "ribbon_editor"}, Case{status_editor_template(), "status_editor"},
        Case{pid_generator_template(), "pid_generator"}}) {
    SCOPED_TRACE(c.photo);
    ui::qt_test::on_next_modal([&c](QWidget& shown) {
      auto& window = dynamic_cast<ui::DialogWindow&>(shown);
      expect_fits_and_tabs_in_reading_order(window, c.photo);
      window.model().end(0);
    });
    if (&c.dialog_template == &ribbon_editor_template()) {
      run_ribbon_editor(shell, nullptr, context.working);
    } else if (&c.dialog_template == &status_editor_template()) {
      run_status_editor(shell, nullptr, context);
    } else {
      run_pid_generator(shell, nullptr, random, errors, PidRequest{0, 12345, 1});
    }
  }
}

}  // namespace
}  // namespace tanager

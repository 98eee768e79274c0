// The main window's buttons of the poffin case, the Pokétch, the accessories and the seals: each opens
// its editor on the window's image, and what the editor's OK writes is in that image.
#include <gtest/gtest.h>

#include "app/main_window_ids.h"
#include "editors/counter_editor.h"
#include "editors/poffin_case_editor.h"
#include "editors/poketch_editor.h"
#include "save/counter_fields.h"
#include "save/poffin_case.h"
#include "save/poketch.h"
#include "tests/app/main_window_session.h"

namespace tanager::testkit {
namespace {

namespace id = main_ids;

// One session drives four editors in turn. The scripts are queued first, by template number, and
// run later when the button clicks open the matching windows. Checks on the image follow the last
// click, and the list of shown windows proves that the editors really opened and in which order.
class InventoryButtonsTest : public MainWindowSession {};

TEST_F(InventoryButtonsTest, EachButtonOpensItsEditorOnTheWindowsImage) {
  shell.queue(POFFIN_CASE_EDITOR_TEMPLATE, [](ui::Dialog& editor) {
    EXPECT_TRUE(editor.user_select_row(poffin_ids::LIST, 0));
    EXPECT_TRUE(editor.user_pick(poffin_ids::KIND, editor.entry_count(poffin_ids::KIND) - 1));  // 圆润, 28
    type(editor, poffin_ids::VALUES[0], "5");
    click(editor, poffin_ids::CHANGE);
    click(editor, ui::ID_OK);
  });
  shell.queue(POKETCH_EDITOR_TEMPLATE, [](ui::Dialog& editor) {
    click(editor, poketch_ids::USABLE);
    click(editor, ui::ID_OK);
  });
  shell.queue(ACCESSORY_EDITOR_TEMPLATE, [](ui::Dialog& editor) {
    // Control 102 is the first count's edit, here and in the seal editor below, so the typed 7 is
    // expected in the first byte of the counts.
    type(editor, 102, "7");
    click(editor, ui::ID_OK);
  });
  shell.queue(SEAL_EDITOR_TEMPLATE, [](ui::Dialog& editor) {
    type(editor, 102, "42");
    click(editor, ui::ID_OK);
  });
  // No start file is given, so the editors work on the image the application holds without loading
  // a save.
  run([&](ui::Dialog& window) {
    // The order of these ids has to match the expected list of windows at the end.
    for (int button : {id::POFFINS, id::POKETCH, id::ACCESSORIES, id::SEALS}) click(window, button);
    const auto general = app.image().general();
    EXPECT_EQ(read_poffin(general, 0).kind, 28);
    EXPECT_EQ(read_poffin(general, 0).values[0], 5);
    EXPECT_EQ(general[POKETCH_FLAGS], 0x03);
    EXPECT_EQ(general[ACCESSORY_COUNTS], 0x07);
    EXPECT_EQ(general[SEAL_COUNTS], 42);
  });
  EXPECT_EQ(shell.runs(), (std::vector<int>{id::TEMPLATE, POFFIN_CASE_EDITOR_TEMPLATE, POKETCH_EDITOR_TEMPLATE,
                                            ACCESSORY_EDITOR_TEMPLATE, SEAL_EDITOR_TEMPLATE}));
}

}  // namespace
}  // namespace tanager::testkit

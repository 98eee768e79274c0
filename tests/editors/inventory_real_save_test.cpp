// The poffin case, Pokétch, accessory and seal editors on the real save: each shows what the game wrote
// and, confirmed without a change, leaves every byte of the file as it was (no value of this save lies
// beyond a limit the editors clamp to).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/gbk.h"
#include "editors/counter_editor.h"
#include "editors/poffin_case_editor.h"
#include "editors/poketch_editor.h"
#include "save/save_image.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using testkit::ScriptedShell;

struct Editor {
  int template_number;
  std::function<void(ui::Shell&, SaveImage&)> run;
  ScriptedShell::Script check;  // what the editor shows of the save
};

TEST(InventoryEditorsOnTheRealSave, ShowTheSaveAndAnUntouchedOkChangesNoByte) {
  crc16_init();
  SaveImage image;
  image_load(image, testkit::fixture("saves/platinum/rocs_Pokemon_Platinum.sav"));
  ASSERT_TRUE(image.present);
  const std::vector<uint8_t> before = image.data;
  const Editor editors[] = {
      {POFFIN_CASE_EDITOR_TEMPLATE, [](ui::Shell& shell, SaveImage& save) { run_poffin_case_editor(shell, nullptr, save); },
       [](ui::Dialog& dialog) {
         EXPECT_EQ(dialog.row_count(poffin_ids::LIST), 98);
         EXPECT_EQ(dialog.cell(poffin_ids::LIST, 0, 0), gbk("(空缺)"));
       }},
      {POKETCH_EDITOR_TEMPLATE, [](ui::Shell& shell, SaveImage& save) { run_poketch_editor(shell, nullptr, save); },
       [](ui::Dialog& dialog) {
         EXPECT_TRUE(dialog.checked(poketch_ids::USABLE));
         EXPECT_EQ(dialog.selected_entry(poketch_ids::CURRENT), 12);
         int owned = 0;
         for (int box = poketch_ids::FIRST_APP; box < poketch_ids::FIRST_APP + 25; ++box) owned += dialog.checked(box);
         EXPECT_EQ(owned, 15);
       }},
      {ACCESSORY_EDITOR_TEMPLATE, [](ui::Shell& shell, SaveImage& save) { run_accessory_editor(shell, nullptr, save); },
       [](ui::Dialog& dialog) {
         EXPECT_EQ(dialog.text(102), "1");  // 白色柔毛
         EXPECT_EQ(dialog.text(112), "2");  // 橙色柔毛
       }},
      {SEAL_EDITOR_TEMPLATE, [](ui::Shell& shell, SaveImage& save) { run_seal_editor(shell, nullptr, save); },
       [](ui::Dialog& dialog) { EXPECT_EQ(dialog.text(102), "0"); }},
  };
  ScriptedShell shell;
  for (const Editor& editor : editors) {
    SCOPED_TRACE(editor.template_number);
    shell.queue(editor.template_number, [&](ui::Dialog& dialog) {
      editor.check(dialog);
      dialog.user_click(ui::ID_OK);
    });
    editor.run(shell, image);
    shell.expect_no_pending();
    EXPECT_EQ(image.data, before);
  }
}

}  // namespace
}  // namespace tanager

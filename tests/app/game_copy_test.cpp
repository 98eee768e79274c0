// The copy the game loads: after a load the editor says, once, when the copy on show is not the game's
// newest, and it asks before edits go into a copy the game will not load. Against the real save, as it
// is and with one byte of a newest block changed as an interrupted save leaves it.
#include "app/game_copy.h"

#include <filesystem>

#include "app/load_setting_dialog.h"
#include "app/main_window_ids.h"
#include "base/gbk.h"
#include "base/le.h"
#include "tests/app/main_window_session.h"

namespace tanager::testkit {
namespace {

namespace id = main_ids;

constexpr uint32_t MONEY_OFFSET = 0x7C;
constexpr uint32_t BOX_NAMES_OFFSET = 0x11EE4;  // somewhere inside the storage block, before its footer
constexpr int LOAD_SETTING_FIRST_HALF = 103, LOAD_SETTING_SECOND_HALF = 104;
const std::string REAL_SAVE = "saves/platinum/rocs_Pokemon_Platinum.sav";

std::vector<const ShownMessage*> warnings_in(const ScriptedShell& shell) {
  std::vector<const ShownMessage*> warnings;
  for (const ShownMessage& message : shell.messages()) {
    if (message.kind == ui::MessageKind::Warning) warnings.push_back(&message);
  }
  return warnings;
}

class GameCopyTest : public MainWindowSession {
 protected:
  // The real save (its newest copy is the second half, its current storage block the first half's) with
  // one byte changed at a file offset, if any, in the test's folder.
  std::filesystem::path real_save(std::optional<uint32_t> damaged_at = std::nullopt) {
    std::vector<uint8_t> bytes = read_fixture(REAL_SAVE);
    if (damaged_at) bytes[*damaged_at] ^= 0x0F;
    const std::filesystem::path file = path_of("platinum.sav");
    EXPECT_EQ(write_whole_file(file, bytes), FileError::none);
    return file;
  }

  // Loads the file as the person does and gives the one warning the load showed, or none.
  std::optional<std::string> warning_after_opening(ui::Dialog& window, const std::filesystem::path& file) {
    shell.clear_messages();
    shell.queue_open({file});
    click(window, id::OPEN);
    const auto warnings = warnings_in(shell);
    EXPECT_LE(warnings.size(), 1u);
    if (warnings.empty()) return std::nullopt;
    EXPECT_EQ(warnings[0]->caption, gbk("注意"));
    EXPECT_EQ(warnings[0]->owner_template, id::TEMPLATE);
    return gbk_to_utf8(warnings[0]->text);
  }
};

TEST_F(GameCopyTest, TheRealSaveAsItIsGivesNoWarningAndSavesWithoutAQuestion) {
  const std::filesystem::path file = real_save();
  run([&](ui::Dialog& window) {
    EXPECT_EQ(warning_after_opening(window, file), std::nullopt);
    type(window, id::MONEY, "1");
    click(window, id::SAVE);
  });
  EXPECT_TRUE(shell.messages().empty());
  EXPECT_EQ(read_u32(read_file("platinum.sav"), HALF_LENGTH + MONEY_OFFSET), 1u);
}

// The game skips the damaged newest copy and loads the older one, and the editor shows that one: the
// warning says so, and a save (into the copy the game loads) asks nothing.
TEST_F(GameCopyTest, ADamagedNewestCopyIsToldOnceAndTheOlderOneSavedWithoutAQuestion) {
  const std::filesystem::path file = real_save(HALF_LENGTH + MONEY_OFFSET);
  run([&](ui::Dialog& window) {
    EXPECT_EQ(warning_after_opening(window, file),
              "最新的存档（2 面）已损坏，游戏会读取较旧的 1 面。\n现在显示的就是 1 面：保存时修改写入 1 面，损坏的 2 面保持原样。");
    EXPECT_EQ(app.image().generalBase, 0u);
    shell.clear_messages();
    type(window, id::MONEY, "1");
    click(window, id::SAVE);
    EXPECT_TRUE(shell.messages().empty()) << "said once, at the load";
  });
  EXPECT_EQ(read_u32(read_file("platinum.sav"), MONEY_OFFSET), 1u);
}

// The newest storage block damaged: the game reads the older one, and so does the automatic choice; the
// load setting's half takes the storage block its counter names, the damaged one.
TEST_F(GameCopyTest, ADamagedNewestStorageBlockIsToldToo) {
  shell.queue(load_setting_template().number, [](ui::Dialog& setting) {
    click(setting, LOAD_SETTING_SECOND_HALF);
    click(setting, ui::ID_OK);
  });
  const std::filesystem::path file = real_save(STORAGE_BLOCK_START + BOX_NAMES_OFFSET);
  run([&](ui::Dialog& window) {
    EXPECT_EQ(warning_after_opening(window, file),
              "最新的精灵盒子数据（1 面）已损坏，游戏会读取较旧的 2 面的精灵盒子数据。\n"
              "现在显示的就是这一份：保存时修改写入 2 面，损坏的 1 面保持原样。");
    EXPECT_EQ(app.image().storageOffset, HALF_LENGTH + STORAGE_BLOCK_START);
    click(window, id::LOAD_SETTING);
    EXPECT_EQ(warning_after_opening(window, file),
              "读取设置选择的 2 面使用 1 面的精灵盒子数据，但游戏会读取 2 面的。\n"
              "保存时对精灵盒子的修改写入 1 面，游戏不会读取这些修改。");
  });
}

// The load setting chose the first half, which the game will not load: the warning says what the game
// loads instead, and edits are saved into that half only when the person says so.
TEST_F(GameCopyTest, AHalfTheGameWillNotLoadIsToldAndSavingEditsIntoItAsksFirst) {
  const std::filesystem::path file = real_save();
  const std::vector<uint8_t> original = read_file("platinum.sav");
  shell.queue(load_setting_template().number, [](ui::Dialog& setting) {
    click(setting, LOAD_SETTING_FIRST_HALF);
    click(setting, ui::ID_OK);
  });
  shell.queue_answer(ui::ID_NO);
  shell.queue_answer(ui::ID_YES);
  run([&](ui::Dialog& window) {
    click(window, id::LOAD_SETTING);
    EXPECT_EQ(warning_after_opening(window, file),
              "读取设置选择了 1 面，但游戏会读取 2 面。\n现在显示的是 1 面：保存时修改写入 1 面，游戏不会读取这些修改。");
    shell.clear_messages();
    click(window, id::SAVE);  // nothing changed: no edit goes astray
    EXPECT_TRUE(shell.messages().empty());
    type(window, id::MONEY, "1");
    click(window, id::SAVE);  // 否
    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(shell.messages()[0].kind, ui::MessageKind::Question);
    EXPECT_EQ(gbk_to_utf8(shell.messages()[0].text),
              "现在显示的不是游戏会读取的那一份存档，保存的修改游戏不会读取。\n仍然保存吗？");
    EXPECT_EQ(read_u32(read_file("platinum.sav"), MONEY_OFFSET), read_u32(original, MONEY_OFFSET));
    click(window, id::SAVE);  // 是
  });
  EXPECT_EQ(read_u32(read_file("platinum.sav"), MONEY_OFFSET), 1u);
  EXPECT_EQ(read_u32(read_file("platinum.sav"), HALF_LENGTH + MONEY_OFFSET), read_u32(original, HALF_LENGTH + MONEY_OFFSET));
}

TEST(GameCopy, A256KbSaveHasOneCopyAndNothingToTell) {
  SaveImage image = ImageBuilder(HALF_LENGTH).image();
  EXPECT_EQ(game_copy_notice(image), "");
  image_release(image);
  EXPECT_EQ(game_copy_notice(image), "");
}

}  // namespace
}  // namespace tanager::testkit

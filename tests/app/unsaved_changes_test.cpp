// Nothing the person did is lost by surprise: the title marks unsaved changes, every action that throws
// the image on show away asks first (and only then), Escape leaves the main window alone, Save As starts
// beside the loaded file, and every save over a file leaves its backup.
#include "app/unsaved_changes.h"

#include <filesystem>
#include <fstream>

#include "app/main_window_ids.h"
#include "app/records_editor.h"
#include "base/backups.h"
#include "base/gbk.h"
#include "base/le.h"
#include "save/image_messages.h"
#include "tests/app/main_window_session.h"

namespace tanager::testkit {
namespace {

namespace id = main_ids;

constexpr uint32_t TRAINER_ID_OFFSET = 0x78;
constexpr uint32_t MONEY_OFFSET = 0x7C;
constexpr int RECORDS_PEOPLE_MET = 114;
const std::string REAL_SAVE = "saves/platinum/rocs_Pokemon_Platinum.sav";
const std::string TITLE = id::TITLE;

bool marked_unsaved(const ui::Dialog& window) {
  return window.title().find('*') != std::string::npos;
}

std::size_t questions_in(const ScriptedShell& shell) {
  return static_cast<std::size_t>(std::count_if(shell.messages().begin(), shell.messages().end(),
                                                [](const ShownMessage& m) { return m.kind == ui::MessageKind::SaveChanges; }));
}

class UnsavedChangesTest : public MainWindowSession {
 protected:
  // A copy of the real save in the test's folder, as the person would open it.
  std::filesystem::path real_save_copy(const std::string& name = "platinum.sav") {
    const std::filesystem::path copy = path_of(name);
    std::filesystem::copy_file(fixture(REAL_SAVE), copy);
    return copy;
  }
};

// The mark follows what a save would write: a field typed and typed back, an editor's OK that changed
// the image, the save itself. The real save as loaded has none, and closing it asks nothing.
TEST_F(UnsavedChangesTest, TheTitleMarksUnsavedChangesAndOnlyThem) {
  const std::filesystem::path copy = real_save_copy();
  shell.queue(RECORDS_EDITOR_TEMPLATE, [](ui::Dialog& editor) { editor.user_click(ui::ID_CANCEL); });
  shell.queue(RECORDS_EDITOR_TEMPLATE, [](ui::Dialog& editor) {
    type(editor, RECORDS_PEOPLE_MET, "12345");
    click(editor, ui::ID_OK);
  });
  run([&](ui::Dialog& window) {
    EXPECT_EQ(window.title(), TITLE) << "the blank image has nothing to save";
    window.user_drop_files({copy});
    EXPECT_EQ(window.title(), TITLE + " - ");
    EXPECT_EQ(window.title_path(), copy);
    const std::string money = window.text(id::MONEY);
    type(window, id::MONEY, "1");
    EXPECT_EQ(window.title(), TITLE + " - *");
    EXPECT_EQ(window.title_path(), copy);
    type(window, id::MONEY, money);
    EXPECT_FALSE(marked_unsaved(window)) << "typed back, the field stores what the image holds";
    click(window, id::RECORDS);  // cancelled
    EXPECT_FALSE(marked_unsaved(window));
    click(window, id::RECORDS);
    EXPECT_TRUE(marked_unsaved(window));
    click(window, id::SAVE);
    EXPECT_FALSE(marked_unsaved(window));
    click(window, id::SELECT_ALL_POCKETS);  // a save would fill the pockets
    EXPECT_TRUE(marked_unsaved(window));
    click(window, id::KEEP_ALL_POCKETS);
    EXPECT_FALSE(marked_unsaved(window));
    window.user_close();
    EXPECT_TRUE(window.ended());
  });
  EXPECT_EQ(questions_in(shell), 0u);
}

TEST_F(UnsavedChangesTest, EscapeInTheMainWindowLosesNothing) {
  const std::filesystem::path copy = real_save_copy();
  run([&](ui::Dialog& window) {
    window.user_drop_files({copy});
    type(window, id::MONEY, "1234");
    window.user_escape();
    EXPECT_FALSE(window.ended());
    EXPECT_EQ(window.text(id::MONEY), "1234");
    EXPECT_TRUE(marked_unsaved(window));
    EXPECT_TRUE(app.image().present);
  });
  EXPECT_EQ(questions_in(shell), 0u);
}

// The four actions of the main window that throw the image on show away, each with every answer.
enum class Action { open, reload, drop, close };

struct AskCase {
  Action action;
  bool changed;
  int answer;              // 0: no question expected
  bool save_fails = false;  // the backup of the file cannot be made, so the save stops
};

class AskingTest : public MainWindowSession, public testing::WithParamInterface<AskCase> {};

TEST_P(AskingTest, AsksWhenAndOnlyWhenTheImageChangedAndDoesWhatTheAnswerSays) {
  const AskCase c = GetParam();
  const bool goes_on = !c.changed || c.answer == ui::ID_NO || (c.answer == ui::ID_YES && !c.save_fails);
  const bool saved = c.changed && c.answer == ui::ID_YES && !c.save_fails;
  const std::filesystem::path a = write_file("a.sav", ImageBuilder().general_u16(Half::first, TRAINER_ID_OFFSET, 1));
  const std::filesystem::path b = write_file("b.sav", ImageBuilder().general_u16(Half::first, TRAINER_ID_OFFSET, 2));
  const ScopedDataHome home;
  if (c.save_fails) std::ofstream(home.path() / "tanager") << "a file where the backups folder would go";
  if (c.action == Action::open) shell.queue_open({b});
  if (c.answer != 0) shell.queue_answer(c.answer);
  run([&](ui::Dialog& window) {
    window.user_drop_files({a});
    if (c.changed) type(window, id::TRAINER_ID, "7");
    // Another program writes the file meanwhile, so a reload shows whether it read it again.
    if (c.action == Action::reload) write_file("a.sav", ImageBuilder().general_u16(Half::first, TRAINER_ID_OFFSET, 3));
    const std::vector<uint8_t> before = app.image().data;
    shell.clear_messages();
    switch (c.action) {
      case Action::open: click(window, id::OPEN); break;
      case Action::reload: click(window, id::RELOAD); break;
      case Action::drop: window.user_drop_files({b}); break;
      case Action::close: window.user_close(); break;
    }
    ASSERT_EQ(questions_in(shell), c.changed ? 1u : 0u);
    if (c.changed) {
      const ShownMessage& question = shell.messages().front();
      EXPECT_EQ(question.text, gbk("存档已修改，是否保存？"));
      EXPECT_EQ(question.caption, gbk("确认"));
      EXPECT_EQ(question.owner_template, id::TEMPLATE);
    }
    if (c.save_fails) {
      EXPECT_EQ(shell.last_message().text.find(gbk(MESSAGE_CANNOT_BACK_UP)), 0u);
    }
    EXPECT_EQ(window.ended(), c.action == Action::close && goes_on);
    if (window.ended()) return;
    if (goes_on) {
      const char* shown = c.action == Action::reload ? (saved ? "7" : "3") : "2";
      EXPECT_EQ(window.text(id::TRAINER_ID), shown);
      EXPECT_EQ(app.image().path, c.action == Action::reload ? a : b);
    } else {
      EXPECT_EQ(app.image().data, before);
      EXPECT_EQ(app.image().path, a);
      EXPECT_EQ(window.text(id::TRAINER_ID), "7");
      EXPECT_TRUE(marked_unsaved(window));
    }
  });
  const uint16_t on_disk = read_u16(read_file("a.sav"), TRAINER_ID_OFFSET);
  EXPECT_EQ(on_disk, saved ? 7 : c.action == Action::reload ? 3 : 1);
}

std::vector<AskCase> ask_cases() {
  std::vector<AskCase> cases;
  for (const Action action : {Action::open, Action::reload, Action::drop, Action::close}) {
    cases.push_back({action, false, 0});
    cases.push_back({action, true, ui::ID_CANCEL});
    cases.push_back({action, true, ui::ID_NO});
    cases.push_back({action, true, ui::ID_YES});
    cases.push_back({action, true, ui::ID_YES, true});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryActionAndAnswer, AskingTest, testing::ValuesIn(ask_cases()));

// Saving an image that has no file yet asks for a name; cancelling that dialog stops the action too.
TEST_F(UnsavedChangesTest, ACancelledSaveAsStopsTheAction) {
  shell.queue_answer(ui::ID_YES);
  shell.queue_save_cancel();
  shell.queue_answer(ui::ID_NO);
  run([&](ui::Dialog& window) {
    type(window, id::MONEY, "500");
    window.user_close();
    EXPECT_FALSE(window.ended());
    EXPECT_EQ(window.title(), "*" + TITLE);
    EXPECT_EQ(window.text(id::MONEY), "500");
    window.user_close();
    EXPECT_TRUE(window.ended());
  });
  EXPECT_EQ(shell.save_requests().size(), 1u);
}

// A file that does not load throws nothing away, so it asks nothing.
TEST_F(UnsavedChangesTest, AFileThatDoesNotLoadAsksNothing) {
  const std::filesystem::path tiny = write_file("tiny.sav", ImageBuilder(100));
  run([&](ui::Dialog& window) {
    type(window, id::MONEY, "500");
    window.user_drop_files({tiny});
    window.user_drop_files({dir.path()});
    EXPECT_EQ(questions_in(shell), 0u);
    EXPECT_EQ(shell.messages().size(), 2u);
    EXPECT_EQ(window.text(id::MONEY), "500");
  });
}

TEST_F(UnsavedChangesTest, SaveAsStartsBesideTheLoadedFileWithItsName) {
  const std::filesystem::path copy = real_save_copy("세이브.sav");
  shell.queue_save_cancel();
  shell.queue_save_cancel();
  run([&](ui::Dialog& window) {
    click(window, id::SAVE_AS);
    window.user_drop_files({copy});
    click(window, id::SAVE_AS);
  });
  ASSERT_EQ(shell.save_requests().size(), 2u);
  EXPECT_TRUE(shell.save_requests()[0].options.proposed_file.empty()) << "the blank image has no file";
  EXPECT_EQ(shell.save_requests()[1].options.proposed_file, copy);
}

// The first save over a file in a run leaves a copy of the file as it was, byte for byte; the saves after
// it leave none, and Save As over another file backs that one up.
TEST_F(UnsavedChangesTest, EverySaveOverAFileLeavesABackupOnceARun) {
  const ScopedDataHome home;
  const std::filesystem::path copy = real_save_copy();
  const std::filesystem::path other = write_file("other.sav", ImageBuilder().general_u16(Half::first, TRAINER_ID_OFFSET, 9));
  const std::vector<uint8_t> original = read_file("platinum.sav");
  const std::vector<uint8_t> other_original = read_file("other.sav");
  shell.queue_save(other);
  run([&](ui::Dialog& window) {
    window.user_drop_files({copy});
    type(window, id::MONEY, "1");
    click(window, id::SAVE);
    type(window, id::MONEY, "2");
    click(window, id::SAVE);
    click(window, id::SAVE_AS);
  });
  EXPECT_TRUE(shell.messages().empty());
  EXPECT_EQ(read_u32(read_file("platinum.sav"), HALF_LENGTH + MONEY_OFFSET), 2u);
  const auto copies = backups_of("platinum.sav");
  ASSERT_EQ(copies.size(), 1u);
  std::ifstream in(copies[0], std::ios::binary);
  EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), original);
  const auto other_copies = backups_of("other.sav");
  ASSERT_EQ(other_copies.size(), 1u);
  std::ifstream other_in(other_copies[0], std::ios::binary);
  EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(other_in), {}), other_original);
}

// Without its backup the save is not made: the file stays as it was and the edits stay unsaved.
TEST_F(UnsavedChangesTest, ABackupThatCannotBeMadeStopsTheSave) {
  const ScopedDataHome home;
  std::ofstream(home.path() / "tanager") << "a file where the backups folder would go";
  const std::filesystem::path copy = real_save_copy();
  const std::vector<uint8_t> original = read_file("platinum.sav");
  run([&](ui::Dialog& window) {
    window.user_drop_files({copy});
    type(window, id::MONEY, "1");
    click(window, id::SAVE);
    EXPECT_EQ(shell.last_message().text, gbk(MESSAGE_CANNOT_BACK_UP) + "\n" + gbk_display_path(home.backups()) +
                                             "\nNot a directory");
    EXPECT_TRUE(marked_unsaved(window));
  });
  EXPECT_EQ(read_file("platinum.sav"), original);
}

}  // namespace
}  // namespace tanager::testkit

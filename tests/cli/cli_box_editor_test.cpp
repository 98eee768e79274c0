// The box editor's whole-box commands and tanager-cli's on the real save: a box exported, imported into
// another box and a third box cleared give the same files and the same saved file, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "editors/box_editor.h"
#include "editors/box_editor_ids.h"
#include "save/save_image.h"
#include "tests/cli/cli_session.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/scripted_shell.h"

namespace tanager {
namespace {

using namespace testkit;
using CliBoxEditorTest = CliTest;

// Pads the number to two digits, so 5 gives box_05.pkm. These are the names a whole-box export to
// box.pkm produces, and both sides of the comparison rely on them.
std::filesystem::path numbered(const std::filesystem::path& folder, unsigned n) {
  char name[16];
  std::snprintf(name, sizeof name, "box_%02u.pkm", n);
  return folder / name;
}

TEST_F(CliBoxEditorTest, TheEditorsBoxCommandsAndTheToolsGiveTheSameBytes) {
  std::filesystem::create_directory(dir / "editor");
  std::filesystem::create_directory(dir / "cli");
  std::vector<std::filesystem::path> editor_files;
  for (unsigned n = 1; n <= 30; ++n) editor_files.push_back(numbered(dir / "editor", n));
  {
    SaveImage image;
    image_load(image, PLATINUM);
    ScriptedShell shell;
    RecordingErrors errors;
    RandomGenerator random(1);
    // The script runs when run_box_editor opens the dialog. Answers to file and question dialogs
    // are queued before the click that asks for them.
    shell.queue(box_ids::TEMPLATE, [&](ui::Dialog& editor) {
      shell.queue_save(dir / "editor" / "box.pkm");
      editor.user_click(box_ids::EXPORT_BOX);
      // The editor starts on box 1, so two moves of 4 lead to box 5 and then box 9, the boxes that
      // the tool's commands name below.
      editor.user_move_updown(box_ids::NUMBER_ARROWS, 4);
      shell.queue_open(editor_files);
      editor.user_click(box_ids::IMPORT_BOX);
      editor.user_move_updown(box_ids::NUMBER_ARROWS, 4);
      shell.queue_answer(ui::ID_YES);
      editor.user_click(box_ids::CLEAR_BOX);
      editor.user_click(ui::ID_OK);
    });
    run_box_editor({shell, nullptr, image, random, errors});
    shell.expect_no_pending();
    EXPECT_TRUE(errors.messages.empty());
    image_write(image, dir / "editor.sav");
  }

  std::string files;
  for (unsigned n = 1; n <= 30; ++n) files += " " + q(numbered(dir / "cli", n));
  // The order matters: import reads the files that export wrote, and clear-box, given no -o,
  // changes in place the cli.sav that import made.
  for (const std::string& command : {"export " + PLATINUM + " --box 1 -o " + q(dir / "cli" / "box.pkm"),
                                     "import " + PLATINUM + " --box 5 --place 1" + files + " -o " + q(dir / "cli.sav"),
                                     "clear-box " + q(dir / "cli.sav") + " 9"}) {
    const CliRun run = cli(command);
    EXPECT_EQ(run.status, 0) << command << ": " << run.err;
  }
  for (unsigned n = 1; n <= 30; ++n) EXPECT_EQ(bytes_of(numbered(dir / "cli", n)), bytes_of(editor_files[n - 1])) << n;
  EXPECT_EQ(bytes_of(dir / "cli.sav"), bytes_of(dir / "editor.sav"));
  // Guards against both sides agreeing because neither changed anything.
  EXPECT_NE(bytes_of(dir / "cli.sav"), bytes_of(PLATINUM));
}

}  // namespace
}  // namespace tanager

// export, import and clear-box of tanager-cli against the editor's own commands on the real save: the
// same files and the same saves, byte for byte, and errors that leave the save alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editors/monster_file_commands.h"
#include "editors/monster_place.h"
#include "monster/monster_files.h"
#include "save/save_image.h"
#include "tests/cli/cli_session.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/scripted_shell.h"

namespace tanager {
namespace {

using namespace testkit;
using Bytes = std::vector<uint8_t>;

// The two files differ in length: the plain one has 136 bytes and fits a box place, but a party
// place needs 236. The error test uses that difference.
const std::filesystem::path PARTY_MONSTER = fixture("monsters/stored/rocs_Pokemon_Platinum_party_slot_1_419.bin");
const std::filesystem::path BOX_MONSTER = fixture("monsters/plain/rocs_487_487_-_Giratina.pkm");

// The real save in the editor, with the file dialogs answered by a script.
class EditorSession {
 public:
  // Loads the save anew for each session, so changes made in one case do not reach the next.
  EditorSession() { image_load(image, PLATINUM); }
  // A queued dialog answer that no command asked for, or an error message nobody expected, fails
  // the test when the session ends.
  ~EditorSession() {
    shell.expect_no_pending();
    EXPECT_TRUE(errors.messages.empty());
  }
  // The spans look into image, so a command given one of these places changes the image itself,
  // and save_to then writes that change.
  std::span<uint8_t> general() { return image.general(); }
  std::span<uint8_t> storage() { return image.storage(); }
  // Returns what is on disk after the write, so the comparison with the tool is between two
  // finished files.
  Bytes save_to(const std::filesystem::path& file) {
    image_write(image, file);
    return bytes_of(file);
  }

  SaveImage image;
  ScriptedShell shell;
  RecordingErrors errors;
  // Built from shell and errors, so it has to be declared after them: members are initialised in
  // the order of their declaration.
  PlaceCommandWindow window{shell, nullptr, errors};
};

using CliMonsterFilesTest = CliTest;

TEST_F(CliMonsterFilesTest, ExportWritesTheEditorsFiles) {
  std::filesystem::create_directory(dir / "editor");
  std::filesystem::create_directory(dir / "cli");
  {
    EditorSession editor;
    editor.shell.queue_save(dir / "editor" / "party2.pkm");
    // The editor's functions count from 0 and the tool from 1: party_place 1 is --party 2,
    // box_place 2, 3 is --box 3 --place 4, and whole_box 17 is --box 18.
    export_place_command(editor.window, party_place(editor.general(), 1));
    editor.shell.queue_save(dir / "editor" / "box3_4.bin");
    export_place_command(editor.window, box_place(editor.storage(), 2, 3));
    editor.shell.queue_save(dir / "editor" / "box.pkm");
    export_box_command(editor.window, whole_box(editor.storage(), 0));
    editor.shell.queue_save(dir / "editor" / "stored");
    export_box_command(editor.window, whole_box(editor.storage(), 17));
  }
  for (const std::string& arguments : {"--party 2 -o " + q(dir / "cli" / "party2.pkm"),
                                       "--box 3 --place 4 -o " + q(dir / "cli" / "box3_4.bin"),
                                       "--box 1 -o " + q(dir / "cli" / "box.pkm"),
                                       // The editor's dialog adds the default extension; a script names it.
                                       "--box 18 -o " + q(dir / "cli" / "stored.pkm")}) {
    const CliRun run = cli("export " + PLATINUM + " " + arguments);
    EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
    EXPECT_TRUE(run.err.empty() && run.out.empty());
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "editor")) names.push_back(entry.path().filename());
  // Two single monsters and two boxes of 30 files make 62. Without this count, an export that
  // wrote too little would shorten the loop below instead of failing.
  EXPECT_EQ(names.size(), 62u);
  for (const std::string& name : names) EXPECT_EQ(bytes_of(dir / "cli" / name), bytes_of(dir / "editor" / name)) << name;

  EXPECT_EQ(cli("export " + PLATINUM + " --box 18 -o " + q(dir / "cli" / "plain")).status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "cli" / "plain_030")) << "a name without an extension counts in three digits";
}

TEST_F(CliMonsterFilesTest, ImportWritesTheEditorsSave) {
  // Box 1 of the real save as 30 plain files, to go into box 2.
  {
    SaveImage image;
    image_load(image, PLATINUM);
    // Also proves that all 30 files exist before their names are handed to both importers.
    ASSERT_EQ(write_box_files(dir / "box.pkm", whole_box(image.storage(), 0), BOX_SLOT_STRIDE).files, 30u);
  }
  std::vector<std::filesystem::path> files;
  std::string file_words;
  for (unsigned n = 1; n <= 30; ++n) {
    files.push_back(numbered_file_name(dir / "box.pkm", n));
    file_words += " " + q(files.back());
  }
  struct Case {
    std::string name, arguments;
    // The same change made through the editor's commands. It runs on a fresh session, whose saved
    // file is what the tool's arguments must reproduce.
    std::function<void(EditorSession&)> editor;
  };
  const std::vector<Case> cases = {
      {"whole box", "--box 2 --place 1" + file_words,
       [&](EditorSession& editor) {
         editor.shell.queue_open(files);
         import_box_command(editor.window, whole_box(editor.storage(), 1), {});
         // Box 2 now has to equal box 1 byte for byte, so writing the plain files and reading them
         // back loses nothing. Comparing the two saves alone would not show a loss that both
         // share.
         EXPECT_TRUE(std::ranges::equal(whole_box(editor.storage(), 1), whole_box(editor.storage(), 0)));
       }},
      {"party place", "--party 3 " + q(PARTY_MONSTER),
       [&](EditorSession& editor) {
         editor.shell.queue_open({PARTY_MONSTER});
         import_place_command(editor.window, party_place(editor.general(), 2), {});
       }},
      {"last places of a box", "--box 5 --place 29 " + q(BOX_MONSTER) + " " + q(files[3]),
       [&](EditorSession& editor) {
         // Places 28 and 29 counted from 0 are the tool's 29 and 30. The tool takes both files in
         // one command and fills consecutive places; the editor needs one import for each.
         for (const auto& [place, file] : {std::pair{28u, BOX_MONSTER}, std::pair{29u, files[3]}}) {
           editor.shell.queue_open({file});
           import_place_command(editor.window, box_place(editor.storage(), 4, place), {});
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorSession editor;
    c.editor(editor);
    const Bytes expected = editor.save_to(dir / "editor.sav");
    const CliRun run = cli("import " + PLATINUM + " " + c.arguments + " -o " + q(dir / "cli.sav"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(bytes_of(dir / "cli.sav"), expected);
    // Rules out that both sides merely copied the save, and the check command below must accept
    // the result.
    EXPECT_NE(bytes_of(dir / "cli.sav"), bytes_of(PLATINUM));
    EXPECT_EQ(cli("check " + q(dir / "cli.sav")).status, 0);
  }

  // Without -o the save itself is written.
  std::filesystem::copy_file(PLATINUM, dir / "in_place.sav");
  EXPECT_EQ(cli("import " + q(dir / "in_place.sav") + " --party 3 " + q(PARTY_MONSTER)).status, 0);
  EXPECT_EQ(cli("import " + PLATINUM + " --party 3 " + q(PARTY_MONSTER) + " -o " + q(dir / "cli.sav")).status, 0);
  EXPECT_EQ(bytes_of(dir / "in_place.sav"), bytes_of(dir / "cli.sav"));
}

TEST_F(CliMonsterFilesTest, ClearBoxWritesTheEditorsSave) {
  EditorSession editor;
  clear_box(whole_box(editor.storage(), 6));
  const Bytes expected = editor.save_to(dir / "editor.sav");
  const CliRun run = cli("clear-box " + PLATINUM + " 7 -o " + q(dir / "cli.sav"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(bytes_of(dir / "cli.sav"), expected);
  EXPECT_NE(expected, bytes_of(PLATINUM));
  const CliRun box = cli("box " + q(dir / "cli.sav") + " 7 --json");
  // One brace opens the box and 30 open its places, which makes 31. As no place says
  // "empty":false, all 30 are empty.
  EXPECT_EQ(std::count_if(box.out.begin(), box.out.end(), [](char c) { return c == '{'; }), 31);
  EXPECT_EQ(box.out.find("\"empty\":false"), std::string::npos);
}

TEST_F(CliMonsterFilesTest, ErrorsAreOneLineExitTwoAndLeaveTheSaveAlone) {
  // A copy is used because several cases give no -o and would otherwise write to the fixture if an
  // error were not caught.
  std::filesystem::copy_file(PLATINUM, dir / "save.sav");
  const Bytes save = bytes_of(dir / "save.sav");
  const std::string s = q(dir / "save.sav");
  const std::string out = " -o " + q(dir / "out.sav");
  // One byte short of the 236 that a party place needs.
  write_bytes(dir / "short.bin", Bytes(235, 1));
  // A folder with the name of the fifth file makes the export of box 1 fail partway, after four
  // files.
  std::filesystem::create_directory(dir / "box_05.pkm");
  struct Case {
    std::string arguments, message;
  };
  // The cases share one save and run in turn. Counts follow from the places left: from place 28 of
  // 30 there is room for 28, 29 and 30, so four files are refused, and from party place 6 there is
  // room for one. In the case with missing.bin the first file is good, so a tool that stored files
  // as it read them would be caught.
  const std::vector<Case> cases = {
      {"import " + s + " --party 1 " + q(BOX_MONSTER) + out, "shorter than the place (136 bytes, 236 needed)"},
      {"import " + s + " --party 1 " + q(dir / "short.bin"), "short.bin: shorter than the place (235 bytes"},
      {"import " + s + " --box 1 --place 2 " + q(BOX_MONSTER) + " " + q(dir / "missing.bin"),
       "missing.bin: no such file; the save is unchanged"},
      {"import " + s + " --box 1 --place 28 " + q(BOX_MONSTER) + " " + q(BOX_MONSTER) + " " + q(BOX_MONSTER) + " " +
           q(BOX_MONSTER),
       "4 files do not fit: from box 1 place 28 on there is room for 3"},
      {"import " + s + " --party 6 " + q(PARTY_MONSTER) + " " + q(PARTY_MONSTER), "2 files do not fit"},
      {"import " + s + " --box 1 " + q(BOX_MONSTER), "name one place: --party N or --box B --place P"},
      {"import " + s + " --party 1", "import takes FILE"},
      {"import " + s + " --party 0 " + q(BOX_MONSTER), "party place number 0 is out of range (1 to 6)"},
      {"export " + s + " --party 7 -o " + q(dir / "m.pkm"), "party place number 7 is out of range (1 to 6)"},
      {"export " + s + " --box 1 --place 31 -o " + q(dir / "m.pkm"), "place number 31 is out of range (1 to 30)"},
      {"export " + s + " --box 19 -o " + q(dir / "m.pkm"), "box number 19 is out of range (1 to 18)"},
      {"export " + s + " --party 1 --box 1 -o " + q(dir / "m.pkm"), "name one place"},
      {"export " + s + " --place 1 -o " + q(dir / "m.pkm"), "name one place"},
      {"export " + s + " --party 1", "export takes FILE"},
      {"export " + s + " --party 1 -o " + q(dir / "no-folder" / "m.pkm"), "m.pkm: cannot create"},
      {"export " + s + " --box 1 -o " + q(dir / "box.pkm"), "box_05.pkm: cannot create (no such folder, not writable, "
                                                              "or a folder) (4 files of box 1 written before it)"},
      {"clear-box " + s + " 0", "box number 0 is out of range"},
      {"clear-box " + s, "clear-box takes FILE B"},
      {"clear-box " + q(dir / "missing.sav") + " 1" + out, "no such file"},
  };
  for (const Case& c : cases) {
    const CliRun run = cli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << " said: " << run.err;
    // One newline means one line: an error must not be followed by a usage text or a second
    // message.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.arguments;
    EXPECT_TRUE(run.out.empty()) << c.arguments;
  }
  // Compared once after all the cases, so this covers those that name the save as their target; a
  // failure here does not tell which case changed it.
  EXPECT_EQ(bytes_of(dir / "save.sav"), save);
  EXPECT_FALSE(std::filesystem::exists(dir / "out.sav"));
  EXPECT_FALSE(std::filesystem::exists(dir / "m.pkm"));
  // A failed box export keeps the files it had already written and stops at the failing one: 04 is
  // there and 06 was never made.
  EXPECT_TRUE(std::filesystem::exists(dir / "box_04.pkm"));
  EXPECT_FALSE(std::filesystem::exists(dir / "box_06.pkm"));
}

}  // namespace
}  // namespace tanager

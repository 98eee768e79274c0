// The monster file commands as a person uses them: the file dialogs they show, the one message of each
// failure, the relabelling after every import, and real records and a real box through files.
#include "editors/monster_file_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "monster/monster_files.h"
#include "monster/monster_record.h"
#include "save/save_image.h"
#include "tests/testkit/file_size_limit.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/monster_fixtures.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/stored_monsters.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using Bytes = std::vector<uint8_t>;
using testkit::stored_monster;

// The expected texts are UTF-8 literals compared whole, so the padding spaces before each final
// stop count.
const std::string CANNOT_OPEN = "文件无法打开                    .";
const std::string CANNOT_WRITE = "未能写入文件                    .";
const std::string CANNOT_READ = "无法读取文件                    .";
// One message of two lines. Its first line equals CANNOT_READ, so only a comparison of the whole
// text tells the two failures apart.
const std::string SHORT_FOR_PARTY = "无法读取文件                    .\n"
                                    "箱内的口袋怪兽的开头数据              , 请携带箱内的口袋怪兽                      .";
const std::string NOT_DECODED = "没有解密档案                  .";
const std::string NOT_ENCODED = "没有文件加密                  .";

// A file that can't be opened reads as empty, so a missing export shows up as a failed comparison
// with a non-empty record and not as an exception.
Bytes bytes_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before a command reads it.
void write_bytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

// Builds the expected form of a record in a fresh buffer of the same length, leaving the input as
// it was. A codec failure is recorded with EXPECT because ASSERT can't be used in a function that
// returns a value.
Bytes crypted(std::span<const uint8_t> record, int direction) {
  Bytes out(record.size());
  EXPECT_EQ(monster_crypt(out, record, direction), 0);
  return out;
}

class MonsterFileCommandsTest : public testing::Test {
 protected:
  // The callback only counts, which lets a test tell an import that relabelled from one that
  // returned early.
  void import_place(MonsterPlace place) {
    import_place_command(window, place, [this] { ++relabels; });
  }
  void import_box(std::span<uint8_t> box) {
    import_box_command(window, box, [this] { ++relabels; });
  }
  // The messages shown so far, as UTF-8.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const std::string& text : errors.messages) texts.push_back(gbk_to_utf8(text));
    return texts;
  }
  // Runs after each test body, so a queued answer whose dialog never opened is caught even when
  // the test doesn't look for it.
  void TearDown() override { shell.expect_no_pending(); }

  testkit::ScriptedShell shell;
  testkit::RecordingErrors errors;
  // Must stay below shell and errors: members are initialised in order of declaration, and this
  // one is built from both.
  PlaceCommandWindow window{shell, nullptr, errors};
  testkit::TempDir dir;
  int relabels = 0;
};

// Checks the descriptions against the three patterns in their fixed order. The size check comes
// first to keep the index within options.filters; on a mismatch it leaves only this helper, and
// the calling test goes on.
void expect_filters(const ui::FileDialogOptions& options, const std::vector<std::string>& descriptions) {
  ASSERT_EQ(options.filters.size(), descriptions.size());
  const char* patterns[] = {"*.pkm", "*.bin", "*.*"};
  for (std::size_t i = 0; i < descriptions.size(); ++i) {
    EXPECT_EQ(gbk_to_utf8(options.filters[i].description), descriptions[i]);
    EXPECT_EQ(options.filters[i].patterns, patterns[i]);
  }
}

TEST_F(MonsterFileCommandsTest, CancellingAnyDialogChangesAndShowsNothingAndAnImportStillRelabels) {
  Bytes box(30 * MONSTER_STORED_SIZE, 0x33);
  const Bytes before = box;
  // A view of the first record in the box, not a copy, so a write through it would also show in
  // the comparison of box with before.
  const MonsterPlace place = std::span<uint8_t>(box).first(MONSTER_STORED_SIZE);
  // One answer for each of the four commands below: the two exports take the save answers, the two
  // imports the open answers.
  for (int i = 0; i < 2; ++i) shell.queue_save_cancel();
  for (int i = 0; i < 2; ++i) shell.queue_open_cancel();
  export_place_command(window, place);
  export_box_command(window, box);
  EXPECT_EQ(relabels, 0) << "an export relabels nothing";
  import_place(place);
  import_box(box);
  EXPECT_EQ(relabels, 2);
  EXPECT_EQ(box, before);
  EXPECT_TRUE(errors.messages.empty());

  const std::vector<std::string> monster_types = {"口袋怪兽恢复数据      (*.pkm)", "口袋怪兽数据  (*.bin)",
                                                  "所有文件      (*.*)"};
  ASSERT_EQ(shell.save_requests().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const ui::FileDialogOptions& options = shell.save_requests()[i].options;
    EXPECT_EQ(gbk_to_utf8(options.title), "选择输出口袋怪兽数据的文件夹    ");
    expect_filters(options, monster_types);
    EXPECT_EQ(options.default_extension, "pkm");
    EXPECT_TRUE(options.folder_must_exist);
    // Request 0 came from the one-monster export and request 1 from the box export, which writes
    // numbered files and not the chosen name itself.
    EXPECT_EQ(options.overwrite_prompt, i == 0) << "only the one-monster export asks before replacing a file";
  }
  ASSERT_EQ(shell.open_requests().size(), 2u);
  const ui::FileDialogOptions& one = shell.open_requests()[0].options;
  EXPECT_EQ(gbk_to_utf8(one.title), "选择导入口袋怪兽数据的文件      ");
  expect_filters(one, monster_types);
  EXPECT_TRUE(one.default_extension.empty());
  EXPECT_TRUE(one.must_exist);
  EXPECT_FALSE(one.multiple);
  const ui::FileDialogOptions& many = shell.open_requests()[1].options;
  EXPECT_EQ(gbk_to_utf8(many.title), "口袋妖怪数据文件                ");
  expect_filters(many, {"已解密口袋怪兽数据    (*.pkm)", "口袋妖怪数据  (*.bin)", "所有文件      (*.*)"});
  EXPECT_TRUE(many.must_exist);
  EXPECT_TRUE(many.multiple);
}

TEST_F(MonsterFileCommandsTest, EachFailureShowsItsOneMessageAndLeavesThePlace) {
  Bytes party = stored_monster(MONSTER_PARTY_SIZE, 25, 0x25, "PIKA");
  Bytes box(30 * MONSTER_STORED_SIZE, 0x33);
  const Bytes party_before = party, box_before = box;
  const MonsterPlace box_place = std::span<uint8_t>(box).first(MONSTER_STORED_SIZE);
  // A folder under the chosen name exists but can't be read as a file, which gives the import its
  // "cannot open" case.
  std::filesystem::create_directory(dir / "folder.pkm");
  // Exactly one box record long: enough for a box place (136 bytes), too short for a party place
  // (236). The next file is one byte shorter and fails for a box place too.
  write_bytes(dir / "short.bin", Bytes(MONSTER_STORED_SIZE, 1));
  write_bytes(dir / "shorter.pkm", Bytes(MONSTER_STORED_SIZE - 1, 1));

  // The parent folder doesn't exist, so neither export can create its file.
  shell.queue_save(dir / "no_folder" / "m.pkm");
  export_place_command(window, party);
  shell.queue_save(dir / "no_folder" / "box.bin");
  export_box_command(window, box);
  {
    // The limit lies below the 136 bytes of a record, so the files open but the writes fail. It is
    // confined to this block so that the commands after it run without it. The box export stops
    // with one message, not one for each of its records.
    const testkit::FileSizeLimit full_disk(50);
    shell.queue_save(dir / "full.bin");
    export_place_command(window, box_place);
    shell.queue_save(dir / "full.pkm");
    export_box_command(window, box);
  }
  shell.queue_open({dir / "folder.pkm"});
  import_place(party);
  shell.queue_open({dir / "short.bin"});
  import_place(party);  // a box monster's file for a party place
  shell.queue_open({dir / "shorter.pkm"});
  import_place(box_place);
  // The first file is good and the second is too short, so the import fails halfway through.
  shell.queue_open({dir / "short.bin", dir / "shorter.pkm"});
  import_box(box);

  // In the order of the commands above: two missing folders, two failed writes, the folder opened
  // as a file, the box record for a party place, the short file for a box place, and the second
  // file of the box import.
  EXPECT_EQ(messages(), (std::vector<std::string>{CANNOT_OPEN, CANNOT_OPEN, CANNOT_WRITE, CANNOT_WRITE, CANNOT_OPEN,
                                                  SHORT_FOR_PARTY, CANNOT_READ, CANNOT_READ}));
  // The four imports each relabel although they failed; the exports add nothing.
  EXPECT_EQ(relabels, 4);
  EXPECT_EQ(party, party_before);
  // The box import read its first file before the second one failed.
  EXPECT_TRUE(std::equal(box.begin() + MONSTER_STORED_SIZE, box.end(), box_before.begin() + MONSTER_STORED_SIZE));
  // A .bin file holds the stored form, so its bytes reach the first slot unchanged, without
  // encoding.
  EXPECT_EQ(Bytes(box.begin(), box.begin() + MONSTER_STORED_SIZE), Bytes(MONSTER_STORED_SIZE, 1));
  // A failed write leaves no partial file behind. The box export would have begun with the
  // numbered name full_01.pkm.
  EXPECT_FALSE(std::filesystem::exists(dir / "full.bin"));
  EXPECT_FALSE(std::filesystem::exists(dir / "full_01.pkm"));
}

// Only running out of memory fails the codec for a real place; a span of no record length fails it the
// same way and shows the codec's messages.
TEST_F(MonsterFileCommandsTest, ACodecFailureShowsItsMessageForExportAndImport) {
  Bytes odd(100, 7);
  const Bytes before = odd;
  // Long enough to be read without complaint, so the failure that follows comes from encoding it
  // for the 100-byte place.
  write_bytes(dir / "m.pkm", Bytes(MONSTER_PARTY_SIZE, 1));
  shell.queue_save(dir / "out.pkm");
  export_place_command(window, odd);
  shell.queue_open({dir / "m.pkm"});
  import_place(odd);
  // Exporting to .pkm decodes the place and importing a .pkm encodes the file, hence one message
  // of each kind.
  EXPECT_EQ(messages(), (std::vector<std::string>{NOT_DECODED, NOT_ENCODED}));
  EXPECT_EQ(odd, before);
  EXPECT_FALSE(std::filesystem::exists(dir / "out.pkm"));
}

// An empty span stands for no place. The commands return before any dialog, and the imports skip
// even the relabelling that a cancelled dialog still causes.
TEST_F(MonsterFileCommandsTest, WithoutAPlaceNothingAtAllHappens) {
  export_place_command(window, {});
  import_place({});
  export_box_command(window, {});
  import_box({});
  EXPECT_TRUE(shell.save_requests().empty());
  EXPECT_TRUE(shell.open_requests().empty());
  EXPECT_EQ(relabels, 0);
  EXPECT_TRUE(errors.messages.empty());
}

// Every real plain record goes into a place of its length (a party place for the party form, a box place
// for the box form) and comes back as the same plain bytes; only the stale checksums are corrected. As a
// stored file it comes back as the core's encoding of the record with its checksum.
TEST_F(MonsterFileCommandsTest, RealPlainRecordsComeBackAsTheSameBytes) {
  std::vector<uint8_t> general(GENERAL_BLOCK_LENGTH), storage(STORAGE_AREA_LENGTH);
  const auto names = testkit::fixture_names("monsters/plain");
  // Guards against a missing or nearly empty fixture folder, with which the loop would pass
  // without testing much.
  ASSERT_GT(names.size(), 80u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Bytes plain = testkit::read_fixture("monsters/plain/" + name);
    const MonsterPlace place = plain.size() == MONSTER_PARTY_SIZE ? party_place(general, 3) : box_place(storage, 4, 17);
    // The plain file is encoded on its way into the place; the extension chosen below then decides
    // whether it leaves decoded (.pkm) or as stored (.bin).
    shell.queue_open({testkit::fixture("monsters/plain/" + name)});
    import_place(place);
    shell.queue_save(dir / "again.pkm");
    export_place_command(window, place);
    shell.queue_save(dir / "again.bin");
    export_place_command(window, place);
    // The streamed text is evaluated only when the assertion fails, so front() is never called on
    // an empty list.
    ASSERT_TRUE(errors.messages.empty()) << messages().front();

    Bytes again = bytes_of(dir / "again.pkm");
    ASSERT_EQ(again.size(), plain.size());
    const bool stale = testkit::stale_checksum_records().count(name) > 0;
    // Works both ways: a record listed as stale must come back with another checksum, and one not
    // listed must keep its own.
    EXPECT_EQ(again[MONSTER_HEADER_CHECKSUM] != plain[MONSTER_HEADER_CHECKSUM] ||
                  again[MONSTER_HEADER_CHECKSUM + 1] != plain[MONSTER_HEADER_CHECKSUM + 1],
              stale);
    // Puts the original two checksum bytes back so that one comparison can cover the rest of the
    // record.
    std::copy_n(plain.begin() + MONSTER_HEADER_CHECKSUM, 2, again.begin() + MONSTER_HEADER_CHECKSUM);
    EXPECT_EQ(again, plain) << "nothing but the checksum differs";

    Bytes checked = plain;
    // The checksum has to be corrected before encoding, since the export is compared with the
    // encoding of the corrected record.
    monster_update_checksum(checked);
    EXPECT_EQ(bytes_of(dir / "again.bin"), crypted(checked, MONSTER_ENCODE));
  }
}

TEST_F(MonsterFileCommandsTest, RealStoredRecordsComeBackByteForByteAndABoxRecordIsRefusedByAPartyPlace) {
  std::vector<uint8_t> general(GENERAL_BLOCK_LENGTH), storage(STORAGE_AREA_LENGTH);
  for (const std::string& name : testkit::fixture_names("monsters/stored")) {
    SCOPED_TRACE(name);
    const Bytes stored = testkit::read_fixture("monsters/stored/" + name);
    const MonsterPlace place = stored.size() == MONSTER_PARTY_SIZE ? party_place(general, 0) : box_place(storage, 0, 0);
    shell.queue_open({testkit::fixture("monsters/stored/" + name)});
    import_place(place);
    shell.queue_save(dir / "again.bin");
    export_place_command(window, place);
    shell.queue_save(dir / "again.pkm");
    export_place_command(window, place);
    EXPECT_EQ(bytes_of(dir / "again.bin"), stored);
    EXPECT_EQ(bytes_of(dir / "again.pkm"), crypted(stored, MONSTER_DECODE));
  }
  // Slot 5 was not touched by the loop, which used party slot 0 only. Both calls give views of the
  // same memory, so begin and end belong together.
  const Bytes party_before(party_place(general, 5).begin(), party_place(general, 5).end());
  shell.queue_open({testkit::fixture("monsters/plain/rocs_010_010_-_Caterpie.pkm")});
  import_place(party_place(general, 5));
  // A single message also shows that none of the round trips above reported an error.
  EXPECT_EQ(messages(), std::vector<std::string>{SHORT_FOR_PARTY});
  EXPECT_TRUE(std::ranges::equal(party_place(general, 5), party_before));
}

// Box 1 of the real save goes out as box_01.pkm ... box_30.pkm, the decoded records; the files chosen in
// that order make box 2 equal box 1 byte for byte.
TEST_F(MonsterFileCommandsTest, ARealBoxGoesOutAsNumberedFilesAndComesBackIntoAnotherBox) {
  SaveImage image;
  image_load_bytes(image, testkit::read_fixture("saves/platinum/rocs_Pokemon_Platinum.sav"), "real.sav");
  ASSERT_TRUE(image.present);
  const auto storage = image.storage();
  const auto first = whole_box(storage, 0);
  // If the two boxes were equal from the start, the final comparison would prove nothing.
  ASSERT_FALSE(std::ranges::equal(first, whole_box(storage, 1)));

  shell.queue_save(dir / "box.pkm");
  export_box_command(window, first);
  EXPECT_FALSE(std::filesystem::exists(dir / "box.pkm"));
  std::vector<std::filesystem::path> files;
  for (uint32_t i = 0; i < BOX_SLOTS; ++i) {
    // File numbers start at 1 while slots start at 0: slot 0 goes to box_01.pkm and slot 29 to
    // box_30.pkm.
    files.push_back(numbered_file_name(dir / "box.pkm", i + 1));
    EXPECT_EQ(bytes_of(files.back()), crypted(box_place(storage, 0, i), MONSTER_DECODE)) << i;
  }
  EXPECT_EQ(files.back().filename(), "box_30.pkm");

  // The order of the list decides the slots, so it must be the order of export for the boxes to
  // match.
  shell.queue_open(files);
  import_box(whole_box(storage, 1));
  EXPECT_TRUE(errors.messages.empty());
  // Thirty files still make one import, with one relabelling at its end.
  EXPECT_EQ(relabels, 1);
  EXPECT_TRUE(std::ranges::equal(whole_box(storage, 1), first));
}

}  // namespace
}  // namespace tanager

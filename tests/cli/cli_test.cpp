// tanager-cli run as a person or a script runs it: its output, its exit status, and the files it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "base/backups.h"
#include "base/gbk.h"
#include "base/le.h"
#include "monster/monster_record.h"
#include "save/save_blocks.h"
#include "save/save_image.h"
#include "tests/cli/cli_session.h"
#include "tests/testkit/image_builder.h"
#include "tests/testkit/stored_monsters.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using namespace testkit;

// The keys of a JSON text in document order. The text must be one line with every string and bracket
// closed; a raw control character would be a string the writer failed to escape.
std::vector<std::string> json_keys(const std::string& json) {
  EXPECT_EQ(json.find_first_of("\r\t", 0), std::string::npos);
  // find gives the first line feed, so equality with the last index means that there is a single
  // line feed and that it ends the text.
  EXPECT_EQ(json.find('\n'), json.size() - 1) << "one line";
  std::vector<std::string> keys;
  int depth = 0;
  // The inner loop consumes a string whole, so brackets inside one do not touch `depth`. For
  // {"a":"["} the depth goes to 1 and back to 0, and only a is kept.
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (json[i] == '{' || json[i] == '[') ++depth;
    if (json[i] == '}' || json[i] == ']') --depth;
    if (json[i] != '"') continue;
    std::string text;
    for (++i; i < json.size() && json[i] != '"'; ++i) {
      // The backslash is dropped and the character behind it taken as it stands, so an escaped
      // quote does not end the string. An escaped line feed comes out as the letter n, which is
      // good enough for comparing plain keys.
      if (json[i] == '\\') ++i;
      text += json[i];
    }
    EXPECT_LT(i, json.size()) << "a string does not close";
    // Here `i` rests on the closing quote. A colon right behind it marks a key, while a string
    // value is followed by a comma or a closing bracket, so a writer that put a space before the
    // colon would yield no keys.
    if (i + 1 < json.size() && json[i + 1] == ':') keys.push_back(text);
  }
  EXPECT_EQ(depth, 0);
  return keys;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search resumes one character after the last hit, so overlapping hits count as well: aa
  // occurs twice in aaa.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Builds the keys of `times` objects of the same shape in a row, as json_keys returns them for an
// array; zero times gives an empty list.
std::vector<std::string> repeated(const std::vector<std::string>& keys, int times) {
  std::vector<std::string> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), keys.begin(), keys.end());
  return all;
}

// Nesting needs no marks here, because json_keys flattens it: a parent's key is followed directly
// by the keys of the object it holds.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(CliTest, InfoTellsTheHalvesTheChoiceAndTheTrainerOfARealSave) {
  const CliRun text = cli("info " + PLATINUM);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("512 KB class"), std::string::npos);
  // The active general block lies in half 2 and its storage block in half 1, so a reader that took
  // both from the same half would fail here.
  EXPECT_NE(text.out.find("active half: 2 (its counters are newer); current storage block: half 1"), std::string::npos);
  EXPECT_NE(text.out.find("trainer: RoC, ID 7251, secret ID 50902, male, money 556559"), std::string::npos);
  EXPECT_NE(text.out.find("#419"), std::string::npos);
  EXPECT_EQ(text.out.find("warning"), std::string::npos);

  const CliRun json = cli("info --json " + PLATINUM);
  EXPECT_EQ(json.status, 0);
  // 262144 is the start of half 2, and 53036 (0xCF2C) is the storage block in half 1. Both count
  // from the start of the file. The longer fragments also pin the order of neighbouring keys.
  for (const char* expected :
       {"\"size\":524288", "\"size_class\":\"512k\"", "\"general_base\":262144", "\"storage_offset\":53036",
        "\"active_reason\":\"newer_counter\"", "\"blank\":false,\"save_counter\":91,\"block_counter\":118",
        "\"storage\":{\"save_counter\":92", "\"crc_ok\":true", "\"name\":\"RoC\",\"id\":7251,\"secret_id\":50902",
        "\"play_hours\":74,\"play_minutes\":10,\"play_seconds\":46", "\"party_count\":6",
        "{\"place\":1,\"empty\":false,\"species\":419,", "\"nickname\":\"Ollie\",\"level\":100", "\"warnings\":[]"}) {
    EXPECT_NE(json.out.find(expected), std::string::npos) << expected;
  }
  // The list above is satisfied by one passing checksum; this line rules out a failing one in any
  // other block.
  EXPECT_EQ(json.out.find("crc_ok\":false"), std::string::npos);
}

// The newest general block is damaged and no storage footer carries its counter: once fix has mended
// it, the game loads it, so fix links the storage block to it, and a second fix changes nothing.
TEST_F(CliTest, FixLinksTheCopyTheGameLoadsOnceItIsMendedAndIsDoneInOnePass) {
  // Half 2 has the higher save counter, 6, while the two storage footers carry 5 and 9, so no
  // storage block belongs to it yet.
  ImageBuilder image = ImageBuilder()
                           .footers(Half::first)
                           .footers(Half::second)
                           .counters(Half::first, 5, 0)
                           .counters(Half::second, 6, 0)
                           .storage_counter(Half::first, 5)
                           .storage_counter(Half::second, 9)
                           .checksums();
  // The byte is changed after checksums() ran, so the sum stored for half 2's general block is
  // stale. Changing it earlier would leave that block sound.
  image.u8(HALF_LENGTH + 0x10, 0x77).write_to(dir / "save.sav");
  // Before the fix half 1 is the choice, as half 2 fails its checksum. The choice changes once the
  // sum is mended, so the link has to be worked out after the mending.
  EXPECT_NE(cli("info --json " + q(dir / "save.sav")).out.find("\"general_base\":0,"), std::string::npos);
  ASSERT_EQ(cli("fix " + q(dir / "save.sav")).status, 0);
  const std::vector<uint8_t> once = bytes_of(dir / "save.sav");
  // 6 is the counter of the mended half 2, written over the 5 in half 1's storage footer.
  EXPECT_EQ(read_u32(once, STORAGE_BLOCK_START + STORAGE_SAVE_COUNTER), 6u);
  EXPECT_EQ(cli("check " + q(dir / "save.sav")).status, 0);
  const CliRun again = cli("fix " + q(dir / "save.sav"));
  // No output and equal bytes together show that the first pass left nothing for a second one.
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(bytes_of(dir / "save.sav"), once);
}

// One byte of the newest general block changed (the money's lowest byte): the game loads the older copy.
std::vector<uint8_t> damaged_newest() {
  std::vector<uint8_t> damaged = bytes_of(PLATINUM);
  // The money 556559 is 0x87E0F, so clearing its lowest byte gives 0x87E00, which is 556544. The
  // stored checksum is not redone and no longer fits the block.
  damaged[HALF_LENGTH + 0x7C] = 0x00;
  return damaged;
}

TEST_F(CliTest, InfoShowsTheCopyTheGameLoadsAndWarnsWhenTheHalfOptionTakesAnother) {
  write_bytes(dir / "damaged.sav", damaged_newest());

  const CliRun text = cli("info " + q(dir / "damaged.sav"));
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("(MISMATCH)"), std::string::npos);
  // Half 1's general block takes over and is paired with the storage block in half 2, the mirror
  // image of the undamaged save.
  EXPECT_NE(text.out.find("active half: 1 (the newer half's general block is damaged, so the game loads this one); "
                          "current storage block: half 2"),
            std::string::npos)
      << text.out;
  // The older copy holds the same money as the undamaged newest one. Reading the damaged block
  // would show 556544, so this value tells which copy was used.
  EXPECT_NE(text.out.find("money 556559"), std::string::npos);
  EXPECT_EQ(text.out.find("warning"), std::string::npos);
  const CliRun json = cli("info --json " + q(dir / "damaged.sav"));
  // 315180 is 262144 + 53036, the storage block of half 2 counted from the start of the file.
  EXPECT_NE(json.out.find("\"general_base\":0,\"storage_offset\":315180,\"active_reason\":\"newest_damaged\""),
            std::string::npos)
      << json.out;

  // --half 2 overrides the choice, so the altered money shows, the reason becomes the preference,
  // and a warning says that the other half is the one that passes.
  const CliRun second = cli("info --json --half 2 " + q(dir / "damaged.sav"));
  EXPECT_NE(second.out.find("\"general_base\":262144,"), std::string::npos);
  EXPECT_NE(second.out.find("\"active_reason\":\"preference\""), std::string::npos);
  EXPECT_NE(second.out.find("\"money\":556544"), std::string::npos);
  EXPECT_NE(second.out.find("\"warnings\":[\"the active half's general block fails its checksum or footer while the "
                            "other half's passes"),
            std::string::npos)
      << second.out;
}

// A half whose checksum holds but whose footer is another game's is no sound copy either.
TEST_F(CliTest, InfoTellsAFooterThatIsNotPlatinumsFromASoundOne) {
  std::vector<uint8_t> signed_wrong = bytes_of(PLATINUM);
  // Platinum's signature is 0x20060623, so this differs by one in the last digit. No checksum is
  // redone afterwards, which leaves the signature as the only thing wrong.
  write_u32(signed_wrong, HALF_LENGTH + 0xCF24, 0x20060624);  // the newest general block's signature
  write_bytes(dir / "signature.sav", signed_wrong);
  // The reason is the same as for a failed checksum: a block counts as sound only if its footer
  // and its sum both hold.
  EXPECT_NE(cli("info --json " + q(dir / "signature.sav")).out.find("\"active_reason\":\"newest_damaged\""),
            std::string::npos);

  std::vector<uint8_t> storage = bytes_of(PLATINUM);
  // The general blocks stay sound, so half 2 remains active, and only the storage choice moves
  // from half 1 to half 2. Damage to a general block, in contrast, changes the active half.
  storage[STORAGE_BLOCK_START + 0x10] ^= 1;  // the first half's storage block, which the newest half names
  write_bytes(dir / "storage.sav", storage);
  const CliRun run = cli("info " + q(dir / "storage.sav"));
  EXPECT_NE(run.out.find("active half: 2 (the storage block its counter names is damaged, so the game loads the "
                         "other); current storage block: half 2"),
            std::string::npos)
      << run.out;
}

TEST_F(CliTest, CheckGivesOneVerdictLinePerFileAndFailsUnlessAllAreSound) {
  write_bytes(dir / "damaged.sav", damaged_newest());
  std::vector<uint8_t> unlinked = bytes_of(PLATINUM);
  // As the storage checksum still passes, the missing link is all that check can report for this
  // file.
  write_u32(unlinked, STORAGE_BLOCK_START + STORAGE_SAVE_COUNTER, 7);  // the footer word lies outside the CRC
  write_bytes(dir / "unlinked.sav", unlinked);
  // This is one byte less than a half, 262143 instead of 262144, and so the longest file that is
  // still too short.
  write_bytes(dir / "short.sav", std::vector<uint8_t>(HALF_LENGTH - 1));
  std::filesystem::create_directory(dir / "folder.sav");

  EXPECT_EQ(cli("check " + PLATINUM + " " + PLATINUM).status, 0);
  // A file that is missing, too short or a folder gets its verdict and the run goes on, so one
  // call covers every outcome. A single unsound file is enough for status 1.
  const CliRun run = cli("check " + PLATINUM + " " + q(dir / "damaged.sav") + " " + q(dir / "unlinked.sav") + " " +
                      q(dir / "short.sav") + " " + q(dir / "missing.sav") + " " + q(dir / "folder.sav"));
  EXPECT_EQ(run.status, 1);
  // The text stops after the second 0x, since the stored sum 0x635A is fixed and the computed one
  // is not spelled out here. Comparing from the start of the output also pins the order of the
  // first two files.
  const std::string expected = PLATINUM + ": OK\n" + (dir / "damaged.sav").string() +
                               ": half 2 general block checksum 0x635A != 0x";
  EXPECT_EQ(run.out.substr(0, expected.size()), expected);
  EXPECT_NE(run.out.find((dir / "unlinked.sav").string() + ": storage block not linked to the active half\n"),
            std::string::npos);
  EXPECT_NE(run.out.find((dir / "short.sav").string() + ": shorter than a save (262143 bytes)\n"), std::string::npos);
  EXPECT_NE(run.out.find((dir / "missing.sav").string() + ": no such file\n"), std::string::npos);
  EXPECT_NE(run.out.find((dir / "folder.sav").string() + ": is a folder, not a save\n"), std::string::npos);
  // Six files were named, so six line feeds mean one line for each, with no second line for a file
  // with a fault.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 6);
}

std::string hex16(uint16_t value) {
  // The 0x and four digits take six characters and the closing null a seventh, so the buffer holds
  // every uint16_t. The value 0x41 comes out as 0x0041, padded as the tool pads it.
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", value);
  return text;
}

TEST_F(CliTest, FixMakesEverySumRightAndSaysWhichItChanged) {
  std::vector<uint8_t> damaged = damaged_newest();
  // With damaged_newest() having changed half 2's general block, this adds half 1's storage block,
  // so two sums in different halves are stale.
  damaged[STORAGE_BLOCK_START + 0x11EE4 + 30] ^= 0x55;  // past the first box's name, outside every record
  write_bytes(dir / "damaged.sav", damaged);
  std::vector<uint8_t> expected = damaged;
  // The expected file is the damaged one with each block's sum recomputed and nothing else
  // touched. The changed money and the flipped byte stay: fix makes the sums fit the data and does
  // not restore the data.
  for (std::size_t block = 0; block < BLOCK_COUNT; ++block) {
    write_u16(expected, block_start(block) + block_layout(block).crc, computed_block_crc(damaged, block));
  }

  const CliRun run = cli("fix " + q(dir / "damaged.sav") + " -o " + q(dir / "fixed.sav"));
  EXPECT_EQ(run.status, 0) << run.err;
  // Block 1 is half 1's storage block and block 2 is half 2's general block. Lines follow block
  // order, and a block whose sum was already right gets none, since the whole output is compared.
  EXPECT_EQ(run.out, "half 1 storage block checksum 0x4120 -> " + hex16(computed_block_crc(damaged, 1)) +
                         "\nhalf 2 general block checksum 0x635A -> " + hex16(computed_block_crc(damaged, 2)) + "\n");
  EXPECT_EQ(bytes_of(dir / "fixed.sav"), expected);
  EXPECT_EQ(bytes_of(dir / "damaged.sav"), damaged) << "-o leaves the source alone";
  EXPECT_EQ(cli("check " + q(dir / "fixed.sav")).status, 0);

  EXPECT_EQ(cli("fix " + q(dir / "damaged.sav")).status, 0);
  EXPECT_EQ(bytes_of(dir / "damaged.sav"), expected) << "without -o the file is fixed in place";
  // The file was mended in place just above, so this run has to find nothing to do and still exit
  // with 0.
  const CliRun again = cli("fix " + q(dir / "damaged.sav"));
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, "") << "a sound save has nothing to fix";
  EXPECT_EQ(bytes_of(dir / "damaged.sav"), expected);
}

// Every file a command writes over is first copied to the backups folder as it was; a new file needs no
// copy, and a copy that cannot be made leaves the file as it was.
TEST_F(CliTest, WritingCommandsBackUpWhatTheyOverwrite) {
  // The exact counts below need a backups folder that starts empty and receives this test's copies
  // alone.
  const testkit::ScopedDataHome home;
  std::vector<uint8_t> damaged = bytes_of(PLATINUM);
  damaged[0x100] ^= 0x55;
  write_bytes(dir / "damaged.sav", damaged);
  // This is the file convert will write over. Filling it with sevens makes its backup easy to tell
  // from a converted save.
  write_bytes(dir / "old.sav", std::vector<uint8_t>(HALF_LENGTH, 7));
  EXPECT_EQ(cli("fix " + q(dir / "damaged.sav")).status, 0);
  EXPECT_EQ(cli("convert " + PLATINUM + " --to 256k -o " + q(dir / "old.sav")).status, 0);
  // The source is sound and the target does not exist yet, so nothing is overwritten and no backup
  // is due, as the last check on `home` confirms.
  EXPECT_EQ(cli("fix " + PLATINUM + " -o " + q(dir / "new.sav")).status, 0);
  const auto damaged_copies = backups_of("damaged.sav");
  ASSERT_EQ(damaged_copies.size(), 1u);
  // The copy must hold the bytes from before the fix, stale checksum included.
  EXPECT_EQ(bytes_of(damaged_copies[0]), damaged);
  const auto old_copies = backups_of("old.sav");
  ASSERT_EQ(old_copies.size(), 1u);
  EXPECT_EQ(bytes_of(old_copies[0]), std::vector<uint8_t>(HALF_LENGTH, 7));
  EXPECT_TRUE(backups_of("new.sav").empty());

  const testkit::ScopedDataHome unusable;
  // The backups path runs through a folder called tanager. With a plain file of that name in its
  // place the folder cannot be made, and the system answers "Not a directory".
  std::ofstream(unusable.path() / "tanager") << "a file where the backups folder would go";
  // The first fix mended this file, so it is damaged again to give the command something to write.
  write_bytes(dir / "damaged.sav", damaged);
  const CliRun refused = cli("fix " + q(dir / "damaged.sav"));
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "tanager-cli: " + unusable.backups().string() +
                             ": 未能把原存档备份到备份文件夹，存档没有写入: Not a directory\n");
  EXPECT_EQ(bytes_of(dir / "damaged.sav"), damaged);
}

// A write that fails says why, as the system words it, and so does a backup that does not fit. The full
// disk is a small file system of the test's own, mounted where only the command sees it; where the system
// lets no one make one, the test is skipped.
TEST_F(CliTest, WriteErrorsGiveTheSystemsReason) {
  const std::filesystem::path full = dir / "full";
  std::filesystem::create_directory(full);
  // unshare -rm gives the command a user namespace in which it counts as root and a mount
  // namespace of its own, so it may mount the tmpfs and the mount ends with it. The script mounts
  // 64 KB, fills them from /dev/zero until writing fails, and then runs the tool with its data
  // home on that disk. The semicolon after cat matters, because cat is meant to end in an error.
  const auto on_full_disk = [&](const std::string& arguments) {
    const std::string script = "mount -t tmpfs -o size=64k none '" + full.string() + "' || exit 99; cat /dev/zero >'" +
                               full.string() + "/fill' 2>/dev/null; XDG_DATA_HOME='" + full.string() + "' exec '" +
                               TANAGER_CLI + "' " + arguments;
    // The script stands in double quotes, so the single quotes around paths reach the inner shell
    // intact. Both streams go to `dir`, outside the full disk; on it the error messages would be
    // lost too.
    const std::string command = "unshare -rm sh -c \"" + script + "\" >'" + (dir / "stdout").string() + "' 2>'" +
                                (dir / "stderr").string() + "'";
    const int raw = std::system(command.c_str());
    return CliRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "stdout"), slurp(dir / "stderr")};
  };
  const CliRun save = on_full_disk("fix " + PLATINUM + " -o " + q(full / "out.sav"));
  // 99 is the script's own status for a refused mount, and a message naming unshare means that the
  // namespace was not granted. Neither says anything about the tool.
  if (save.status == 99 || save.err.find("unshare") != std::string::npos) GTEST_SKIP() << save.err;
  EXPECT_EQ(save.status, 2);
  EXPECT_EQ(save.err, "tanager-cli: " + (full / "out.sav").string() + ": 未能写入文件: No space left on device\n");
  const auto stored = fixture("monsters/stored/rocs_Pokemon_Platinum_party_slot_1_419.bin");
  // The source is read from the fixtures and only the plain copy goes to the full disk, so the
  // error names out.pkm.
  const CliRun monster = on_full_disk("monster " + q(stored) + " --to-plain " + q(full / "out.pkm"));
  EXPECT_EQ(monster.status, 2);
  EXPECT_EQ(monster.err, "tanager-cli: " + (full / "out.pkm").string() + ": cannot write: No space left on device\n");
  std::vector<uint8_t> damaged = bytes_of(PLATINUM);
  damaged[0x100] ^= 0x55;
  write_bytes(dir / "damaged.sav", damaged);
  // The save lies outside the full disk and the backups folder on it, so the failure comes from
  // the backup. The save must then keep its damaged bytes, since it may not be written without a
  // copy.
  const CliRun backup = on_full_disk("fix " + q(dir / "damaged.sav"));
  EXPECT_EQ(backup.status, 2);
  EXPECT_EQ(backup.err, "tanager-cli: " + (full / "tanager" / "backups").string() +
                            ": 未能把原存档备份到备份文件夹，存档没有写入: No space left on device\n");
  EXPECT_EQ(bytes_of(dir / "damaged.sav"), damaged);
  // Looked at from outside the namespace, the folder has neither the fill file nor a half-written
  // target.
  EXPECT_TRUE(std::filesystem::is_empty(full)) << "the file system was the command's alone";
}

TEST_F(CliTest, ConvertGoesBothWaysAsTheEditorDoes) {
  // The expected file comes from the library calls in this process, the tool's from its own
  // process, and the two must agree byte for byte.
  const auto shrunk = editor_save(PLATINUM, dir / "editor256.sav", shrink_to_256k);
  ASSERT_EQ(shrunk.size(), HALF_LENGTH);
  EXPECT_EQ(cli("convert " + PLATINUM + " --to 256k -o " + q(dir / "cli256.sav")).status, 0);
  EXPECT_EQ(bytes_of(dir / "cli256.sav"), shrunk);

  // Growing starts from the tool's 256 KB file on both sides, so a difference here can only come
  // from the second step.
  const auto grown = editor_save(dir / "cli256.sav", dir / "editor512.sav", expand_to_512k);
  EXPECT_EQ(cli("convert " + q(dir / "cli256.sav") + " --to 512k -o " + q(dir / "cli512.sav")).status, 0);
  EXPECT_EQ(bytes_of(dir / "cli512.sav"), grown);
  EXPECT_EQ(grown.size(), IMAGE_LENGTH_512K);

  // An unknown size and a missing -o are both refused with status 2, and the refused size leaves
  // no x.sav behind.
  EXPECT_EQ(cli("convert " + PLATINUM + " --to 1m -o " + q(dir / "x.sav")).status, 2);
  EXPECT_EQ(cli("convert " + PLATINUM + " --to 256k").status, 2);
  EXPECT_FALSE(std::filesystem::exists(dir / "x.sav"));
}

TEST_F(CliTest, PartyAndBoxListTheirPlaces) {
  const CliRun party = cli("party --json " + PLATINUM);
  EXPECT_EQ(party.status, 0);
  // rfind with position 0 can match at the very start only, so a result of 0 means that the text
  // begins with this fragment. The tests below use the same idiom.
  EXPECT_EQ(party.out.rfind("{\"places\":[{\"place\":1,\"empty\":false,\"species\":419,", 0), 0u);
  EXPECT_NE(party.out.find("\"place\":6,"), std::string::npos);
  // The party has six members, so place 6 is in the list and a place 7 would be one too many.
  EXPECT_EQ(party.out.find("\"place\":7,"), std::string::npos);

  const CliRun box = cli("box " + PLATINUM + " 1");
  EXPECT_EQ(box.status, 0);
  EXPECT_EQ(box.out.rfind("1: #1 妙娃种子 \"BULBASAUR\" Lv.5 male OT RoC ID 41896", 0), 0u);
  // The line feed in front keeps the match at the start of a line, so a 30 elsewhere in a record
  // does not count.
  EXPECT_NE(box.out.find("\n30: "), std::string::npos);

  // A box without monsters still lists its places up to 30, marked as empty, so a script can count
  // on the same length for every box.
  write_bytes(dir / "blank.sav", ImageBuilder().bytes());
  const CliRun empty = cli("box --json " + q(dir / "blank.sav") + " 18");
  EXPECT_NE(empty.out.find("{\"place\":30,\"empty\":true"), std::string::npos);
}

TEST_F(CliTest, PoffinsPoketchAccessoriesAndSealsOfARealSave) {
  const CliRun poketch = cli("poketch --json " + PLATINUM);
  EXPECT_EQ(poketch.status, 0) << poketch.err;
  // The whole line is compared, so the order of the keys counts as well. The 15 numbers in `owned`
  // agree with `owned_count`, and gaps such as the missing 5 are applications not owned.
  EXPECT_EQ(poketch.out,
            "{\"usable\":true,\"flags\":3,\"current_app\":12,\"current_app_name\":\"地图追踪器\",\"owned_count\":15,"
            "\"owned\":[0,1,2,3,4,6,7,9,10,11,12,13,15,19,22]}\n");
  const CliRun poketch_text = cli("poketch " + PLATINUM);
  EXPECT_EQ(poketch_text.out.rfind("usable: yes (flags 0x03)\ncurrent application: 12 地图追踪器\nowned count: 15\n"
                                   "owned: 0 电子表, 1 计算器, 2 记事本, 3 计步器, 4 身上精灵的状态, 6 寻宝器,",
                                   0),
            0u)
      << poketch_text.out;

  const CliRun poffins = cli("poffins " + PLATINUM);
  EXPECT_EQ(poffins.status, 0) << poffins.err;
  // An unused place is printed with kind 30 and zeros instead of being left out, which keeps place
  // numbers steady up to the last, 98.
  EXPECT_EQ(poffins.out.rfind("1: (空缺) (kind 30) spicy 0, dry 0, sweet 0, bitter 0, sour 0, smoothness 0\n", 0), 0u);
  EXPECT_NE(poffins.out.find("\n98: (空缺) (kind 30)"), std::string::npos);

  const CliRun accessories = cli("accessories " + PLATINUM);
  // A row reads as count/maximum. Rows count from 0 here, whereas places in the party, the boxes
  // and the poffin list count from 1.
  EXPECT_EQ(accessories.out.rfind("0: 白色柔毛 1/15\n1: 黄色柔毛 1/15\n", 0), 0u) << accessories.out;
  EXPECT_NE(accessories.out.find("\n5: 橙色柔毛 2/15\n"), std::string::npos);
  EXPECT_NE(accessories.out.find("\n99: 流星 0/1\n"), std::string::npos);
  const std::string accessories_json = cli("accessories --json " + PLATINUM).out;
  EXPECT_NE(accessories_json.find("{\"row\":6,\"name\":\"滚圆的石头\",\"count\":0,\"max\":12}"), std::string::npos);
  const CliRun seals = cli("seals --json " + PLATINUM);
  // The closing brackets in the expected text make row 76 the last one.
  EXPECT_NE(seals.out.find("{\"row\":76,\"name\":\"字母贴纸?\",\"count\":0,\"max\":99}]}"), std::string::npos);
}

// Names without their padding, kinds and applications without a name by their number, values as the
// save holds them, fields by their bits; the tool reads, and writes nothing.
TEST_F(CliTest, InventoryReportsShowWhatTheSaveHoldsUnclamped) {
  using testkit::Half;
  // These are offsets within the general block. A poffin takes 8 bytes: its kind, five flavours,
  // and the smoothness at byte 6. So 8 is the second poffin's kind and 8 + 6 = 14 its smoothness.
  constexpr uint32_t POFFINS = 0x52E8, POKETCH = 0x1160, ACCESSORIES = 0x4E38, SEALS = 0x6494;
  ImageBuilder builder;
  builder.general_u8(Half::first, POFFINS, 0).general_u8(Half::first, POFFINS + 1, 200);
  builder.general_u8(Half::first, POFFINS + 8, 29).general_u8(Half::first, POFFINS + 14, 7);
  // Flags 0x0B read as 11. The stored count is 9, the current application 30, and the ownership
  // bytes begin at 3, so 3 + 24 marks application 24. Count and list disagree, and the report has
  // to show 9 beside a list of one.
  builder.general_u8(Half::first, POKETCH, 0x0B).general_u8(Half::first, POKETCH + 1, 9);
  builder.general_u8(Half::first, POKETCH + 2, 30).general_u8(Half::first, POKETCH + 3 + 24, 5);
  // Accessory rows such as 12 and 13 share a byte, four bits each. Byte 6 holds these two, and
  // 0xF0 puts 15 into the upper one, row 13, whose maximum is 10. Row 99 is a single bit, bit 6 of
  // byte 0x24.
  builder.general_u8(Half::first, ACCESSORIES + 6, 0xF0).general_u8(Half::first, ACCESSORIES + 0x24, 0x40);
  // Each seal row has a byte of its own, so row 16 can hold 150 although its maximum is 99.
  builder.general_u8(Half::first, SEALS + 16, 150);
  write_bytes(dir / "odd.sav", builder.bytes());
  const std::string save = q(dir / "odd.sav");

  const std::string poffins = cli("poffins --json " + save).out;
  // A flavour of 200 is printed as it is stored, and kind 0 is a real kind with a name, not an
  // empty place.
  EXPECT_EQ(poffins.rfind("{\"poffins\":[{\"place\":1,\"kind\":0,\"kind_name\":\"辣的\",\"spicy\":200,\"dry\":0,", 0), 0u)
      << poffins;
  EXPECT_NE(poffins.find("{\"place\":2,\"kind\":29,\"kind_name\":\"(???:[29])\",\"spicy\":0,\"dry\":0,\"sweet\":0,"
                         "\"bitter\":0,\"sour\":0,\"smoothness\":7}"),
            std::string::npos);
  EXPECT_EQ(cli("poketch --json " + save).out,
            "{\"usable\":true,\"flags\":11,\"current_app\":30,\"current_app_name\":\"(???:[30])\",\"owned_count\":9,"
            "\"owned\":[24]}\n");
  const std::string accessories = cli("accessories " + save).out;
  EXPECT_NE(accessories.find("\n13: 蓝色的鳞片 15/10\n"), std::string::npos) << accessories;
  EXPECT_NE(accessories.find("\n99: 流星 1/1\n"), std::string::npos);
  EXPECT_NE(cli("seals " + save).out.find("\n16: 雾之贴纸A 150/99\n"), std::string::npos);
  EXPECT_EQ(bytes_of(dir / "odd.sav"), builder.bytes());
  // These reports carry no file name in their output, so a second file is an error even when it is
  // the same one.
  const CliRun two = cli("seals " + save + " " + save);
  EXPECT_EQ(two.status, 2);
  EXPECT_EQ(two.err, "tanager-cli: seals takes one FILE\n");
}

// The lines of a text, each with its line feed.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    // The length end + 1 - start takes the line feed along. A last line without one is kept as it
    // is: "a", line feed, "b" gives two entries, and an empty text gives none.
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// The 540 box places of the real save, byte for byte as tests/cli/expected holds them (made by
// scripts/regenerate_summaries.sh, to be run again only after a deliberate change of the output). A list
// of boxes or "all" gives one document whose boxes are the single boxes' output.
TEST_F(CliTest, BoxSummariesOfTheRealSaveAreTheExpectedOnes) {
  const std::string expected_json = slurp(std::filesystem::path(TANAGER_CLI_EXPECTED) / "rocs_boxes.json");
  const std::string expected_text = slurp(std::filesystem::path(TANAGER_CLI_EXPECTED) / "rocs_boxes.txt");
  const std::vector<std::string> box_json = lines_of(expected_json);
  // Each box is one line of JSON, so the line index plus one is the box number. The assertion must
  // stop the test on a mismatch, because the loop below indexes all 18 entries.
  ASSERT_EQ(box_json.size(), 18u);
  std::string json, text, all_json = "{\"boxes\":[", all_text;
  for (int box = 1; box <= 18; ++box) {
    const std::string number = std::to_string(box);
    json += cli("box --json " + PLATINUM + " " + number).out;
    const std::string box_text = cli("box " + PLATINUM + " " + number).out;
    text += box_text;
    all_text += "box " + number + ":\n" + box_text;
    const std::string& one = box_json[box - 1];
    // substr(1, size - 2) drops the opening brace and the final line feed but keeps the closing
    // brace. {"places":[...]} thus becomes "places":[...]}, which fits behind {"box":1, to make
    // the object that the combined document holds.
    all_json += (box > 1 ? ",{\"box\":" : "{\"box\":") + number + "," + one.substr(1, one.size() - 2);
  }
  all_json += "]}\n";
  EXPECT_EQ(json, expected_json);
  EXPECT_EQ(text, expected_text);
  // 18 boxes of 30 places make 540 lines. This guards the expected file itself, which would
  // otherwise pass if it and the tool were short by the same places.
  EXPECT_EQ(std::count(expected_text.begin(), expected_text.end(), '\n'), 540);

  const CliRun all = cli("box --json " + PLATINUM + " all");
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.out, all_json);
  // The text form of "all" puts a "box N:" heading above each box, which the output for a single
  // box does not have.
  EXPECT_EQ(cli("box " + PLATINUM + " all").out, all_text);

  // A list keeps its order, and a repeated box comes again.
  const std::string listed = "{\"boxes\":[{\"box\":3," + box_json[2].substr(1, box_json[2].size() - 2) +
                             ",{\"box\":1," + box_json[0].substr(1, box_json[0].size() - 2) + ",{\"box\":3," +
                             box_json[2].substr(1, box_json[2].size() - 2) + "]}\n";
  // Box 3 has to appear first and last, so the list is neither sorted nor freed of duplicates.
  EXPECT_EQ(cli("box --json " + PLATINUM + " 3,1,3").out, listed);
}

TEST_F(CliTest, MonsterFilesAreReadAndConvertedByTheirNames) {
  const auto stored = fixture("monsters/stored/rocs_Pokemon_Platinum_party_slot_1_419.bin");
  // One call both shows the record and writes the decoded copy, so the output option does not
  // silence the report.
  const CliRun shown = cli("monster --json " + q(stored) + " --to-plain " + q(dir / "ollie.pkm"));
  EXPECT_EQ(shown.status, 0) << shown.err;
  for (const char* expected : {"\"species\":419", "\"nickname\":\"Ollie\"", "\"checksum_ok\":true", "\"length\":236",
                               "\"form\":\"stored\""}) {
    EXPECT_NE(shown.out.find(expected), std::string::npos) << expected;
  }
  // The expected plain bytes come from decoding the stored fixture in this process, which checks
  // the written file independently of what the tool printed.
  const auto plain = monster_crypt(bytes_of(stored), MONSTER_DECODE);
  EXPECT_EQ(bytes_of(dir / "ollie.pkm"), *plain);

  // A plain record with a stale checksum is shown as such, and gets a fresh one when it is stored.
  const auto stale = fixture(
      "monsters/plain/rocs_490_10017_Manaphy_NWS_Gentle_Oct._18_2007_Proud_Of_Its_Power_HP_161.pkm");
  const CliRun stale_run = cli("monster --json " + q(stale) + " --to-stored " + q(dir / "manaphy.bin"));
  EXPECT_NE(stale_run.out.find("\"checksum_ok\":false"), std::string::npos);
  // The file just written is read back as a stored one because of its name. A passing checksum and
  // the right species show that the record was both summed and encoded.
  const CliRun restored = cli("monster --json " + q(dir / "manaphy.bin"));
  EXPECT_NE(restored.out.find("\"checksum_ok\":true"), std::string::npos);
  EXPECT_NE(restored.out.find("\"species\":490"), std::string::npos);

  // Upper-case PKM is a stored file by its name.
  std::filesystem::copy_file(stored, dir / "ollie.PKM");
  // The name differs from ollie.pkm, written above as a plain record, in case alone. Taking this
  // stored file as plain would skip the decoding and give another species.
  EXPECT_NE(cli("monster --json " + q(dir / "ollie.PKM")).out.find("\"species\":419,"), std::string::npos);

  // 137 is one more than the 136 bytes of a box record, so a length that is merely close is
  // refused as well.
  write_bytes(dir / "odd.pkm", std::vector<uint8_t>(137));
  const CliRun odd = cli("monster " + q(dir / "odd.pkm"));
  EXPECT_EQ(odd.status, 2);
  EXPECT_NE(odd.err.find("not a monster file (137 bytes"), std::string::npos);
}

TEST_F(CliTest, ErrorsAreOneLineOnStandardErrorAndNeverLeaveAPartialFile) {
  struct Case {
    std::string arguments;
    std::string message;
  };
  const std::string missing = q(dir / "missing.sav");
  const std::string short_save = q(dir / "short.sav");
  // The file is one byte too short and filled with 0xFF, so its length alone decides, and info,
  // fix and convert must each refuse it.
  write_bytes(dir / "short.sav", std::vector<uint8_t>(HALF_LENGTH - 1, 0xFF));
  // Each message is a fragment to be found in the error line. For "2," and ",2" it has two spaces
  // in a row, because the box number printed between them is empty. "1,19" fails as a whole, since
  // the loop below also wants an empty standard output.
  const std::vector<Case> cases = {
      {"info " + short_save, "short.sav: shorter than a save (262143 bytes)"},
      {"fix " + short_save + " -o " + q(dir / "out.sav"), "shorter than a save"},
      {"convert " + short_save + " --to 512k -o " + q(dir / "out.sav"), "shorter than a save"},
      {"monster " + missing, "no such file"},
      {"info " + missing, "no such file"},
      {"info " + q(dir.path()), "is a folder, not a save"},
      {"box " + PLATINUM + " 19", "box number 19 is out of range (1 to 18)"},
      {"box " + PLATINUM + " 0", "box number 0 is out of range"},
      {"box " + PLATINUM + " x", "box number x is out of range"},
      {"box " + PLATINUM + " 1,19", "box number 19 is out of range (1 to 18)"},
      {"box " + PLATINUM + " 2,", "box number  is out of range"},
      {"box " + PLATINUM + " ,2", "box number  is out of range"},
      {"box " + PLATINUM + " All", "box number All is out of range"},
      {"info --colour " + PLATINUM, "unknown option --colour"},
      {"info --half 3 " + PLATINUM, "--half takes auto, 1 or 2"},
      {"frobnicate", "unknown command frobnicate"},
      {"fix " + PLATINUM + " -o " + q(dir / "no-such-folder" / "out.sav"), "文件无法打开"},
  };
  for (const Case& c : cases) {
    const CliRun run = cli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << " said: " << run.err;
    // Exactly one line feed keeps the error to one line, so a usage text printed after the message
    // would fail here.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.arguments;
    EXPECT_TRUE(run.out.empty()) << c.arguments;
  }
  // The tool must not create a missing folder to make an output path work, and none of the failed
  // commands may leave out.sav behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out.sav"));
  EXPECT_EQ(cli("--help").status, 0);
}

// The documented shape, key for key and in order, of every JSON the tool prints.
TEST_F(CliTest, JsonShapesAreTheDocumentedOnes) {
  // The keys of one party or box place. An empty place has to print all of them too, or the counts
  // of 30 per box below would not come out.
  const std::vector<std::string> place = {"place",   "empty",     "species", "species_name",     "nickname",
                                          "level",   "ot_name",   "ot_id",   "ot_secret_id",     "held_item",
                                          "held_item_number",     "pid",     "gender",           "shiny",
                                          "checksum_ok"};
  const std::vector<std::string> block = {"block_counter", "size", "signature", "block_id", "crc_stored",
                                          "crc_computed", "crc_ok"};
  // Written flat, in document order: the half's own keys, the general block inside it, then the
  // storage block with a save counter of its own. The block's keys are the same in both.
  const std::vector<std::string> half =
      joined({{"blank", "save_counter", "block_counter", "general"}, block, {"storage", "save_counter"}, block});
  // The save has two halves and six party members, which gives the repeat counts. Since `warnings`
  // is empty, it adds its own key and no others.
  const std::vector<std::string> info = joined(
      {{"size", "size_class", "general_base", "storage_offset", "active_reason", "halves"}, repeated(half, 2),
       {"trainer", "name", "id", "secret_id", "money", "gender", "play_hours", "play_minutes", "play_seconds",
        "start_time", "party_count", "party"},
       repeated(place, 6), {"warnings"}});
  EXPECT_EQ(json_keys(cli("info --json " + PLATINUM).out), info);
  EXPECT_EQ(json_keys(cli("party --json " + PLATINUM).out), joined({{"places"}, repeated(place, 6)}));
  EXPECT_EQ(json_keys(cli("box --json " + PLATINUM + " 3").out), joined({{"places"}, repeated(place, 30)}));
  // Asking for 18 before 17 gives two boxes, each with a `box` key in front of the keys a single
  // box prints.
  EXPECT_EQ(json_keys(cli("box --json " + PLATINUM + " 18,17").out),
            joined({{"boxes"}, repeated(joined({{"box", "places"}, repeated(place, 30)}), 2)}));
  const auto stored = fixture("monsters/stored/rocs_Pokemon_Platinum_party_slot_1_419.bin");
  // A monster file has no position in a save, yet its report starts with the same keys as a place
  // and adds four of its own.
  EXPECT_EQ(json_keys(cli("monster --json " + q(stored)).out),
            joined({place, {"nature", "nature_number", "length", "form"}}));
  const std::vector<std::string> poffin = {"place", "kind", "kind_name", "spicy", "dry",
                                           "sweet", "bitter", "sour", "smoothness"};
  // The repeat counts fix the full length of each list: 98 poffins, 100 accessory rows and 77 seal
  // rows.
  EXPECT_EQ(json_keys(cli("poffins --json " + PLATINUM).out), joined({{"poffins"}, repeated(poffin, 98)}));
  EXPECT_EQ(json_keys(cli("poketch --json " + PLATINUM).out),
            (std::vector<std::string>{"usable", "flags", "current_app", "current_app_name", "owned_count", "owned"}));
  const std::vector<std::string> counter = {"row", "name", "count", "max"};
  EXPECT_EQ(json_keys(cli("accessories --json " + PLATINUM).out), joined({{"rows"}, repeated(counter, 100)}));
  EXPECT_EQ(json_keys(cli("seals --json " + PLATINUM).out), joined({{"rows"}, repeated(counter, 77)}));
}

// The game's line break is the one game character that becomes a control character; a file name may
// hold one too.
TEST_F(CliTest, NamesWithALineBreakStayOnTheirLine) {
  constexpr uint32_t TRAINER_NAME = 0x68;
  constexpr uint16_t name[] = {0x013C, 0xE000, 0x0153, 0xFFFF};  // R, line break, o, end
  SaveImage image;
  image_load_bytes(image, bytes_of(PLATINUM), "");
  // Game characters take 16 bits, so character i lies at 2 * i. The text ends at 0xFFFF, and
  // whatever the old name had behind it must not be printed.
  for (std::size_t i = 0; i < std::size(name); ++i) write_u16(image.general(), TRAINER_NAME + 2 * i, name[i]);
  // Without fresh sums the edited general block would count as damaged, and info would show the
  // trainer name of the older copy.
  update_checksums(image);
  const auto file = dir / "line\nbreak.sav";
  write_bytes(file, image.data);

  const CliRun text = cli("info " + q(file));
  // The game's one line break is printed as the four visible characters \r\n, so the trainer stays
  // on one line.
  EXPECT_NE(text.out.find("\ntrainer: R\\r\\no, ID 7251,"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.rfind((dir / "line\\nbreak.sav: 524288 bytes").string(), 0), 0u) << text.out;
  const std::string json = cli("info --json " + q(file)).out;
  EXPECT_NE(json.find("\"name\":\"R\\r\\no\""), std::string::npos) << json;
  // The keys are not used. The call is made for its own checks, that no raw line break is in the
  // text and that strings and brackets close.
  json_keys(json);

  const CliRun check = cli("check " + q(file) + " " + q(dir / "missing\n.sav"));
  // A line feed in a file name comes out as a backslash and an n, in verdicts and in errors alike,
  // so a script that reads check line by line still gets one line per file.
  EXPECT_EQ(check.out, (dir / "line\\nbreak.sav: OK\n").string() + (dir / "missing\\n.sav: no such file\n").string());
  const CliRun missing = cli("info " + q(dir / "missing\n.sav"));
  EXPECT_EQ(missing.err, "tanager-cli: " + (dir / "missing\\n.sav: no such file\n").string());
}

// A 256 KB file is one half, however long: the bytes where a second half would lie are carried, not read.
TEST_F(CliTest, CheckReadsOnlyTheHalvesTheSizeClassHas) {
  using testkit::Half;
  // This is an absolute position, where the second half's storage counter would lie in a 512 KB
  // file.
  constexpr uint32_t SECOND_STORAGE_FOOTER = HALF_LENGTH + STORAGE_BLOCK_START + STORAGE_SAVE_COUNTER;
  // A first half whose storage block carries its save counter, as the game leaves it.
  const auto linked = [](uint32_t length) {
    // General and storage counter are both 5, which links the two blocks of the first half. The
    // length is given by the caller, so the same half can sit in files of different size classes.
    return ImageBuilder(length).footers(Half::first).counters(Half::first, 5, 0).storage_counter(Half::first, 5);
  };
  struct Case {
    const char* name;
    ImageBuilder image;
    const char* verdict;  // the start of the file's line
  };
  // The unlinked file is one byte short of 512 KB and so still has one half. Its own storage
  // counter is changed to 4, while a matching 5 sits where a second half's footer would be; a
  // reader that looked there would call the file linked. The stale file gets its byte changed
  // after its sums were made, and its 300000 bytes fall between the two sizes.
  const Case cases[] = {
      {"linked_256k.sav", linked(HALF_LENGTH).checksums(), "OK\n"},
      {"unlinked_256k.sav",
       linked(IMAGE_LENGTH_512K - 1).storage_counter(Half::first, 4).u32(SECOND_STORAGE_FOOTER, 5).checksums(),
       "storage block not linked to the active half\n"},
      {"stale_256k.sav", linked(300000).checksums().u8(0x10, 1), "half 1 general block checksum "},
      // Half 2 is marked blank after its sums were made: its general sum is stale and goes unread.
      {"blank_half.sav", linked(IMAGE_LENGTH_512K).checksums().blank(Half::second), "OK\n"},
  };
  std::string arguments = "check";
  for (const Case& c : cases) {
    c.image.write_to(dir / c.name);
    arguments += " " + q(dir / c.name);
  }
  const CliRun run = cli(arguments);
  // Two of the four files are unsound, which decides the status for the whole run.
  EXPECT_EQ(run.status, 1);
  for (const Case& c : cases) {
    EXPECT_NE(run.out.find((dir / c.name).string() + ": " + c.verdict), std::string::npos) << c.name << "\n" << run.out;
  }
  // None of the verdicts may mention half 2, either for the files too short to have one or for the
  // one whose second half is blank.
  EXPECT_EQ(run.out.find("half 2"), std::string::npos) << run.out;
}

// A record whose checksum fails is what the game shows as a Bad Egg: it is marked, and check counts it.
TEST_F(CliTest, PlacesWhoseRecordChecksumFailsAreMarkedAndUnsound) {
  // Boxes start 4 bytes into the storage block, and a record of 136 bytes is an 8-byte header with
  // 128 bytes of data, so its last data byte is at 8 + 127 = 135.
  constexpr uint32_t PARTY = 0xA0, PARTY_STRIDE = 236, BOX_FIRST = 4, BOX_SLOT = 136;
  constexpr uint32_t LAST_DATA_BYTE = 8 + 127;  // never the species, which begins a block
  SaveImage image;
  image_load_bytes(image, bytes_of(PLATINUM), "");
  // One stride past the start is party place 2; the first storage byte changed below belongs to
  // box 1 place 1.
  image.general()[PARTY + PARTY_STRIDE + LAST_DATA_BYTE] ^= 1;
  image.storage()[BOX_FIRST + LAST_DATA_BYTE] ^= 1;
  // A box takes 30 * 136 = 4080 bytes, so 16 boxes and 13 slots further is box 17 place 14. As
  // that place is empty, its bad checksum must go unreported.
  image.storage()[BOX_FIRST + 16 * 4080 + 13 * BOX_SLOT + LAST_DATA_BYTE] ^= 1;  // box 17 place 14 is empty
  // The block sums are redone so that only the record checksums fail. Otherwise check would report
  // the blocks, and the damaged copies might not be the ones loaded.
  update_checksums(image);
  write_bytes(dir / "bad_egg.sav", image.data);

  const CliRun box = cli("box " + q(dir / "bad_egg.sav") + " 1");
  EXPECT_EQ(box.status, 0);
  EXPECT_EQ(box.out.rfind("1: #1 妙娃种子 \"BULBASAUR\"", 0), 0u);
  // The mark ends the line of place 1, directly before place 2 begins, and the count below shows
  // that no other place has it.
  EXPECT_NE(box.out.find(" (record checksum fails)\n2: "), std::string::npos) << box.out;
  EXPECT_EQ(occurrences(box.out, "(record checksum fails)"), 1u) << box.out;
  const CliRun json = cli("party --json " + q(dir / "bad_egg.sav"));
  EXPECT_EQ(occurrences(json.out, "\"checksum_ok\":false"), 1u) << json.out;
  EXPECT_NE(json.out.find("\"place\":2,\"empty\":false"), std::string::npos);

  const CliRun check = cli("check " + q(dir / "bad_egg.sav"));
  EXPECT_EQ(check.status, 1);
  // Both faults share the file's one line, joined by a semicolon, and the empty place in box 17 is
  // absent.
  EXPECT_EQ(check.out, (dir / "bad_egg.sav").string() +
                           ": party place 2: record checksum fails; box 1 place 1: record checksum fails\n");
}

// Another game's save loads (its bytes are carried), but every report says it is not Platinum's.
TEST_F(CliTest, ASaveOfAnotherGameIsSaidToBeOne) {
  const std::string diamond = q(fixture("saves/other/rocs_Pokemon_Diamond.sav"));
  const std::string warning =
      "not a Platinum save: no general block footer carries Platinum's size 0xCF2C and signature 0x20060623";
  // info carries the warning inside its report on standard output, as a line of text or as an
  // entry of `warnings`.
  const CliRun info = cli("info " + diamond);
  EXPECT_EQ(info.status, 0);
  EXPECT_NE(info.out.find("\nwarning: " + warning + "\n"), std::string::npos) << info.out;
  EXPECT_NE(cli("info --json " + diamond).out.find("\"warnings\":[\"" + warning + "\"]"), std::string::npos);
  for (const std::string& command : {"party " + diamond, "box --json " + diamond + " 4"}) {
    const CliRun run = cli(command);
    EXPECT_EQ(run.status, 0) << command;
    // party and box have no room for a warning in their output, so it goes to standard error with
    // the file's name. The status stays 0 and the JSON stays readable.
    EXPECT_EQ(run.err, "tanager-cli: " + fixture("saves/other/rocs_Pokemon_Diamond.sav").string() +
                           ": warning: " + warning + "\n")
        << command;
    EXPECT_FALSE(run.out.empty());
  }
  const CliRun check = cli("check " + diamond);
  // The other reports merely warn, but check gives the same sentence as a verdict and fails.
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find(": " + warning), std::string::npos) << check.out;
  EXPECT_EQ(cli("check " + PLATINUM).out.find("not a Platinum"), std::string::npos);
}

TEST_F(CliTest, ASpeciesPastTheLastIsShownAsUnknown) {
  // The byte at 0x9C is the party count. Set to 1, it makes the record copied to 0xA0 below the
  // first and only party member.
  ImageBuilder image = ImageBuilder().footers(Half::first).general_u8(Half::first, 0x9C, 1);
  const std::vector<uint8_t> record = testkit::stored_monster(236, 600, 0x12345678, gbk("MISSING"));
  for (uint32_t i = 0; i < record.size(); ++i) image.general_u8(Half::first, 0xA0 + i, record[i]);
  // The sums are made after the record is in place; before that they would not cover it.
  image.checksums().write_to(dir / "unknown.sav");
  const CliRun json = cli("party --json " + q(dir / "unknown.sav"));
  EXPECT_NE(json.out.find("{\"place\":1,\"empty\":false,\"species\":600,\"species_name\":\"(???:[600])\","),
            std::string::npos)
      << json.out;
  EXPECT_EQ(cli("party " + q(dir / "unknown.sav")).out.rfind("1: #600 (???:[600]) \"MISSING\"", 0), 0u);
}

// A file name is the system's bytes: any name reaches the file, and what is printed of it stays one
// line of valid UTF-8.
TEST_F(CliTest, FileNamesGbkCannotCarryAndBytesThatAreNoUtf8) {
  const auto korean = dir / "세이브 😀.sav";
  std::filesystem::copy_file(PLATINUM, korean);
  const CliRun info = cli("info " + q(korean));
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_EQ(info.out.rfind(korean.string() + ": 524288 bytes", 0), 0u);
  // The save is already sound, so with -o the result is an unchanged copy, and the output path has
  // to survive names beyond GBK just as the input path does.
  EXPECT_EQ(cli("fix " + q(korean) + " -o " + q(dir / "고침.sav")).status, 0);
  EXPECT_EQ(bytes_of(dir / "고침.sav"), bytes_of(PLATINUM));

  // Not UTF-8 (0xFF), a C1 control (U+0085, the next line), and the C0 escape.
  const std::string odd = "bad\xFF\xC2\x85\x1B.sav";
  std::filesystem::copy_file(PLATINUM, dir / odd);
  const CliRun check = cli("check " + q(dir / odd) + " " + q(korean));
  EXPECT_EQ(check.status, 0);
  // Each offending byte is printed as \x and two digits, including both bytes of the C1 control,
  // while valid Korean and the emoji pass through unchanged.
  EXPECT_EQ(check.out, (dir / "bad\\xFF\\xC2\\x85\\x1B.sav: OK\n").string() + korean.string() + ": OK\n");
  // The literal is split because a hex escape takes every hex digit that follows: joined, \x9B and
  // 2 would be read as one number. U+009B starts a terminal control sequence, so printed raw it
  // could act on the screen.
  const CliRun missing = cli("info " + q(dir / ("gone\xC2\x9B" "2J.sav")));
  EXPECT_EQ(missing.err, "tanager-cli: " + (dir / "gone\\xC2\\x9B2J.sav: no such file\n").string());
}

// A save is a few hundred KB at most; a longer file is refused before it is read, and nothing is
// written. The 4 GiB file is sparse, so it takes no room on the disk.
TEST_F(CliTest, FilesTooLargeToBeASaveAreRefusedAndLeftAlone) {
  const std::vector<uint8_t> save = bytes_of(PLATINUM);
  // The lengths are 20971520 and 4294967296 bytes. The second does not fit into 32 bits, so a
  // length cut to that width would come out as 0 and give another message.
  for (const uint64_t length : {uint64_t{20} << 20, uint64_t{4} << 30}) {
    SCOPED_TRACE(length);
    const auto big = dir / "big.sav";
    write_bytes(big, save);
    // The file begins with a sound save and is extended with zeros, so its length is the only
    // reason to refuse it.
    std::filesystem::resize_file(big, length);
    const auto written = std::filesystem::last_write_time(big);
    const std::string phrase = "too large to be a save (" + std::to_string(length) + " bytes)";
    for (const std::string& command : {"info " + q(big), "party " + q(big), "fix " + q(big),
                                       "fix " + q(big) + " -o " + q(dir / "out.sav"),
                                       "convert " + q(big) + " --to 256k -o " + q(dir / "out.sav")}) {
      const CliRun run = cli(command);
      EXPECT_EQ(run.status, 2) << command;
      EXPECT_EQ(run.err, "tanager-cli: " + big.string() + ": " + phrase + "\n") << command;
      EXPECT_TRUE(run.out.empty()) << command;
    }
    const CliRun check = cli("check " + q(big) + " " + PLATINUM);
    // check treats the large file as one more verdict, goes on to the sound one and exits with 1,
    // while the other commands stop with 2.
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, big.string() + ": " + phrase + "\n" + PLATINUM + ": OK\n");
    EXPECT_EQ(std::filesystem::file_size(big), length);
    // The modification time catches a write even where it would have put back the same bytes.
    EXPECT_EQ(std::filesystem::last_write_time(big), written);
    std::ifstream in(big, std::ios::binary);
    // Only the part that holds the save is read back, which avoids loading 4 GiB; the size was
    // compared above.
    std::vector<uint8_t> start(save.size());
    in.read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(start.size()));
    EXPECT_EQ(start, save);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.sav"));
  }
  // The limit itself is a save's longest length.
  write_bytes(dir / "limit.sav", save);
  // A file of exactly LONGEST_SAVE_FILE bytes still loads, so the refusal begins one byte later.
  std::filesystem::resize_file(dir / "limit.sav", LONGEST_SAVE_FILE);
  EXPECT_EQ(cli("info " + q(dir / "limit.sav")).status, 0);
}

TEST_F(CliTest, OutputThatCannotBeWrittenIsAFailure) {
  for (const std::string& command : {"info " + PLATINUM, "check " + PLATINUM, "party --json " + PLATINUM}) {
    // Every write to /dev/full fails for lack of space. Short output may sit in a buffer until it
    // is flushed, so the tool has to look for the error after the last flush and not just while
    // printing.
    const CliRun run = cli(command, "/dev/full");
    // The save is sound and check would otherwise exit with 0, so a lost report must not pass for
    // a good verdict.
    EXPECT_EQ(run.status, 2) << command;
    EXPECT_EQ(run.err, "tanager-cli: cannot write the output\n") << command;
  }
}

}  // namespace
}  // namespace tanager

// tanager-cli run as a person or a script runs it: its output, its exit status, and the files it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "base/le.h"
#include "monster/monster_record.h"
#include "save/save_image.h"
#include "tests/testkit/image_builder.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using testkit::fixture;
using testkit::ImageBuilder;
using testkit::TempDir;

const std::string PLATINUM = fixture("saves/platinum/rocs_Pokemon_Platinum.sav").string();

struct CliRun {
  int status = -1;
  std::string out, err;
};

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> bytes_of(const std::filesystem::path& file) {
  const std::string text = slurp(file);
  return {text.begin(), text.end()};
}

void write_bytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class CliTest : public ::testing::Test {
 protected:
  CliRun cli(const std::string& arguments) {
    const auto out = dir / "stdout", err = dir / "stderr";
    const std::string command = std::string("'") + TANAGER_CLI + "' " + arguments + " >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
  }
  std::string q(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

  void SetUp() override { crc16_init(); }
  TempDir dir;
};

// What the editor's own save path makes of a file: load, (convert,) checksums, storage link, write.
std::vector<uint8_t> editor_save(const std::filesystem::path& source, const std::filesystem::path& target,
                                 int (*convert)(SaveImage&) = nullptr) {
  SaveImage image;
  image_load(image, source.string());
  if (convert) convert(image);
  image_write(image, target.string());
  return bytes_of(target);
}

TEST_F(CliTest, InfoTellsTheHalvesTheChoiceAndTheTrainerOfARealSave) {
  const CliRun text = cli("info " + PLATINUM);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("512 KB class"), std::string::npos);
  EXPECT_NE(text.out.find("active half: 2 (its counters are newer); current storage block: half 1"), std::string::npos);
  EXPECT_NE(text.out.find("trainer: RoC, ID 7251, secret ID 50902, male, money 556559"), std::string::npos);
  EXPECT_NE(text.out.find("#419"), std::string::npos);
  EXPECT_EQ(text.out.find("warning"), std::string::npos);

  const CliRun json = cli("info --json " + PLATINUM);
  EXPECT_EQ(json.status, 0);
  for (const char* expected :
       {"\"size\":524288", "\"size_class\":\"512k\"", "\"general_base\":262144", "\"storage_offset\":53036",
        "\"active_reason\":\"newer_counter\"", "\"blank\":false,\"save_counter\":91,\"block_counter\":118",
        "\"storage\":{\"save_counter\":92", "\"crc_ok\":true", "\"name\":\"RoC\",\"id\":7251,\"secret_id\":50902",
        "\"play_hours\":74,\"play_minutes\":10,\"play_seconds\":46", "\"party_count\":6",
        "{\"place\":1,\"empty\":false,\"species\":419,", "\"nickname\":\"Ollie\",\"level\":100", "\"warnings\":[]"}) {
    EXPECT_NE(json.out.find(expected), std::string::npos) << expected;
  }
  EXPECT_EQ(json.out.find("crc_ok\":false"), std::string::npos);
}

TEST_F(CliTest, InfoFollowsTheHalfOptionAndWarnsWhenTheActiveCopyIsDamaged) {
  std::vector<uint8_t> damaged = bytes_of(PLATINUM);
  damaged[HALF_LENGTH + 0x100] ^= 0xFF;  // inside the active (second) general block
  write_bytes(dir / "damaged.sav", damaged);

  const CliRun first = cli("info --json --half 1 " + q(dir / "damaged.sav"));
  EXPECT_NE(first.out.find("\"general_base\":0,"), std::string::npos);
  EXPECT_NE(first.out.find("\"active_reason\":\"preference\""), std::string::npos);

  const CliRun warned = cli("info " + q(dir / "damaged.sav"));
  EXPECT_EQ(warned.status, 0);
  EXPECT_NE(warned.out.find("(MISMATCH)"), std::string::npos);
  EXPECT_NE(warned.out.find("warning: the active half's general block fails its checksum while the other half's passes"),
            std::string::npos);
}

TEST_F(CliTest, CheckGivesOneVerdictLinePerFileAndFailsUnlessAllAreSound) {
  std::vector<uint8_t> damaged = bytes_of(PLATINUM);
  damaged[HALF_LENGTH + 0x100] ^= 0xFF;
  write_bytes(dir / "damaged.sav", damaged);
  std::vector<uint8_t> unlinked = bytes_of(PLATINUM);
  write_u32(unlinked, STORAGE_BLOCK_START + STORAGE_SAVE_COUNTER, 7);  // the footer word lies outside the CRC
  write_bytes(dir / "unlinked.sav", unlinked);
  write_bytes(dir / "short.sav", std::vector<uint8_t>(HALF_LENGTH - 1));
  std::filesystem::create_directory(dir / "folder.sav");

  EXPECT_EQ(cli("check " + PLATINUM + " " + PLATINUM).status, 0);
  const CliRun run = cli("check " + PLATINUM + " " + q(dir / "damaged.sav") + " " + q(dir / "unlinked.sav") + " " +
                      q(dir / "short.sav") + " " + q(dir / "missing.sav") + " " + q(dir / "folder.sav"));
  EXPECT_EQ(run.status, 1);
  const std::string expected = PLATINUM + ": OK\n" + (dir / "damaged.sav").string() +
                               ": half 2 general block checksum 0x635A != " ;
  EXPECT_EQ(run.out.substr(0, expected.size()), expected);
  EXPECT_NE(run.out.find("; active copy damaged while the other is sound\n"), std::string::npos);
  EXPECT_NE(run.out.find((dir / "unlinked.sav").string() + ": storage block not linked to the active half\n"),
            std::string::npos);
  EXPECT_NE(run.out.find((dir / "short.sav").string() + ": shorter than a save (262143 bytes)\n"), std::string::npos);
  EXPECT_NE(run.out.find((dir / "missing.sav").string() + ": no such file\n"), std::string::npos);
  EXPECT_NE(run.out.find((dir / "folder.sav").string() + ": is a folder, not a save\n"), std::string::npos);
}

TEST_F(CliTest, FixWritesTheBytesOfTheEditorsSave) {
  std::vector<uint8_t> damaged = bytes_of(PLATINUM);
  damaged[HALF_LENGTH + 0x100] ^= 0xFF;
  damaged[0x100] ^= 0x55;
  write_bytes(dir / "damaged.sav", damaged);
  const auto expected = editor_save(dir / "damaged.sav", dir / "editor.sav");

  EXPECT_EQ(cli("fix " + q(dir / "damaged.sav") + " -o " + q(dir / "fixed.sav")).status, 0);
  EXPECT_EQ(bytes_of(dir / "fixed.sav"), expected);
  EXPECT_EQ(bytes_of(dir / "damaged.sav"), damaged) << "-o leaves the source alone";
  EXPECT_EQ(cli("check " + q(dir / "fixed.sav")).status, 0);

  EXPECT_EQ(cli("fix " + q(dir / "damaged.sav")).status, 0);
  EXPECT_EQ(bytes_of(dir / "damaged.sav"), expected) << "without -o the file is fixed in place";
}

TEST_F(CliTest, ConvertGoesBothWaysAsTheEditorDoes) {
  const auto shrunk = editor_save(PLATINUM, dir / "editor256.sav", shrink_to_256k);
  ASSERT_EQ(shrunk.size(), HALF_LENGTH);
  EXPECT_EQ(cli("convert " + PLATINUM + " --to 256k -o " + q(dir / "cli256.sav")).status, 0);
  EXPECT_EQ(bytes_of(dir / "cli256.sav"), shrunk);

  const auto grown = editor_save(dir / "cli256.sav", dir / "editor512.sav", expand_to_512k);
  EXPECT_EQ(cli("convert " + q(dir / "cli256.sav") + " --to 512k -o " + q(dir / "cli512.sav")).status, 0);
  EXPECT_EQ(bytes_of(dir / "cli512.sav"), grown);
  EXPECT_EQ(grown.size(), IMAGE_LENGTH_512K);

  EXPECT_EQ(cli("convert " + PLATINUM + " --to 1m -o " + q(dir / "x.sav")).status, 2);
  EXPECT_EQ(cli("convert " + PLATINUM + " --to 256k").status, 2);
  EXPECT_FALSE(std::filesystem::exists(dir / "x.sav"));
}

TEST_F(CliTest, PartyAndBoxListTheirPlaces) {
  const CliRun party = cli("party --json " + PLATINUM);
  EXPECT_EQ(party.status, 0);
  EXPECT_EQ(party.out.rfind("{\"places\":[{\"place\":1,\"empty\":false,\"species\":419,", 0), 0u);
  EXPECT_NE(party.out.find("\"place\":6,"), std::string::npos);
  EXPECT_EQ(party.out.find("\"place\":7,"), std::string::npos);

  const CliRun box = cli("box " + PLATINUM + " 1");
  EXPECT_EQ(box.status, 0);
  EXPECT_EQ(box.out.rfind("1: #1 妙娃种子 \"BULBASAUR\" Lv.5 male OT RoC ID 41896", 0), 0u);
  EXPECT_NE(box.out.find("\n30: "), std::string::npos);

  write_bytes(dir / "blank.sav", ImageBuilder().bytes());
  const CliRun empty = cli("box --json " + q(dir / "blank.sav") + " 18");
  EXPECT_NE(empty.out.find("{\"place\":30,\"empty\":true"), std::string::npos);
}

TEST_F(CliTest, MonsterFilesAreReadAndConvertedByTheirNames) {
  const auto stored = fixture("monsters/stored/rocs_Pokemon_Platinum_party_slot_1_419.bin");
  const CliRun shown = cli("monster --json " + q(stored) + " --to-plain " + q(dir / "ollie.pkm"));
  EXPECT_EQ(shown.status, 0) << shown.err;
  for (const char* expected : {"\"species\":419", "\"nickname\":\"Ollie\"", "\"checksum_ok\":true", "\"length\":236",
                               "\"form\":\"stored\""}) {
    EXPECT_NE(shown.out.find(expected), std::string::npos) << expected;
  }
  const auto plain = monster_crypt(bytes_of(stored), MONSTER_DECODE);
  EXPECT_EQ(bytes_of(dir / "ollie.pkm"), *plain);

  // A plain record with a stale checksum is shown as such, and gets a fresh one when it is stored.
  const auto stale = fixture(
      "monsters/plain/rocs_490_10017_Manaphy_NWS_Gentle_Oct._18_2007_Proud_Of_Its_Power_HP_161.pkm");
  const CliRun stale_run = cli("monster --json " + q(stale) + " --to-stored " + q(dir / "manaphy.bin"));
  EXPECT_NE(stale_run.out.find("\"checksum_ok\":false"), std::string::npos);
  const CliRun restored = cli("monster --json " + q(dir / "manaphy.bin"));
  EXPECT_NE(restored.out.find("\"checksum_ok\":true"), std::string::npos);
  EXPECT_NE(restored.out.find("\"species\":490"), std::string::npos);

  // Upper-case PKM is a stored file by its name.
  std::filesystem::copy_file(stored, dir / "ollie.PKM");
  EXPECT_NE(cli("monster --json " + q(dir / "ollie.PKM")).out.find("\"species\":419,"), std::string::npos);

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
  const std::vector<Case> cases = {
      {"info " + missing, "no such file"},
      {"info " + q(dir.path()), "is a folder, not a save"},
      {"box " + PLATINUM + " 19", "box number 19 is out of range (1 to 18)"},
      {"box " + PLATINUM + " 0", "box number 0 is out of range"},
      {"box " + PLATINUM + " x", "box number x is out of range"},
      {"info --colour " + PLATINUM, "unknown option --colour"},
      {"info --half 3 " + PLATINUM, "--half takes auto, 1 or 2"},
      {"frobnicate", "unknown command frobnicate"},
      {"fix " + PLATINUM + " -o " + q(dir / "no-such-folder" / "out.sav"), "文件无法打开"},
  };
  for (const Case& c : cases) {
    const CliRun run = cli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << " said: " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.arguments;
    EXPECT_TRUE(run.out.empty()) << c.arguments;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
  EXPECT_EQ(cli("--help").status, 0);
}

}  // namespace
}  // namespace tanager

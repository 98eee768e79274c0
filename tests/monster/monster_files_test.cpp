// Monster files on disk: the kind by name, the lengths read and written, the numbered names of a box,
// failures that leave places and older files as they were, and the cleared box.
#include "monster/monster_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/le.h"
#include "monster/monster_fields.h"
#include "monster/monster_file_kind.h"
#include "monster/monster_record.h"
#include "tests/testkit/file_size_limit.h"
#include "tests/testkit/stored_monsters.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using Bytes = std::vector<uint8_t>;
using testkit::stored_monster;
using testkit::TempDir;

Bytes bytes_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

Bytes decoded(const Bytes& stored) {
  Bytes plain(stored.size());
  EXPECT_EQ(monster_crypt(plain, stored, MONSTER_DECODE), 0);
  return plain;
}

// What a plain record becomes in a place: its checksum recomputed, then encoded.
Bytes encoded_with_checksum(Bytes plain) {
  monster_update_checksum(plain);
  Bytes stored(plain.size());
  EXPECT_EQ(monster_crypt(stored, plain, MONSTER_ENCODE), 0);
  return stored;
}

// A box of 30 distinct monsters in stored form.
Bytes box_of_monsters() {
  Bytes box;
  for (uint16_t i = 0; i < 30; ++i) {
    const Bytes record = stored_monster(MONSTER_STORED_SIZE, static_cast<uint16_t>(i + 1), 0x1000u + i, "BOX");
    box.insert(box.end(), record.begin(), record.end());
  }
  return box;
}

std::span<const uint8_t> place_of(const Bytes& box, std::size_t i) {
  return std::span<const uint8_t>(box).subspan(i * MONSTER_STORED_SIZE, MONSTER_STORED_SIZE);
}

TEST(MonsterFiles, AnExportWritesTheWholePlaceInTheFormItsNameGives) {
  TempDir dir;
  struct Case {
    std::string name;
    bool plain;
  };
  const Case cases[] = {{"mon.pkm", true},  {"mon.bin", false}, {"mon.PKM", false},    {"mon.Pkm", false},
                        {"mon", false},     {"pkm", false},     {"mon.pkm.bin", false}, {"a.b.pkm", true},
                        {".pkm", true},     {"mon.pkmx", false}};
  for (const std::size_t length : {MONSTER_STORED_SIZE, MONSTER_PARTY_SIZE}) {
    const Bytes record = stored_monster(length, 25, 0xA1B2C3D4, "PIKA");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + " " + std::to_string(length));
      const auto file = dir / c.name;
      ASSERT_EQ(write_monster_file(file, record, monster_file_is_plain(file)), MONSTER_FILE_DONE);
      EXPECT_EQ(monster_file_is_plain(file), c.plain);
      EXPECT_EQ(bytes_of(file), c.plain ? decoded(record) : record);
    }
  }
}

// Any length may be chosen: shorter than the place is refused and the place kept, longer gives its first
// bytes. A plain file longer than a box place loses its tail and has its checksum taken over the rest.
TEST(MonsterFiles, AnImportTakesTheFirstBytesOfAFileAtLeastAsLongAsThePlace) {
  TempDir dir;
  const Bytes plain_party = decoded(stored_monster(MONSTER_PARTY_SIZE, 133, 0x01020304, "EEVEE"));
  for (const std::size_t length : {MONSTER_STORED_SIZE, MONSTER_PARTY_SIZE}) {
    for (const std::size_t file_length : {std::size_t{0}, std::size_t{1}, length - 1, length, length + 1,
                                          MONSTER_PARTY_SIZE, std::size_t{5000}}) {
      for (const bool plain : {true, false}) {
        SCOPED_TRACE(std::to_string(length) + " from " + std::to_string(file_length) + (plain ? " plain" : " stored"));
        Bytes content = plain_party;
        content.resize(file_length, 0x5A);
        const auto file = dir / (plain ? "in.pkm" : "in.bin");
        write_bytes(file, content);
        const Bytes before = stored_monster(length, 7, 77, "KEEP");
        Bytes place = before;
        const int code = read_monster_file(file, place, plain);
        if (file_length < length) {
          EXPECT_EQ(code, MONSTER_FILE_TRANSFER_FAILED);
          EXPECT_EQ(place, before);
          continue;
        }
        ASSERT_EQ(code, MONSTER_FILE_DONE);
        const Bytes first(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(place, plain ? encoded_with_checksum(first) : first);
      }
    }
  }
  // Only the place's bytes are read, even of a 4 GiB file (sparse: it takes no room on the disk).
  const auto huge = dir / "huge.pkm";
  write_bytes(huge, plain_party);
  std::filesystem::resize_file(huge, uint64_t{4} << 30);
  Bytes place(MONSTER_PARTY_SIZE);
  const uint64_t read_before = testkit::bytes_read_by_process();
  ASSERT_EQ(read_monster_file(huge, place, true), MONSTER_FILE_DONE);
  EXPECT_LT(testkit::bytes_read_by_process() - read_before, FILE_PIECE);  // the count takes in its own read
  EXPECT_EQ(place, encoded_with_checksum(plain_party));
}

TEST(MonsterFiles, APlainFileArrivesWithAFreshChecksumAStoredOneExactlyAsItIs) {
  TempDir dir;
  Bytes plain = decoded(stored_monster(MONSTER_PARTY_SIZE, 150, 0xCAFE0150, "MEW"));
  write_u16(plain, FIELD_CHECKSUM, static_cast<uint16_t>(read_u16(plain, FIELD_CHECKSUM) ^ 0x1111));
  write_bytes(dir / "stale.pkm", plain);
  Bytes place(MONSTER_PARTY_SIZE);
  ASSERT_EQ(read_monster_file(dir / "stale.pkm", place, true), MONSTER_FILE_DONE);
  Bytes arrived = decoded(place);
  Bytes fresh = arrived;
  monster_update_checksum(fresh);
  EXPECT_EQ(arrived, fresh);
  EXPECT_EQ(read_u16(arrived, FIELD_SPECIES), 150);

  Bytes stored = stored_monster(MONSTER_PARTY_SIZE, 150, 0xCAFE0150, "MEW");
  stored[FIELD_CHECKSUM] ^= 0xFF;
  write_bytes(dir / "stale.bin", stored);
  ASSERT_EQ(read_monster_file(dir / "stale.bin", place, false), MONSTER_FILE_DONE);
  EXPECT_EQ(place, stored);
}

TEST(MonsterFiles, FailuresLeaveThePlaceAndAnOlderFileAsTheyWere) {
  TempDir dir;
  const Bytes before = stored_monster(MONSTER_PARTY_SIZE, 1, 1, "KEEP");
  Bytes place = before;
  std::filesystem::create_directory(dir / "folder.pkm");
  EXPECT_EQ(read_monster_file(dir / "missing.pkm", place, true), MONSTER_FILE_OPEN_FAILED);
  EXPECT_EQ(read_monster_file(dir / "folder.pkm", place, true), MONSTER_FILE_OPEN_FAILED);
  EXPECT_EQ(place, before);

  EXPECT_EQ(write_monster_file(dir / "no_folder" / "mon.bin", place, false), MONSTER_FILE_OPEN_FAILED);
  EXPECT_EQ(write_monster_file(dir / "folder.pkm", place, true), MONSTER_FILE_OPEN_FAILED);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.pkm"));

  const Bytes older(300, 0x77);
  write_bytes(dir / "older.bin", older);
  {
    const testkit::FileSizeLimit full_disk(100);
    EXPECT_EQ(write_monster_file(dir / "older.bin", place, false), MONSTER_FILE_TRANSFER_FAILED);
  }
  EXPECT_EQ(bytes_of(dir / "older.bin"), older);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2)
      << "no temporary file stays behind";
  EXPECT_EQ(place, before);
}

TEST(MonsterFiles, NumberedNamesKeepTheExtensionOrCountInThreeDigits) {
  struct Case {
    std::string chosen;
    unsigned number;
    std::string name;
  };
  for (const Case& c : {Case{"box.pkm", 1, "box_01.pkm"}, Case{"box.pkm", 30, "box_30.pkm"},
                        Case{"/saves/box.bin", 7, "/saves/box_07.bin"}, Case{"box", 1, "box_001"},
                        Case{"box", 30, "box_030"}, Case{"my.folder/box", 2, "my.folder/box_002"},
                        Case{"a.b.pkm", 3, "a.b_03.pkm"}, Case{"box.", 4, "box_04."},
                        Case{"箱子.PKM", 5, "箱子_05.PKM"}, Case{"box.pkm", 123, "box_123.pkm"}}) {
    EXPECT_EQ(numbered_file_name(c.chosen, c.number), std::filesystem::path(c.name)) << c.chosen;
  }
}

TEST(MonsterFiles, ABoxExportWritesThirtyNumberedFilesOfTheChosenKindAndNotTheChosenName) {
  TempDir dir;
  const Bytes box = box_of_monsters();
  struct Case {
    std::string chosen, first, last;
    bool plain;
  };
  for (const Case& c : {Case{"box.bin", "box_01.bin", "box_30.bin", false},
                        Case{"box.pkm", "box_01.pkm", "box_30.pkm", true},
                        Case{"box", "box_001", "box_030", false}}) {
    SCOPED_TRACE(c.chosen);
    const BoxFilesResult result = write_box_files(dir / c.chosen, box, MONSTER_STORED_SIZE);
    EXPECT_EQ(result.code, MONSTER_FILE_DONE);
    EXPECT_EQ(result.files, 30u);
    EXPECT_FALSE(std::filesystem::exists(dir / c.chosen));
    EXPECT_TRUE(std::filesystem::exists(dir / c.first));
    EXPECT_TRUE(std::filesystem::exists(dir / c.last));
    for (std::size_t i = 0; i < 30; ++i) {
      const Bytes record(place_of(box, i).begin(), place_of(box, i).end());
      EXPECT_EQ(bytes_of(numbered_file_name(dir / c.chosen, static_cast<unsigned>(i + 1))),
                c.plain ? decoded(record) : record);
    }
  }
}

TEST(MonsterFiles, ABoxExportFailingAtOneFileKeepsTheFilesBeforeAndTriesNoMore) {
  TempDir dir;
  std::filesystem::create_directory(dir / "box_05.pkm");
  const BoxFilesResult result = write_box_files(dir / "box.pkm", box_of_monsters(), MONSTER_STORED_SIZE);
  EXPECT_EQ(result.code, MONSTER_FILE_OPEN_FAILED);
  EXPECT_EQ(result.files, 4u);
  for (const char* written : {"box_01.pkm", "box_04.pkm"}) EXPECT_TRUE(std::filesystem::is_regular_file(dir / written));
  for (const char* untried : {"box_06.pkm", "box_30.pkm"}) EXPECT_FALSE(std::filesystem::exists(dir / untried));
}

TEST(MonsterFiles, ABoxImportFillsPlacesInTheFilesOrderEachByItsOwnKind) {
  TempDir dir;
  const Bytes source = box_of_monsters();
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < 40; ++i) {
    // Every other file plain, and the files listed in reverse of their monsters' order.
    const std::size_t monster = 29 - i % 30;
    const Bytes record(place_of(source, monster).begin(), place_of(source, monster).end());
    const bool plain = i % 2 == 0;
    files.push_back(dir / ("m" + std::to_string(i) + (plain ? ".pkm" : ".bin")));
    write_bytes(files.back(), plain ? decoded(record) : record);
  }
  const Bytes before = Bytes(30 * MONSTER_STORED_SIZE, 0x42);

  Bytes box = before;
  const std::vector<std::filesystem::path> five(files.begin(), files.begin() + 5);
  BoxFilesResult result = read_box_files(five, box, MONSTER_STORED_SIZE);
  EXPECT_EQ(result.code, MONSTER_FILE_DONE);
  EXPECT_EQ(result.files, 5u);
  for (std::size_t i = 0; i < 30; ++i) {
    const auto expected = i < 5 ? place_of(source, 29 - i) : place_of(before, i);
    EXPECT_TRUE(std::ranges::equal(place_of(box, i), expected)) << "place " << i;
  }

  box = before;
  result = read_box_files(files, box, MONSTER_STORED_SIZE);
  EXPECT_EQ(result.files, 30u);
  for (std::size_t i = 0; i < 30; ++i) EXPECT_TRUE(std::ranges::equal(place_of(box, i), place_of(source, 29 - i)));
}

TEST(MonsterFiles, ABoxImportFailingAtOneFileKeepsThePlacesBeforeAndThatPlace) {
  TempDir dir;
  const Bytes source = box_of_monsters();
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < 5; ++i) {
    files.push_back(dir / ("m" + std::to_string(i) + ".bin"));
    Bytes record(place_of(source, i).begin(), place_of(source, i).end());
    if (i == 2) record.pop_back();
    write_bytes(files.back(), record);
  }
  const Bytes before(30 * MONSTER_STORED_SIZE, 0x42);
  Bytes box = before;
  const BoxFilesResult result = read_box_files(files, box, MONSTER_STORED_SIZE);
  EXPECT_EQ(result.code, MONSTER_FILE_TRANSFER_FAILED);
  EXPECT_EQ(result.files, 2u);
  for (std::size_t i = 0; i < 30; ++i) {
    EXPECT_TRUE(std::ranges::equal(place_of(box, i), i < 2 ? place_of(source, i) : place_of(before, i))) << i;
  }
}

TEST(MonsterFiles, AClearedBoxHoldsTheStoredBlankRecordInEveryPlace) {
  TempDir dir;
  Bytes box = box_of_monsters();
  clear_box(box);
  Bytes blank(MONSTER_STORED_SIZE);
  ASSERT_EQ(monster_store_blank(blank), 0);
  for (std::size_t i = 0; i < 30; ++i) EXPECT_TRUE(std::ranges::equal(place_of(box, i), blank)) << i;
  ASSERT_EQ(write_monster_file(dir / "blank.pkm", place_of(box, 29), true), MONSTER_FILE_DONE);
  Bytes expected(MONSTER_STORED_SIZE, 0);
  expected[0] = 1;
  EXPECT_EQ(bytes_of(dir / "blank.pkm"), expected);
}

}  // namespace
}  // namespace tanager

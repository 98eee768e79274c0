#include "base/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/testkit/file_size_limit.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> counting_bytes(std::size_t length, uint8_t seed) {
  std::vector<uint8_t> bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
  return bytes;
}

std::vector<uint8_t> content_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t entries_in(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Lengths around the piece size, where a piece loop goes wrong.
TEST(FileIo, WritesAndReadsBackEveryLengthAroundThePieceSize) {
  testkit::TempDir dir;
  for (const std::size_t length : std::vector<std::size_t>{0, 1, 32766, 32767, 32768, 65534, 65535, 100000}) {
    SCOPED_TRACE(length);
    const auto bytes = counting_bytes(length, static_cast<uint8_t>(length));
    const std::string path = (dir / "file.sav").string();
    ASSERT_EQ(write_whole_file(path, bytes), FileError::none);
    EXPECT_EQ(content_of(path), bytes);
    const FileContent content = read_whole_file(path);
    EXPECT_EQ(content.error, FileError::none);
    EXPECT_EQ(content.bytes, bytes);
  }
  EXPECT_EQ(entries_in(dir.path()), 1u) << "a temporary file was left behind";
}

TEST(FileIo, ReadRefusesWhatIsNoPlainFileAndWhatIsTooLong) {
  testkit::TempDir dir;
  EXPECT_EQ(read_whole_file((dir / "missing.sav").string()).error, FileError::open_failed);
  EXPECT_EQ(read_whole_file(dir.path().string()).error, FileError::open_failed);
  EXPECT_EQ(read_whole_file("").error, FileError::open_failed);
  // A named pipe with no writer is refused at once rather than waited on.
  ASSERT_EQ(::mkfifo((dir / "pipe.sav").c_str(), 0600), 0);
  EXPECT_EQ(read_whole_file((dir / "pipe.sav").string()).error, FileError::open_failed);

  const std::string path = (dir / "ten.bin").string();
  ASSERT_EQ(write_whole_file(path, counting_bytes(10, 0)), FileError::none);
  const FileContent too_long = read_whole_file(path, 9);
  EXPECT_EQ(too_long.error, FileError::too_long);
  EXPECT_TRUE(too_long.bytes.empty());
  EXPECT_EQ(read_whole_file(path, 10).bytes.size(), 10u);
}

// One buffer through files longer, shorter and as long as what it held, and through a failed read.
TEST(FileIo, OneBufferReadsFileAfterFile) {
  testkit::TempDir dir;
  std::vector<uint8_t> buffer;
  for (const std::size_t length : std::vector<std::size_t>{70000, 70000, 5, 0, 32768, 100000}) {
    SCOPED_TRACE(length);
    const auto bytes = counting_bytes(length, static_cast<uint8_t>(length + 3));
    const fs::path path = dir / std::to_string(length);
    ASSERT_EQ(write_whole_file(path, bytes), FileError::none);
    EXPECT_EQ(read_whole_file_into(path, buffer), FileError::none);
    EXPECT_EQ(buffer, bytes);
  }
  EXPECT_EQ(read_whole_file_into(dir / "missing", buffer), FileError::open_failed);
  EXPECT_TRUE(buffer.empty());
  buffer.assign(20, 1);
  EXPECT_EQ(read_whole_file_into(dir / "100000", buffer, 99999), FileError::too_long);
  EXPECT_TRUE(buffer.empty());
}

// A file name is the system's, not text: whatever bytes name it (characters GBK lacks, a line feed, a
// byte that is no UTF-8 at all) reach the disk exactly, and no other file is touched.
TEST(FileIo, FileNamesReachTheDiskAsTheyWereGiven) {
  testkit::TempDir dir;
  std::ofstream(dir / "x??.sav") << "other";
  const auto bytes = counting_bytes(40000, 3);
  for (const std::string name : {"白金存档.sav", "x세이브.sav", "x😀.sav", "line\nfeed.sav", "raw\xFF\xFE.sav"}) {
    SCOPED_TRACE(name);
    const fs::path path = dir / name;
    ASSERT_EQ(write_whole_file(path, bytes), FileError::none);
    EXPECT_EQ(content_of(path), bytes);
    EXPECT_EQ(read_whole_file(path).bytes, bytes);
  }
  EXPECT_EQ(content_of(dir / "x??.sav"), (std::vector<uint8_t>{'o', 't', 'h', 'e', 'r'}));
  EXPECT_EQ(entries_in(dir.path()), 6u);
}

TEST(FileIo, TargetOfTheLongestNameIsWritten) {
  testkit::TempDir dir;
  const fs::path target = dir / (std::string(251, 'n') + ".sav");
  ASSERT_EQ(write_whole_file(target.string(), counting_bytes(10, 0)), FileError::none);
  EXPECT_EQ(content_of(target), counting_bytes(10, 0));
}

TEST(FileIo, FailedWriteLeavesTheOldFileAndNoTemporary) {
  testkit::TempDir dir;
  const fs::path target = dir / "old.sav";
  const auto old_bytes = counting_bytes(1000, 9);
  ASSERT_EQ(write_whole_file(target.string(), old_bytes), FileError::none);
  {
    testkit::FileSizeLimit limit(3 * FILE_PIECE);  // the fourth piece does not fit
    EXPECT_EQ(write_whole_file(target.string(), counting_bytes(200000, 1)), FileError::write_failed);
  }
  EXPECT_EQ(content_of(target), old_bytes);
  EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST(FileIo, WriteIntoAMissingFolderFailsToOpen) {
  testkit::TempDir dir;
  EXPECT_EQ(write_whole_file((dir / "no-such-folder" / "x.sav").string(), counting_bytes(10, 0)),
            FileError::open_failed);
  EXPECT_EQ(write_whole_file(dir.path().string(), counting_bytes(10, 0)), FileError::open_failed)
      << "a folder is not replaced by a file";
}

TEST(FileIo, ReplacedFileKeepsItsPermissions) {
  testkit::TempDir dir;
  const fs::path target = dir / "kept.sav";
  ASSERT_EQ(write_whole_file(target.string(), counting_bytes(10, 0)), FileError::none);
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(write_whole_file(target.string(), counting_bytes(20, 1)), FileError::none);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(content_of(target), counting_bytes(20, 1));
}

TEST(FileIo, ReadOnlyFileIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  testkit::TempDir dir;
  const fs::path target = dir / "locked.sav";
  ASSERT_EQ(write_whole_file(target.string(), counting_bytes(10, 0)), FileError::none);
  fs::permissions(target, fs::perms::owner_read);
  EXPECT_EQ(write_whole_file(target.string(), counting_bytes(20, 1)), FileError::open_failed);
  EXPECT_EQ(content_of(target), counting_bytes(10, 0));
}

TEST(FileIo, WritingThroughALinkUpdatesTheFileItNames) {
  testkit::TempDir dir;
  const fs::path real = dir / "real.sav";
  const fs::path link = dir / "link.sav";
  ASSERT_EQ(write_whole_file(real.string(), counting_bytes(10, 0)), FileError::none);
  fs::create_symlink(real, link);
  ASSERT_EQ(write_whole_file(link.string(), counting_bytes(30, 5)), FileError::none);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(content_of(real), counting_bytes(30, 5));
}

}  // namespace
}  // namespace tanager
